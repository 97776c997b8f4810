#!/bin/sh
# Takes the pictures of the main window in play that the README shows, on a
# virtual X server: main-window.png at one screen pixel to a pixel, and
# main-window-2x.png on a screen of twice the density; main-window-zoomed.png
# at 200 % on a 1920 x 1080 screen with the clock paused; audience-display.png,
# the audience display full screen on a second screen of 3840 x 2160 (4K) during a
# round; and evening-chart.png, the Evening Chart window after an evening of
# four rounds. Installs what is missing, builds the drivers (tools/screenshot)
# in build-screenshot, and writes the pictures to the folder given, docs by
# default.
# Usage: tools/screenshot.sh [output-folder]
set -eu

out="${1:-$(dirname "$0")/../docs}"
mkdir -p "$out"
out="$(cd "$out" && pwd)"
cd "$(dirname "$0")/.."

tools/install-deps.sh xvfb xauth
cmake -S . -B build-screenshot -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
cmake --build build-screenshot -j "$(nproc)" --target main_window_shot audience_display_shot evening_chart_shot
shot="build-screenshot/tools/screenshot/main_window_shot"
audience="build-screenshot/tools/screenshot/audience_display_shot"

# The density comes from these runs alone, whatever the calling shell has set.
unset QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_FONT_DPI QT_ENABLE_HIGHDPI_SCALING \
  QT_SCALE_FACTOR_ROUNDING_POLICY QT_STYLE_OVERRIDE
export QT_QPA_PLATFORM=xcb
# The README's pictures show the English texts, whatever the machine's language.
export LANG=C.UTF-8 LANGUAGE=

xvfb-run -a -s "-screen 0 1024x640x24 -dpi 96" "$shot" "$out/main-window.png"
QT_SCALE_FACTOR=2 xvfb-run -a -s "-screen 0 2048x1280x24 -dpi 192" "$shot" "$out/main-window-2x.png"
# View > Zoom In twice over: the console at 200 % on a 1920 x 1080 screen, its clock paused.
xvfb-run -a -s "-screen 0 1920x1080x24 -dpi 96" "$shot" "$out/main-window-zoomed.png" 200
# Two X screens: the main window on the first, the audience display on the second.
xvfb-run -a -s "-screen 0 1024x640x24 -screen 1 3840x2160x24 -dpi 96" "$audience" "$out/audience-display.png" round
xvfb-run -a -s "-screen 0 1024x800x24 -dpi 96" build-screenshot/tools/screenshot/evening_chart_shot \
  "$out/evening-chart.png"
