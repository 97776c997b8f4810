#!/usr/bin/python3
"""Drives headless Chromium for the browser scoreboard's test, through
chromedriver: reads one command a line (JSON) on standard input, answers one
line (JSON) on standard output. The commands open the scoreboard and the
overlay, wait until both show what is expected (or the "reconnecting" mark),
check that the pages fit screens from a phone held upright to a 4K television,
measure the overlay's bar as a lower third, try to read the scoreboard from a page of another origin and without the key,
and read the overlay's ground.

Each page has a window of its own in one browser; what the browser's consoles
say goes to standard error.
"""
import http.server
import json
import os
import sys
import threading
import time
import traceback
import urllib.parse

from selenium import webdriver
from selenium.webdriver.chrome.service import Service

FLAGS = ["--headless=new", "--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run",
         "--disable-background-networking", "--disable-component-update", "--disable-sync",
         "--disable-renderer-backgrounding", "--disable-background-timer-throttling",
         "--disable-backgrounding-occluded-windows"]
WIDTH, HEIGHT = 1280, 720

# What a page shows: the text of each part that is on screen ("" for one that
# is not), the chain with the lit rung in brackets, and the marks.
READ_PAGE = """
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
  level: text('level'), question: text('question'),
  bar: shown(document.getElementById('bar')),
  reconnecting: shown(mark) ? mark.textContent : '',
  live: [...document.querySelectorAll('[aria-live]')].map((element) => element.id).sort().join(','),
};
"""

# Every part on screen lies inside the window and overlaps no other: the first
# problem found, or "".
FIT_PROBLEM = """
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
"""

# From a page of another origin: the scoreboard's page by fetch, and its
# updates by a WebSocket with the right key.
READ_FROM_ELSEWHERE = """
const [link, updates, done] = arguments;
(async () => {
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
  done({ fetched, socket });
})();
"""

browser = None
pages = {}


def answer(reply):
    sys.stdout.write(json.dumps(reply) + "\n")
    sys.stdout.flush()


def pass_on_console():
    """What the pages wrote to their consoles, and their uncaught errors."""
    if browser is None:
        return
    for entry in browser.get_log("browser"):
        sys.stderr.write("console: %s %s\n" % (entry.get("level"), entry.get("message")))
    sys.stderr.flush()


def set_size(width, height):
    browser.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                            {"width": width, "height": height, "deviceScaleFactor": 1, "mobile": False})


def wait_until(script, timeout=30.0):
    deadline = time.monotonic() + timeout
    while not browser.execute_script(script):
        if time.monotonic() > deadline:
            raise TimeoutError("waited %.0f s for: %s" % (timeout, script))
        time.sleep(0.025)


def status_of_page():
    """The HTTP status the page in the current window was loaded with."""
    return browser.execute_script(
        "const entry = performance.getEntriesByType('navigation')[0]; return entry ? entry.responseStatus : 0;")


def new_window():
    browser.switch_to.new_window("window")
    set_size(WIDTH, HEIGHT)


def close_window():
    browser.close()
    browser.switch_to.window(next(iter(pages.values())) if pages else browser.window_handles[0])


def same(got, want):
    return json.dumps(got, sort_keys=True) == json.dumps(want, sort_keys=True)


def open_pages(command):
    global browser
    close()
    options = webdriver.ChromeOptions()
    options.binary_location = os.environ.get("QUANDREL_CHROMIUM", "/usr/bin/chromium")
    for flag in FLAGS:
        options.add_argument(flag)
    options.set_capability("goog:loggingPrefs", {"browser": "ALL"})
    browser = webdriver.Chrome(service=Service(os.environ.get("QUANDREL_CHROMEDRIVER", "/usr/bin/chromedriver")),
                               options=options)
    first = True
    for name, link in command["pages"].items():
        if first:
            set_size(WIDTH, HEIGHT)
            first = False
        else:
            new_window()
        browser.get(link)
        status = status_of_page()
        if status != 200:
            return {"ok": False, "why": "%s answered %s" % (name, status)}
        pages[name] = browser.current_window_handle
    return {"ok": True}


def expect(command):
    deadline = time.monotonic() + command.get("timeout", 8000) / 1000.0
    got = {}
    while True:
        wrong = []
        for name, want in command["pages"].items():
            browser.switch_to.window(pages[name])
            got[name] = browser.execute_script(READ_PAGE)
            wrong += [name + "." + key for key in want if not same(got[name].get(key), want[key])]
        if not wrong:
            return {"ok": True, "got": got}
        if time.monotonic() > deadline:
            return {"ok": False, "wrong": wrong, "got": got}
        time.sleep(0.025)


