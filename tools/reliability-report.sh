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
resume_kills="$(figure 'RELIABILITY resume-kills' "$logs/tests.log")"
differing="$(figure 'differing' "$logs/tests.log")"
time_off="$(figure 'time-off' "$logs/tests.log")"
not_asked="$(figure 'not-asked' "$logs/tests.log")"
in_rounds="$(figure 'in-rounds' "$logs/tests.log")"
between_rounds="$(figure 'between-rounds' "$logs/tests.log")"
boxes_open="$(figure 'boxes-open' "$logs/tests.log")"
replacements="$(figure 'RELIABILITY journal-replacements' "$logs/tests.log")"
unsynced="$(figure 'replacements=[0-9]* unsynced' "$logs/tests.log")"
folder_unsynced="$(figure 'folder-unsynced' "$logs/tests.log")"
never_on_disk="$(figure 'never-on-disk' "$logs/tests.log")"
slowest_to_disk="$(figure 'slowest-to-disk-ms' "$logs/tests.log")"
bad_journals="$(count 'RELIABILITY bad-journal=' "$logs/tests.log")"
attacks="$(count 'RELIABILITY attack=' "$logs/tests.log")"
huge="$(sed -n 's/.*huge-file=one line up-in-ms=\([0-9]*\).*/\1/p' "$logs/tests.log" | head -n 1)"

echo
echo "Reliability figures"
echo "| Figure | Result |"
echo "|---|---|"
echo "| Writer killed with SIGKILL mid-rewrite | ${kills:-0} kills, ${torn:-?} torn files |"
echo "| Program killed with SIGKILL during Set Players, Add Player, Save Player List | ${program_kills:-0} kills, ${lost:-?} rosters lost or torn |"
echo "| No roster, no list, no file, unreadable: refused, left untouched | ${refused} cases |"
echo "| File-system faults injected and handled | ${handled} handled, ${skipped} skipped |"
echo "| Program killed with SIGKILL during rounds and between them, started again and resumed | ${resume_kills:-0} kills (${in_rounds:-?} in rounds, ${between_rounds:-?} between, ${boxes_open:-?} with a message box open), ${differing:-?} resumes differing from what was shown, ${time_off:-?} clocks off by more than a second, ${not_asked:-?} not offered |"
echo "| Journal replaced: bytes synced before it takes the name, folder synced after | ${replacements:-0} replacements, $(( ${unsynced:-0} + ${folder_unsynced:-0} )) out of order, ${never_on_disk:-?} entries never on the disk, slowest ${slowest_to_disk:-?} ms to the disk |"
echo "| Bad journals (cut short, damaged, another version, figures out of range): never trusted | ${bad_journals} cases |"
echo "| Attacks replayed (a page flooding pings, keyless connections crowding, the system's stop at a prompt, stray lock files, backups beside the roster, formula names, long names, a new address, journal files that cannot be written, a readable key) | ${attacks} cases withstood |"
echo "| Fuzz executions (field reader, numbers, roster file, journal) | ${executions} executions, ${crashes} crashes |"
echo "| Whole suite under ASan, UBSan and LSan | ${reports} reports; ${suite_passed} tests passed, ${suite_failed} failed |"
echo "| 200 MB one-line roster file at start-up | window up in ${huge:-?} ms |"
