// Drives headless Chromium for the browser scoreboard's test: reads one
// command a line (JSON) on standard input, answers one line (JSON) on standard
// output. The commands open the scoreboard and the overlay, wait until both
// show what is expected (or the "reconnecting" mark), check that the pages fit
// screens from a phone held upright to a 4K television, and try to read the
// scoreboard from a page of another origin and without the key, and read the
// overlay's ground.
'use strict';

const http = require('http');
const readline = require('readline');
const { chromium } = require(process.env.PLAYWRIGHT_CORE || 'playwright-core');

const kFlags = ['--headless', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
  '--disable-background-networking', '--disable-component-update', '--disable-sync'];

let browser = null;
const pages = {};

function answer(reply) {
  process.stdout.write(JSON.stringify(reply) + '\n');
}

// What a page shows: the text of each part that is on screen ("" for one that
// is not), the chain with the lit rung in brackets, and the marks.
function readPage() {
  const shown = (element) => element && element.getClientRects().length > 0
    && getComputedStyle(element).visibility !== 'hidden';
  const text = (id) => {
    const element = document.getElementById(id);
    return shown(element) ? element.innerText.trim() : '';
  };
  const chain = [...document.querySelectorAll('#chain li')].map(
    (rung) => rung.className === 'lit' ? '[' + rung.textContent + ']' : rung.textContent).join(' ');
  const clock = document.getElementById('clock');
  const mark = document.getElementById('reconnecting');
  return {
    stage: document.body.dataset.stage,
    number: Number(document.body.dataset.number || -1),
    chain: shown(document.getElementById('chain')) ? chain : '',
    bank: text('bank'), total: text('total'), clock: text('clock'), paused: text('paused'),
    warning: clock.classList.contains('warning'),
    player: text('player'), message: text('message'), lowest: text('lowest'), strongest: text('strongest'),
    players: [...document.querySelectorAll('#players li')].filter(shown).map((item) => item.textContent).join(','),
    level: text('level'),
    reconnecting: shown(mark) ? mark.textContent : '',
    live: [...document.querySelectorAll('[aria-live]')].map((element) => element.id).sort().join(','),
  };
}

function differences(got, want) {
  return Object.keys(want).filter((key) => JSON.stringify(got[key]) !== JSON.stringify(want[key]));
}

async function expect(command) {
  const deadline = Date.now() + (command.timeout || 8000);
  let got = {};
  for (;;) {
    let wrong = [];
    for (const name of Object.keys(command.pages)) {
      got[name] = await pages[name].evaluate(readPage);
      wrong = wrong.concat(differences(got[name], command.pages[name]).map((key) => name + '.' + key));
    }
    if (wrong.length === 0) return { ok: true, got };
    if (Date.now() > deadline) return { ok: false, wrong, got };
    await new Promise((resolve) => setTimeout(resolve, 25));
  }
}

// Every part on screen lies inside the window and overlaps no other.
async function fits(command) {
  const page = pages[command.page];
  const results = [];
  for (const [width, height] of command.sizes) {
    await page.setViewportSize({ width, height });
    await page.waitForTimeout(100);
    const problem = await page.evaluate(() => {
      const parts = [...document.querySelectorAll('#stage > *, #bar')].filter(
        (element) => element.getClientRects().length > 0);
      const boxes = parts.map((element) => ({ id: element.id, box: element.getBoundingClientRect() }));
      for (const { id, box } of boxes) {
        if (box.left < -1 || box.top < -1 || box.right > innerWidth + 1 || box.bottom > innerHeight + 1)
          return id + ' outside the window';
        for (const child of document.getElementById(id).querySelectorAll('*')) {
          const inner = child.getBoundingClientRect();
          if (inner.width > 0 && (inner.right > innerWidth + 1 || inner.bottom > innerHeight + 1))
            return id + ' runs past the window';
        }
      }
      for (let i = 0; i < boxes.length; ++i)
        for (let j = i + 1; j < boxes.length; ++j) {
          const a = boxes[i].box, b = boxes[j].box;
          if (a.left < b.right - 1 && b.left < a.right - 1 && a.top < b.bottom - 1 && b.top < a.bottom - 1)
            return boxes[i].id + ' overlaps ' + boxes[j].id;
        }
      return '';
    });
    if (command.screenshots)
      await page.screenshot({ path: command.screenshots + '-' + width + 'x' + height + '.png' });
    results.push(problem ? width + 'x' + height + ': ' + problem : '');
  }
  await page.setViewportSize({ width: 1280, height: 720 });
  const wrong = results.filter((line) => line);
  return { ok: wrong.length === 0, wrong };
}

