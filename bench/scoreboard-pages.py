#!/usr/bin/python3
"""Opens the browser scoreboard in headless Chromium (through chromedriver) as
many times as asked, each page in a window of its own, for bench_scoreboard:
prints "ready" once every page follows the show; then, given on standard input
a line of JSON naming each judgement's change number and the moment it was
judged (milliseconds since the epoch), prints for each page how long it took
to receive it and to show it (its next frame), as a line of JSON.

    python3 scoreboard-pages.py LINK PAGES
"""
import json
import os
import sys
import time

from selenium import webdriver
from selenium.webdriver.chrome.service import Service

FLAGS = ["--headless=new", "--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run",
         "--disable-background-networking", "--disable-component-update", "--disable-sync",
         "--disable-renderer-backgrounding", "--disable-background-timer-throttling",
         "--disable-backgrounding-occluded-windows"]


def main():
    link = sys.argv[1]
    count = int(sys.argv[2]) if len(sys.argv) > 2 else 1
    options = webdriver.ChromeOptions()
    options.binary_location = os.environ.get("QUANDREL_CHROMIUM", "/usr/bin/chromium")
    for flag in FLAGS:
        options.add_argument(flag)
    browser = webdriver.Chrome(service=Service(os.environ.get("QUANDREL_CHROMEDRIVER", "/usr/bin/chromedriver")),
                               options=options)
    try:
        pages = []
        for i in range(count):
            if i > 0:
                browser.switch_to.new_window("window")
            browser.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                                    {"width": 1280, "height": 720, "deviceScaleFactor": 1, "mobile": False})
            browser.get(link)
            pages.append(browser.current_window_handle)
        deadline = time.monotonic() + 30
        for page in pages:
            browser.switch_to.window(page)
            while browser.execute_script("return document.body.dataset.connected") != "yes":
                if time.monotonic() > deadline:
                    raise TimeoutError("the pages did not connect")
                time.sleep(0.025)
        print("ready", flush=True)

        for line in iter(sys.stdin.readline, ""):
            if line.strip() == "quit":
                break
            judged = json.loads(line)  # [[number, at], ...]
            shown = []
            for page in pages:
                browser.switch_to.window(page)
                shown.append({entry["number"]: entry for entry in browser.execute_script("return window.quandrelShown;")})
            # For each judgement, the time each page took to show it.
            delays = [[[stamps[number]["received"] - at, stamps[number]["at"] - at] if number in stamps else None
                       for stamps in shown]
                      for number, at in judged]
            print(json.dumps(delays), flush=True)
    finally:
        browser.quit()


if __name__ == "__main__":
    main()
