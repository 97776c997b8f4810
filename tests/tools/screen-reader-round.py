#!/usr/bin/python3
"""Plays a round of the real program as a screen reader's user would, through
the accessibility bus, while listening to every event a screen reader listens
to, and fails if the program crashes, hangs or stops answering.

Run inside screen-reader-session.sh, with QUANDREL_BINARY naming the program.
Controls are found by their accessible names and pressed with their actions;
message boxes and prompts are answered the same way.
"""
import os
import subprocess
import sys
import tempfile
import time
import warnings

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

# Debian 12's libatspi names some calls deprecated that have no replacement there.
warnings.filterwarnings("ignore", category=DeprecationWarning)

# What a screen reader registers for.
EVENTS = ["object:", "window:", "focus:", "document:", "object:text-changed", "object:state-changed",
          "object:children-changed", "object:property-change", "object:announcement"]

heard = {"events": 0, "texts": 0}


def on_event(event):
    # Read what a screen reader reads from each event: this is where a badly
    # formed event makes the program fail.
    heard["events"] += 1
    try:
        source = event.source
        if source is not None:
            source.get_name()
            source.get_role()
            if event.type.startswith("object:text-changed"):
                if "Text" in source.get_interfaces():
                    Atspi.Text.get_text(source, 0, -1)
                    heard["texts"] += 1
    except GLib.Error:
        pass


def pump(seconds):
    end = time.monotonic() + seconds
    context = GLib.MainContext.default()
    while time.monotonic() < end:
        while context.iteration(False):
            pass
        time.sleep(0.02)


def application(process):
    desktop = Atspi.get_desktop(0)
    for index in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(index)
        try:
            if app is not None and app.get_process_id() == process.pid:
                return app
        except GLib.Error:
            continue
    return None


def find(root, name=None, role=None):
    """The first showing descendant of root with that accessible name and role."""
    stack = [root]
    while stack:
        node = stack.pop()
        try:
            if (name is None or node.get_name() == name) and (role is None or node.get_role() == role):
                if node is not root and node.get_state_set().contains(Atspi.StateType.SHOWING):
                    return node
            count = node.get_child_count()
        except GLib.Error:
            continue
        for index in reversed(range(count)):
            child = node.get_child_at_index(index)
            if child is not None:
                stack.append(child)
    return None


def wait_for(process, look, what, seconds=20):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        if process.poll() is not None:
            sys.exit("the program ended (code %s) while waiting for %s" % (process.returncode, what))
        app = application(process)
        found = look(app) if app is not None else None
        if found is not None:
            return found
        pump(0.1)
    sys.exit("the program did not show %s within %d seconds" % (what, seconds))


def press(node):
    # A press may open a modal box before the program answers; the call then
    # times out while the box waits, which is no failure.
    try:
        names = [Atspi.Action.get_action_name(node, index) for index in range(Atspi.Action.get_n_actions(node))]
        Atspi.Action.do_action(node, names.index("Press") if "Press" in names else 0)
    except GLib.Error:
        pass
    pump(0.4)


def press_named(process, name, role=Atspi.Role.PUSH_BUTTON):
    press(wait_for(process, lambda app: find(app, name, role), "%s (%s)" % (name, role.value_nick)))


def answer_box(process, title):
    """Presses OK in the message box or prompt titled title."""
    def ok_in_box(app):
        for role in (Atspi.Role.ALERT, Atspi.Role.DIALOG):
            box = find(app, title, role)
            if box is not None:
                return find(box, "OK", Atspi.Role.PUSH_BUTTON)
        return None
    press(wait_for(process, ok_in_box, "the box %r" % title))


def type_into_prompt(process, title, words):
    def entry_in_prompt(app):
        box = find(app, title, Atspi.Role.DIALOG)
        return find(box, None, Atspi.Role.TEXT) if box is not None else None
    entry = wait_for(process, entry_in_prompt, "the prompt %r" % title)
    Atspi.EditableText.set_text_contents(entry, words)
    answer_box(process, title)


def main():
    binary = os.environ["QUANDREL_BINARY"]
    listener = Atspi.EventListener.new(on_event)
    for event in EVENTS:
        listener.register(event)
    home = tempfile.mkdtemp(prefix="quandrel-reader-")
    env = dict(os.environ, XDG_DATA_HOME=home, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    process = subprocess.Popen([binary], env=env, cwd=home)
    try:
        # A first start: the roster file is new.
        answer_box(process, "Information")
        press_named(process, "Players", Atspi.Role.MENU_ITEM)
        press_named(process, "Set Players", Atspi.Role.MENU_ITEM)
        type_into_prompt(process, "Quandrel", "3")
        for name in ("Dee", "Raj", "Lou"):
            type_into_prompt(process, "Quandrel", name)
        press_named(process, "View", Atspi.Role.MENU_ITEM)
        press_named(process, "Ongoing Stats", Atspi.Role.MENU_ITEM)
        press_named(process, "Start")
        answer_box(process, "Start")
        for judge in ("Correct", "Correct", "Bank", "Wrong", "Correct", "Correct", "Correct", "Wrong"):
            press_named(process, judge)
        pump(1.5)
        press_named(process, "Stop")
        answer_box(process, "Quandrel")
        press_named(process, "Total")
        answer_box(process, "Quandrel")
        # Still answering after the round, with its panels readable.
        roster = wait_for(process, lambda app: find(app, "roster panel"), "the roster panel")
        table = Atspi.Text.get_text(roster, 0, -1)
        if "Link Strength" not in table:
            sys.exit("the roster panel does not hold the round's table: %r" % table)
        press_named(process, "Exit")
        answer_box(process, "Wink")
        try:
            code = process.wait(timeout=20)
        except subprocess.TimeoutExpired:
            sys.exit("the program did not end after Exit")
        if code != 0:
            sys.exit("the program ended with code %d" % code)
    finally:
        if process.poll() is None:
            process.kill()
    if heard["events"] == 0 or heard["texts"] == 0:
        sys.exit("no event was heard from the program")
    print("a round played: %d events heard, %d text changes read" % (heard["events"], heard["texts"]))


if __name__ == "__main__":
    main()
