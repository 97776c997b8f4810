#!/bin/sh
# Runs the screen reader Orca on The Quandrel under a virtual X server, with a
# private session bus, the accessibility bus and a small window manager, plays
# keys on it as a quiz master would, and writes every phrase Orca speaks, one a
# line, to a file. Orca runs as a private instance of its own: no other Orca on
# the machine is ended or gets in its way. Speech goes through
# speech-dispatcher to a module that takes as long over each phrase as a voice
# would (so phrases wait in Orca's queue as they do for a listener) instead of
# a sound card. Each line starts with the seconds since Orca began; each
# key played is written as ">>> key", each notification the program shows as
# it appears, and beside each phrase its delay from the notification it says
# (else from the last key). Installs what is missing and builds the program in
# build-orca.
#
# Usage: tools/orca-speech.sh [-o FILE] [-r ROSTER] [-k KEYS] [PROGRAM]
#   -o FILE   where the speech goes (orca-speech.txt by default)
#   -r ROSTER a roster file (one name a line) the program starts with
#   -k KEYS   the keys to play, separated by blanks (a whole evening by default):
#             Tab, Return, space, Escape, Up, Down, Home, End, KP_7, KP_8, KP_9,
#             KP_Add, Alt_L, F1, F11, a letter or digit, ctrl+l, alt+s,
#             type:WORDS, sleep:SECONDS, choose:MENU-ITEM (its action, through
#             the accessibility bus; "_" for a blank in its name)
#   PROGRAM   the program to run (the one built in build-orca by default)
# Orca's own debug output is left beside the speech, as FILE.debug, and the
# timed log the speech file is made from as FILE.log.
set -eu

out="orca-speech.txt"
keys="Return ctrl+s type:3 Return type:Dee Return type:Raj Return type:Lou Return \
Tab Tab Tab Tab Tab ctrl+l Tab Tab Tab Tab alt+s Return alt+c alt+c alt+b alt+w \
Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab KP_8 KP_9 KP_9 KP_9 KP_7 \
Tab Tab Tab Tab KP_Add sleep:3 alt+t space Return sleep:1 Tab Tab Tab Tab Tab Tab Tab Tab KP_8 KP_9 KP_9"
roster=""
while getopts o:k:r: option; do
  case "$option" in
    o) out="$OPTARG" ;;
    r) roster="$(cd "$(dirname "$OPTARG")" && pwd)/$(basename "$OPTARG")" ;;
    k) keys="$OPTARG" ;;
    *) sed -n '2,28p' "$0"; exit 2 ;;
  esac
done
shift $((OPTIND - 1))
if [ $# -gt 0 ] && [ -x "$1" ]; then
  program="$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"
  shift
  set -- "$program" "$@"
fi
mkdir -p "$(dirname "$out")"
out="$(cd "$(dirname "$out")" && pwd)/$(basename "$out")"
cd "$(dirname "$0")/.."
tools="$(pwd)/tools/orca"

if [ "${QUANDREL_ORCA_INSIDE:-}" = 1 ]; then
  out="$QUANDREL_ORCA_OUT"
  keys="$QUANDREL_ORCA_KEYS"
  roster="$QUANDREL_ORCA_ROSTER"
else
  tools/install-deps.sh xvfb xauth dbus-daemon dbus-bin at-spi2-core orca speech-dispatcher \
    speech-dispatcher-audio-plugins xfwm4 python3-pyatspi gir1.2-atspi-2.0
  if [ $# -eq 0 ]; then
    cmake -S . -B build-orca -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
    cmake --build build-orca -j "$(nproc)" --target quandrel
    set -- "$(pwd)/build-orca/src/quandrel"
  fi
  export QUANDREL_ORCA_INSIDE=1 QUANDREL_ORCA_OUT="$out" QUANDREL_ORCA_KEYS="$keys" QUANDREL_ORCA_ROSTER="$roster"
  # The X server first, so that the session bus and every service it starts
  # (the accessibility bus, its registry, speech-dispatcher) know the display.
  exec xvfb-run -a -s "-screen 0 1280x800x24 -dpi 96" dbus-run-session -- "$(pwd)/tools/orca-speech.sh" "$@"
fi

work="$(mktemp -d)"
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
mkdir -p "$work/config/speech-dispatcher/modules" "$work/data" "$work/runtime" "$work/orca"
chmod 700 "$work/runtime"
export XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" XDG_RUNTIME_DIR="$work/runtime"
if [ -n "$roster" ]; then
  mkdir -p "$work/data/quandrel"
  cp "$roster" "$work/data/quandrel/quandrel.txt"
fi
log="$out.log"
: >"$log"
# speech-dispatcher hands each phrase to a command that notes it and takes as
# long as saying it would.
cat >"$work/config/speech-dispatcher/speechd.conf" <<CONF
LogLevel 2
LogDir "$work"
AddModule "capture" "sd_generic" "capture.conf"
DefaultModule capture
DefaultLanguage "en"
AudioOutputMethod "alsa"
AudioALSADevice "null"
CONF
cat >"$work/config/speech-dispatcher/modules/capture.conf" <<CONF
GenericExecuteSynth "$tools/speak-at-pace.py $log \$RATE \'\$DATA\'"
AddVoice "en" "MALE1" "en"
GenericLanguage "en" "en" "utf-8"
CONF

dbus-send --session --dest=org.a11y.Bus --print-reply /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null
xfwm4 --compositor=off >/dev/null 2>&1 &
sleep 1
"$tools/private-orca.py" "$work/orca" "$out.debug" >/dev/null 2>&1 &
orca_pid=$!
sleep 4
(cd "$work/data" && QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$@" >"$work/program.log" 2>&1) &
sleep 3
# shellcheck disable=SC2086
/usr/bin/python3 "$tools/play-keys.py" "$log" $keys
sleep 2
kill "$orca_pid" 2>/dev/null || true
sleep 1
/usr/bin/python3 "$tools/speech-report.py" "$log" >"$out"
tail -n 1 "$out"
echo "Orca's speech: $out"

