#!/bin/sh
# Installs what is missing, builds The Quandrel and its benchmarks in release
# mode (in build-bench), and runs them, headless unless QT_QPA_PLATFORM says
# otherwise:
#   1. each handler's time on the real main window, 20 players, statistics
#      panel on, with its repaint, heap allocations and repainted widgets;
#   2. start-up and peak memory beside an empty Qt main window with a menu bar
#      (on an X server the first map as well:
#      QT_QPA_PLATFORM=xcb tests/tools/virtual-x.sh build-bench/bench/bench_startup 41);
#   3. a real 30-second round on the one-second clock;
#   4. the audience display: an answer to its finished repaint at 3840 x 2160,
#      the handlers' time with it open, and the memory it adds.
#   5. the Round menu: Undo and Redo with a full chain, a judgement kept in the
#      round's history and Pause Clock, each with its repaint.
#   6. the journal: a judgement's handler time with it off and on, how soon an
#      entry stands on the disk, and a real 10-second round's ticks with it on.
#   7. the browser scoreboard: a judgement to the page showing it with 1 and 50
#      pages in headless Chromium, the UI thread's cost of publishing a change,
#      and the memory of 200 idle pages.
#   8. the room's cues: a Correct's click to the cue's first sample at a sound
#      server of the bench's own, and the UI thread's cost of a cue.
#   9. the zoom: a judgement's handler time at 300 % beside 100 %.
#  10. the question card: loading 100,000 questions, and a judgement's handler
#      time with a set loaded and the card open.
set -eu
cd "$(dirname "$0")"

# Chromium, driven through chromedriver by Python's selenium, for the browser scoreboard's pages;
# Xvfb and xcb for the start-up's first map on an X server.
tools/install-deps.sh libbenchmark-dev libxcb1-dev pkg-config xvfb python3 chromium chromium-driver python3-selenium pulseaudio pulseaudio-utils
cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DQUANDREL_BENCH=ON >/dev/null
cmake --build build-bench -j "$(nproc)"

export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
echo "== 1. Handlers"
build-bench/bench/bench_handlers
echo
echo "== 2. Start-up"
build-bench/bench/bench_startup
echo
echo "== 3. Round clock (30 s)"
build-bench/bench/bench_clock
echo
echo "== 4. Audience display"
build-bench/bench/bench_audience
echo
echo "== 5. Round menu"
build-bench/bench/bench_round_menu
echo
echo "== 6. Journal"
build-bench/bench/bench_journal
echo
echo "== 7. Browser scoreboard"
build-bench/bench/bench_scoreboard
echo
echo "== 8. Sound"
build-bench/bench/bench_sound
echo
echo "== 9. Zoom"
build-bench/bench/bench_zoom
echo
echo "== 10. Question card"
build-bench/bench/bench_questions