def fits(command):
    browser.switch_to.window(pages[command["page"]])
    results = []
    try:
        for width, height in command["sizes"]:
            set_size(width, height)
            time.sleep(0.1)
            problem = browser.execute_script(FIT_PROBLEM)
            if command.get("screenshots"):
                browser.save_screenshot("%s-%dx%d.png" % (command["screenshots"], width, height))
            results.append("%dx%d: %s" % (width, height, problem) if problem else "")
    finally:
        set_size(WIDTH, HEIGHT)
    wrong = [line for line in results if line]
    return {"ok": not wrong, "wrong": wrong}


class ElsewherePage(http.server.BaseHTTPRequestHandler):
    def do_GET(self):
        body = b"<!DOCTYPE html><title>elsewhere</title>"
        self.send_response(200)
        self.send_header("Content-Type", "text/html")
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def log_message(self, *arguments):
        pass


def foreign(command):
    """A page of another origin (a little server of this script's own on the
    loopback address) tries to read the scoreboard; both tries must fail. Then
    the link without its key, opened straight in the browser."""
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), ElsewherePage)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    new_window()
    try:
        browser.get("http://127.0.0.1:%d/" % server.server_address[1])
        result = browser.execute_async_script(READ_FROM_ELSEWHERE, command["link"], command["updates"])
        bare = urllib.parse.urlsplit(command["link"])._replace(query="")
        browser.get(urllib.parse.urlunsplit(bare))
        result["withoutKey"] = status_of_page()
        result["withoutKeyText"] = browser.execute_script("return document.body.textContent.trim();")
        return {"ok": True, **result}
    finally:
        close_window()
        server.shutdown()
        server.server_close()


def ground(command):
    """The ground an overlay page shows under the link given."""
    new_window()
    try:
        browser.get(command["link"])
        wait_until("return document.body.dataset.connected === 'yes';")
        return {"ok": True, "ground": browser.execute_script("return getComputedStyle(document.body).backgroundColor;")}
    finally:
        close_window()


# The overlay as a lower third, with a long name put in for its player: its
# bar opaque or not, inside the safe margins (5 % on every side), and the name
# whole (wrapped if need be, neither cut nor hidden).
LOWER_THIRD = """
const bar = document.getElementById('bar');
const player = document.getElementById('player');
player.textContent = arguments[0];
const item = player.parentElement;
const box = bar.getBoundingClientRect();
const alpha = getComputedStyle(bar).backgroundColor.match(/rgba\\(.*,\\s*([0-9.]+)\\)/);
const margin = (share, length) => share * length - 1;
const named = player.getBoundingClientRect();
return {
  stage: document.body.dataset.stage,
  barOpaque: !alpha || Number(alpha[1]) === 1,
  insideSafeMargins: box.width > 0 && box.left >= margin(0.05, innerWidth) && box.top >= margin(0.05, innerHeight)
    && box.right <= innerWidth - margin(0.05, innerWidth) && box.bottom <= innerHeight - margin(0.05, innerHeight),
  nameWhole: named.width > 0 && item.scrollHeight <= item.clientHeight + 1 && item.scrollWidth <= item.clientWidth + 1
    && named.right <= box.right && named.left >= box.left,
  box: [box.left, box.top, box.right, box.bottom],
  window: [innerWidth, innerHeight],
};
"""


def lower_third(command):
    """The overlay under the link given, at the size given."""
    new_window()
    try:
        set_size(command["width"], command["height"])
        browser.get(command["link"])
        wait_until("return document.body.dataset.connected === 'yes';")
        time.sleep(0.1)
        return {"ok": True, **browser.execute_script(LOWER_THIRD, command["name"])}
    finally:
        close_window()


def close():
    global browser
    if browser is not None:
        browser.quit()
    browser = None
    pages.clear()
    return {"ok": True}


COMMANDS = {"open": open_pages, "expect": expect, "fits": fits, "foreign": foreign, "ground": ground,
            "lowerThird": lower_third, "close": lambda command: close()}


def main():
    for line in iter(sys.stdin.readline, ""):
        try:
            command = json.loads(line)
            run = COMMANDS.get(command.get("op"))
            if run is None:
                reply = {"ok": False, "why": "unknown command %s" % command.get("op")}
            else:
                reply = run(command)
        except Exception:  # any failure is the test's answer, not the end of the driver
            reply = {"ok": False, "why": traceback.format_exc()}
        try:
            pass_on_console()
        except Exception:
            pass
        answer(reply)
    close()


if __name__ == "__main__":
    main()
