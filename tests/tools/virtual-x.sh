#!/bin/sh
# Runs a program on a virtual X server of its own. The server chooses a free
# display number itself, so that tests run side by side never reach for the
# same one; it ends with the program.
#   virtual-x.sh [-s "SERVER ARGUMENTS"] PROGRAM [ARGUMENT ...]
set -eu
server_args="-screen 0 1280x800x24 -dpi 96"
if [ "${1:-}" = "-s" ]; then
  server_args="$2"
  shift 2
fi
work="$(mktemp -d)"
xpid=""
stop() {
  [ -n "$xpid" ] && kill "$xpid" 2>/dev/null && wait "$xpid" 2>/dev/null
  rm -rf "$work"
}
trap stop EXIT
trap 'exit 130' INT TERM
# shellcheck disable=SC2086
Xvfb -displayfd 3 -nolisten tcp $server_args 3>"$work/display" 2>"$work/server.log" &
xpid=$!
tries=0
until [ -s "$work/display" ]; do
  if ! kill -0 "$xpid" 2>/dev/null || [ "$tries" -ge 200 ]; then
    echo "virtual-x.sh: the X server did not start" >&2
    cat "$work/server.log" >&2
    exit 1
  fi
  tries=$((tries + 1))
  sleep 0.05
done
DISPLAY=":$(head -n 1 "$work/display")"
export DISPLAY
status=0
"$@" || status=$?
exit "$status"
