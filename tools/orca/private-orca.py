#!/usr/bin/python3
"""Starts Orca as its own launcher does, but as a private instance: no other
Orca of the user is ended (as --replace would), nor is this one refused while
another runs, and this one is not named "orca", so that no --replace elsewhere
ends it. For a session of its own (a virtual X server, a private session and
accessibility bus), as tools/orca-speech.sh runs it.

Usage: private-orca.py PREFS-DIR DEBUG-FILE
"""
import sys

sys.path.insert(1, "/usr/lib/python3/dist-packages")

from orca import debug  # noqa: E402


def main():
    prefs, debug_file = sys.argv[1], sys.argv[2]
    debug.debugLevel = debug.LEVEL_ALL
    debug.eventDebugLevel = debug.LEVEL_OFF
    debug.debugFile = open(debug_file, "w")
    from orca import orca
    manager = orca.getSettingsManager()
    if not manager:
        sys.exit("Orca's settings manager did not start")
    manager.activate(prefs, {})
    sys.path.insert(0, manager.getPrefsDir())
    return orca.main()


if __name__ == "__main__":
    sys.exit(main())
