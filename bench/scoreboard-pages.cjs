// Opens the browser scoreboard in headless Chromium as many times as asked,
// for bench_scoreboard: prints "ready" once every page follows the show; then,
// given on standard input a line of JSON naming each judgement's change number
// and the moment it was judged (milliseconds since the epoch), prints for each
// page how long it took to receive it and to show it (its next frame), as a
// line of JSON.
//
//   node scoreboard-pages.cjs LINK PAGES
'use strict';

const readline = require('readline');
const { chromium } = require(process.env.PLAYWRIGHT_CORE || 'playwright-core');

const [link, count] = [process.argv[2], Number(process.argv[3] || 1)];
const kFlags = ['--headless', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
  '--disable-background-networking', '--disable-component-update', '--disable-sync',
  '--disable-renderer-backgrounding', '--disable-background-timer-throttling',
  '--disable-backgrounding-occluded-windows'];

(async () => {
  const browser = await chromium.launch({ executablePath: process.env.QUANDREL_CHROMIUM || '/usr/bin/chromium', args: kFlags });
  const pages = [];
  for (let i = 0; i < count; ++i) {
    const page = await browser.newPage({ viewport: { width: 1280, height: 720 } });
    await page.goto(link);
    pages.push(page);
  }
  for (const page of pages)
    await page.waitForFunction(() => document.body.dataset.connected === 'yes', null, { timeout: 30000 });
  process.stdout.write('ready\n');

  const lines = readline.createInterface({ input: process.stdin });
  for await (const line of lines) {
    if (line === 'quit') break;
    const judged = JSON.parse(line); // [[number, at], ...]
    const shown = [];
    for (const page of pages)
      shown.push(await page.evaluate(() => window.quandrelShown));
    // For each judgement, the time each page took to show it.
    const delays = judged.map(([number, at]) => shown.map((stamps) => {
      const stamp = stamps.find((entry) => entry.number === number);
      return stamp ? [stamp.received - at, stamp.at - at] : null;
    }));
    process.stdout.write(JSON.stringify(delays) + '\n');
  }
  await browser.close();
})().catch((error) => {
  process.stderr.write(String(error && error.stack || error) + '\n');
  process.exit(1);
});