// A page of another origin (a little server of this script's own on the
// loopback address) tries to read the scoreboard: its page by fetch, and its
// updates by a WebSocket with the right key. Both must fail.
async function foreign(command) {
  const server = http.createServer((request, response) => {
    response.writeHead(200, { 'Content-Type': 'text/html' });
    response.end('<!DOCTYPE html><title>elsewhere</title>');
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  const page = await browser.newPage();
  try {
    await page.goto('http://127.0.0.1:' + server.address().port + '/');
    const result = await page.evaluate(async ({ link, updates }) => {
      let fetched;
      try {
        const response = await fetch(link);
        fetched = 'read: ' + (await response.text()).slice(0, 40);
      } catch (error) {
        fetched = 'refused';
      }
      const socket = await new Promise((resolve) => {
        const ws = new WebSocket(updates);
        ws.onmessage = (event) => resolve('read: ' + String(event.data).slice(0, 40));
        ws.onclose = () => resolve('refused');
        setTimeout(() => resolve('no answer'), 5000);
      });
      return { fetched, socket };
    }, { link: command.link, updates: command.updates });
    // And the link without its key, opened straight in the browser.
    const bare = new URL(command.link);
    bare.search = '';
    const response = await page.goto(bare.toString());
    result.withoutKey = response.status();
    result.withoutKeyText = (await page.textContent('body')).trim();
    return { ok: true, ...result };
  } finally {
    await page.close();
    server.close();
  }
}

async function run(command) {
  switch (command.op) {
    case 'open': {
      browser = await chromium.launch({ executablePath: process.env.QUANDREL_CHROMIUM || '/usr/bin/chromium', args: kFlags });
      for (const [name, link] of Object.entries(command.pages)) {
        const page = await browser.newPage({ viewport: { width: 1280, height: 720 } });
        page.on('pageerror', (error) => process.stderr.write(name + ': ' + error.message + '\n'));
        page.on('console', (message) => process.stderr.write(name + ' console: ' + message.text() + '\n'));
        const response = await page.goto(link);
        if (response.status() !== 200) return { ok: false, why: name + ' answered ' + response.status() };
        pages[name] = page;
      }
      return { ok: true };
    }
    case 'expect':
      return expect(command);
    case 'fits':
      return fits(command);
    case 'foreign':
      return foreign(command);
    case 'ground': {
      // The ground an overlay page shows under the link given.
      const page = await browser.newPage();
      try {
        await page.goto(command.link);
        await page.waitForFunction(() => document.body.dataset.connected === 'yes');
        return { ok: true, ground: await page.evaluate(() => getComputedStyle(document.body).backgroundColor) };
      } finally {
        await page.close();
      }
    }
    case 'screenshot':
      await pages[command.page].setViewportSize({ width: command.width, height: command.height });
      await pages[command.page].screenshot({ path: command.path, omitBackground: !!command.transparent });
      await pages[command.page].setViewportSize({ width: 1280, height: 720 });
      return { ok: true };
    case 'close':
      if (browser) await browser.close();
      browser = null;
      return { ok: true };
    default:
      return { ok: false, why: 'unknown command ' + command.op };
  }
}

const lines = readline.createInterface({ input: process.stdin });
let queue = Promise.resolve();
lines.on('line', (line) => {
  queue = queue.then(async () => {
    try {
      answer(await run(JSON.parse(line)));
    } catch (error) {
      answer({ ok: false, why: String(error && error.stack || error) });
    }
  });
});
lines.on('close', () => queue.then(async () => {
  if (browser) await browser.close();
  process.exit(0);
}));
