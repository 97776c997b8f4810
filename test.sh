#!/bin/sh
# Installs what is missing, builds The Quandrel and runs every test headless:
#   1. the ordinary build and its tests (the fuzz corpus replayed among them),
#   2. the whole suite again under AddressSanitizer and UndefinedBehaviorSanitizer,
#   3. each fuzz target under libFuzzer for a bounded time,
# then prints the reliability figures.
#
#   ./test.sh                  everything
#   ./test.sh --reliability    only what the reliability figures need, then the figures
set -eu
cd "$(dirname "$0")"

mode="${1:-}"
case "$mode" in
  ""|--reliability) ;;
  *) echo "usage: $0 [--reliability]" >&2; exit 2 ;;
esac

# The browser scoreboard's test drives Debian's Chromium through its chromedriver
# (of the same version) with Python's selenium. The sound's test records the
# cues from a sound server of its own (pulseaudio, and parec of pulseaudio-utils).
tools/install-deps.sh clang libclang-rt-14-dev desktop-file-utils xvfb xauth dbus-daemon dbus-bin at-spi2-core \
  python3 python3-pyatspi gir1.2-atspi-2.0 dpkg-dev file lintian appstream chromium chromium-driver python3-selenium \
  pulseaudio pulseaudio-utils qt6-tools-dev qt6-translations-l10n
jobs="$(nproc)"
fuzz_seconds="${QUANDREL_FUZZ_SECONDS:-20}"
logs=build-logs
rm -rf "$logs"
mkdir -p "$logs"
export QT_QPA_PLATFORM=offscreen
status=0

echo "== 1. Ordinary build and tests"
cmake -S . -B build-tests -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build-tests -j "$jobs"
if [ "$mode" = --reliability ]; then
  ctest --test-dir build-tests --output-on-failure -j "$jobs" -R 'crash|faults|oversized|safety|fuzz|journal|one_copy|stop_in_prompts|scoreboard_server|scoreboard_window|evening_csv' || status=1
else
  ctest --test-dir build-tests --output-on-failure -j "$jobs" || status=1
fi
cp build-tests/Testing/Temporary/LastTest.log "$logs/tests.log"

echo "== 2. The whole suite under AddressSanitizer and UndefinedBehaviorSanitizer"
cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g1" -DQUANDREL_SANITIZE=ON >/dev/null
cmake --build build-sanitize -j "$jobs"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  LSAN_OPTIONS="suppressions=$(pwd)/tests/lsan.supp" \
  ctest --test-dir build-sanitize --output-on-failure -j "$jobs" || status=1
cp build-sanitize/Testing/Temporary/LastTest.log "$logs/sanitize.log"

echo "== 3. Fuzzing, ${fuzz_seconds} s a target"
cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ -DQUANDREL_FUZZ=ON >/dev/null
cmake --build build-fuzz -j "$jobs"
for target in field_reader numbers roster_file journal; do
  work="build-fuzz/corpus/$target"
  mkdir -p "$work" "$logs/fuzz-$target"
  # A journal of a few players is some kilobytes long.
  max_len=4096
  [ "$target" = journal ] && max_len=16384
  if "build-fuzz/tests/fuzz/fuzz_$target" -max_total_time="$fuzz_seconds" -max_len="$max_len" \
       -print_final_stats=1 -artifact_prefix="$logs/fuzz-$target/" \
       "$work" "tests/fuzz/corpus/$target" >"$logs/fuzz-$target.log" 2>&1; then
    echo "fuzz_$target: no crash"
  else
    echo "fuzz_$target: CRASH, see $logs/fuzz-$target.log"
    tail -n 30 "$logs/fuzz-$target.log"
    status=1
  fi
done

tools/reliability-report.sh "$logs"
exit "$status"
