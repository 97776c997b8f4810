#!/usr/bin/python3
"""Speech-dispatcher's output module for tools/orca-speech.sh: notes each
phrase with the time it begins, then takes as long as a voice would to say it
(words at the voice's rate, a little more at each stop), so that what Orca
queues waits as it would for a listener. Cancelled speech is ended by
speech-dispatcher, which kills this process.

Usage: speak-at-pace.py FILE RATE TEXT
  RATE is speech-dispatcher's, -100 to 100; 0 is the voice's usual pace.
"""
import re
import sys
import time

# The usual pace of a synthetic voice at speech-dispatcher's rate 0.
WORDS_PER_MINUTE = 175.0


def seconds_to_say(text, rate):
    words = len(re.findall(r"[\w£$%]+", text))
    stops = len(re.findall(r"[.,;:!?]", text))
    pace = WORDS_PER_MINUTE * (3.0 ** (rate / 100.0))
    return words * 60.0 / pace + stops * 0.15


def main():
    out, rate, text = sys.argv[1], float(sys.argv[2] or 0), " ".join(sys.argv[3:])
    with open(out, "a", encoding="utf-8") as speech:
        speech.write("%.3f said %s\n" % (time.time(), text.replace("\n", " ")))
    time.sleep(seconds_to_say(text, rate))


if __name__ == "__main__":
    main()
