#!/usr/bin/python3
"""Turns the log of tools/orca-speech.sh (keys played, notifications shown,
phrases Orca began to say, each with its time) into the speech file: one line
each, with the seconds since the first key, and beside every phrase the delay
from the event it answers: the notification whose words it says, else the
last key played. Ends with the longest delay of a notification to its words.

Usage: speech-report.py LOG
"""
import sys


def main():
    entries = []
    with open(sys.argv[1], encoding="utf-8") as log:
        for line in log:
            stamp, _, rest = line.rstrip("\n").partition(" ")
            kind, _, words = rest.partition(" ")
            try:
                entries.append((float(stamp), kind, words))
            except ValueError:
                continue
    entries.sort(key=lambda entry: entry[0])
    if not entries:
        return
    start = entries[0][0]
    waiting = []  # notifications shown, with the part of their words not yet said
    last_key = None
    delays = []
    for stamp, kind, words in entries:
        at = "%8.2f" % (stamp - start)
        if kind == "key":
            last_key = (stamp, words)
            print("%s  >>> %s" % (at, words))
            continue
        if kind == "notification":
            waiting.append({"time": stamp, "words": words, "rest": words, "begun": False})
            print("%s  [notification shown: %s]" % (at, words))
            continue
        piece = words.strip()
        # Orca says a notification in pieces, sentence by sentence.
        heard = next((note for note in waiting if len(piece) > 1 and note["rest"].strip().startswith(piece)), None)
        if heard:
            heard["rest"] = heard["rest"].strip()[len(piece):]
            if heard["begun"]:
                since = "its notification, continued"
            else:
                heard["begun"] = True
                delays.append((stamp - heard["time"], heard["words"]))
                since = "%.2f s after its notification" % (stamp - heard["time"])
            if not heard["rest"].strip(" ."):
                waiting.remove(heard)
        elif last_key:
            since = "%.2f s after %s" % (stamp - last_key[0], last_key[1])
        else:
            since = ""
        print("%s  %s   (%s)" % (at, words, since))
    never = [note for note in waiting if not note["begun"]]
    for note in never:
        print("never said: %s" % note["words"])
    if delays:
        worst = max(delays)
        print("notifications said: %d, longest delay %.2f s (%s), never said: %d"
              % (len(delays), worst[0], worst[1], len(never)))


if __name__ == "__main__":
    main()
