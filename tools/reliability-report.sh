#!/bin/sh
# Prints the reliability figures from the logs that test.sh leaves in a folder.
set -eu
logs="${1:-build-logs}"

count() { grep -c "$1" "$2" 2>/dev/null || true; }
figure() { sed -n "s/.*$1=\([0-9]*\).*/\1/p" "$2" | head -n 1; }

kills="$(figure 'RELIABILITY kills' "$logs/tests.log")"
torn="$(figure 'torn' "$logs/tests.log")"
program_kills="$(figure 'RELIABILITY program-kills' "$logs/tests.log")"
lost="$(figure 'lost' "$logs/tests.log")"
refused="$(count 'RELIABILITY refused=' "$logs/tests.log")"
handled="$(count 'RELIABILITY fault=' "$logs/tests.log")"
skipped="$(grep 'SKIP' "$logs/tests.log" | grep -c 'FaultsTest' || true)"
executions=0
crashes=0
for log in "$logs"/fuzz-*.log; do
  [ -f "$log" ] || continue
  runs="$(sed -n 's/^stat::number_of_executed_units: *\([0-9]*\).*/\1/p' "$log" | tail -n 1)"
  executions=$((executions + ${runs:-0}))
  if grep -q -e 'ERROR: libFuzzer' -e 'ERROR: AddressSanitizer' -e 'runtime error:' -e 'check failed:' "$log"; then
    crashes=$((crashes + 1))
  fi
done
reports=$(( $(count 'ERROR: AddressSanitizer' "$logs/sanitize.log") + $(count 'ERROR: LeakSanitizer' "$logs/sanitize.log") \
  + $(count 'runtime error:' "$logs/sanitize.log") ))
suite_passed="$(count '^Test Passed' "$logs/sanitize.log")"
suite_failed="$(count '^Test Failed' "$logs/sanitize.log")"
huge="$(sed -n 's/.*huge-file=one line up-in-ms=\([0-9]*\).*/\1/p' "$logs/tests.log" | head -n 1)"

echo
echo "Reliability figures"
echo "| Figure | Result |"
echo "|---|---|"
echo "| Writer killed with SIGKILL mid-rewrite | ${kills:-0} kills, ${torn:-?} torn files |"
echo "| Program killed with SIGKILL during Set Players, Add Player, Save Player List | ${program_kills:-0} kills, ${lost:-?} rosters lost or torn |"
echo "| No roster, no list, no file, unreadable: refused, left untouched | ${refused} cases |"
echo "| File-system faults injected and handled | ${handled} handled, ${skipped} skipped |"
echo "| Fuzz executions (field reader, numbers, roster file) | ${executions} executions, ${crashes} crashes |"
echo "| Whole suite under ASan, UBSan and LSan | ${reports} reports; ${suite_passed} tests passed, ${suite_failed} failed |"
echo "| 200 MB one-line roster file at start-up | window up in ${huge:-?} ms |"
