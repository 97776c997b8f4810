#!/usr/bin/python3
"""Plays keys on the X display as if typed, through the accessibility bus's
registry, and notes each in the speech file before what it makes Orca say.

Usage: play-keys.py SPEECH-FILE KEY ...
"""
import sys
import time
import warnings

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402

warnings.filterwarnings("ignore", category=DeprecationWarning)

NAMED = {"Tab": 0xFF09, "Return": 0xFF0D, "space": 0x20, "Escape": 0xFF1B, "Up": 0xFF52, "Down": 0xFF54,
         "Left": 0xFF51, "Right": 0xFF53, "Home": 0xFF50, "End": 0xFF57, "KP_7": 0xFFB7, "KP_8": 0xFFB8,
         "KP_9": 0xFFB9, "KP_Add": 0xFFAB, "KP_Subtract": 0xFFAD, "Insert": 0xFF63, "F1": 0xFFBE}
MODIFIERS = {"shift": 1, "ctrl": 4, "alt": 8}


def press(key):
    *modifiers, name = key.split("+")
    mask = 0
    for modifier in modifiers:
        mask |= MODIFIERS[modifier]
    symbol = NAMED.get(name, ord(name) if len(name) == 1 else None)
    if symbol is None:
        sys.exit("unknown key: %s" % key)
    if mask:
        Atspi.generate_keyboard_event(mask, None, Atspi.KeySynthType.LOCKMODIFIERS)
    Atspi.generate_keyboard_event(symbol, None, Atspi.KeySynthType.SYM)
    if mask:
        Atspi.generate_keyboard_event(mask, None, Atspi.KeySynthType.UNLOCKMODIFIERS)


def main():
    speech = sys.argv[1]
    for key in sys.argv[2:]:
        if key.startswith("sleep:"):
            time.sleep(float(key[6:]))
            continue
        with open(speech, "a", encoding="utf-8") as out:
            out.write(">>> %s\n" % key)
        if key.startswith("type:"):
            for letter in key[5:]:
                Atspi.generate_keyboard_event(ord(letter), None, Atspi.KeySynthType.SYM)
                time.sleep(0.05)
        else:
            press(key)
        time.sleep(1.2)


if __name__ == "__main__":
    main()
