#!/usr/bin/python3
"""Plays keys on the X display as if typed, through the accessibility bus's
registry, and notes in the log, each with the time: every key played, and
every notification the program shows with its words (read as a screen reader
reads them: its name, else the labels inside it). Between keys it keeps
listening.

Usage: play-keys.py LOG KEY ...
  A KEY of the form choose:NAME chooses the program's menu item NAME through
  the accessibility bus (as a screen reader's user may, with the menus'
  own keys aside).
"""
import sys
import time
import warnings

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

warnings.filterwarnings("ignore", category=DeprecationWarning)

NAMED = {"Tab": 0xFF09, "Return": 0xFF0D, "space": 0x20, "Escape": 0xFF1B, "Up": 0xFF52, "Down": 0xFF54,
         "Left": 0xFF51, "Right": 0xFF53, "Home": 0xFF50, "End": 0xFF57, "KP_7": 0xFFB7, "KP_8": 0xFFB8,
         "KP_9": 0xFFB9, "KP_Add": 0xFFAB, "KP_Enter": 0xFF8D, "KP_Subtract": 0xFFAD, "Insert": 0xFF63,
         "F1": 0xFFBE, "F11": 0xFFC8, "Alt_L": 0xFFE9}
MODIFIERS = {"shift": 1, "ctrl": 4, "alt": 8}

LOG = None


def note(kind, words):
    LOG.write("%.3f %s %s\n" % (time.time(), kind, words.replace("\n", " ")))
    LOG.flush()


def words_of(node):
    """A notification's words: its name, else the text of the labels inside it."""
    try:
        name = node.get_name()
        if name:
            return name
        found = []
        for index in range(node.get_child_count()):
            child = node.get_child_at_index(index)
            if child is not None:
                found.append(words_of(child))
        return " ".join(part for part in found if part)
    except GLib.Error:
        return ""


def on_showing(event):
    try:
        if event.detail1 and event.source.get_role() == Atspi.Role.NOTIFICATION:
            note("notification", words_of(event.source))
    except GLib.Error:
        pass


def listen(seconds):
    end = time.monotonic() + seconds
    context = GLib.MainContext.default()
    while time.monotonic() < end:
        while context.iteration(False):
            pass
        time.sleep(0.01)


def choose(name):
    """Does the action of the first menu item named name on the desktop."""
    desktop = Atspi.get_desktop(0)
    stack = [desktop.get_child_at_index(index) for index in range(desktop.get_child_count())]
    while stack:
        node = stack.pop()
        if node is None:
            continue
        try:
            role = node.get_role()
            if node.get_name() == name and role in (Atspi.Role.MENU_ITEM, Atspi.Role.CHECK_MENU_ITEM):
                Atspi.Action.do_action(node, 0)
                return
            stack.extend(node.get_child_at_index(index) for index in range(node.get_child_count()))
        except GLib.Error:
            continue
    sys.exit("no menu item named %s" % name)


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
    global LOG
    LOG = open(sys.argv[1], "a", encoding="utf-8")
    listener = Atspi.EventListener.new(on_showing)
    listener.register("object:state-changed:showing")
    for key in sys.argv[2:]:
        if key.startswith("sleep:"):
            listen(float(key[6:]))
            continue
        note("key", key)
        if key.startswith("choose:"):
            choose(key[7:].replace("_", " "))
        elif key.startswith("type:"):
            for letter in key[5:]:
                Atspi.generate_keyboard_event(ord(letter), None, Atspi.KeySynthType.SYM)
                listen(0.05)
        else:
            press(key)
        listen(1.2)
    listen(2)


if __name__ == "__main__":
    main()
