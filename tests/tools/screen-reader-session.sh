#!/bin/sh
# Runs a program as on a desktop where a screen reader is on: a virtual X
# server, a private session bus, and the accessibility bus started on it, so
# that Qt's bridge to screen readers is active.
#   screen-reader-session.sh PROGRAM [ARGUMENT ...]
set -eu
if [ -z "${QUANDREL_SCREEN_READER_SESSION:-}" ]; then
  export QUANDREL_SCREEN_READER_SESSION=1
  exec "$(dirname "$0")/virtual-x.sh" dbus-run-session -- "$0" "$@"
fi
# Asking for the bus's address starts the accessibility bus.
dbus-send --session --dest=org.a11y.Bus --print-reply /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null
export QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
exec "$@"
