#!/usr/bin/env python3
"""Runs ludo-sim and replays its trace by the rules of Ludo, which are written here a second time on purpose.

Usage: check_trace.py LUDO-SIM [--twice] ARGUMENT...    --twice also demands the same output from a second run.
"""
import collections
import json
import subprocess
import sys

COLOURS = ["red", "blue", "yellow", "green"]
SAFE = {1, 9, 14, 22, 27, 35, 40, 48}
HOME = 57


def square(seat, position):
    return (position + 13 * COLOURS.index(seat)) % 52 if 1 <= position <= 51 else None


def check_match(events):
    start, *plays, end = events
    assert start["event"] == "start" and end["event"] == "end", "no start or no end"
    pawns = {seat: [0] * 4 for seat in start["seats"]}
    sixes = collections.Counter()
    finished = []
    plays = collections.deque(plays)
    due = None

    while plays:
        roll = plays.popleft()
        assert roll["event"] == "roll" and due in (None, roll["seat"]), f"{due} should roll, not {roll}"
        seat, face = roll["seat"], roll["face"]
        sixes[seat] = sixes[seat] + 1 if face == 6 else 0
        movable = [i for i, at in enumerate(pawns[seat]) if at + face <= HOME and (at > 0 or face == 6)]
        if sixes[seat] == 3:
            sixes[seat], movable = 0, []

        again = False
        if movable:
            move = plays.popleft()
            assert move["event"] == "move" and move["seat"] == seat and move["pawn"] in movable, f"{roll}: {move}"
            origin = pawns[seat][move["pawn"]]
            to = pawns[seat][move["pawn"]] = origin + face if origin else 1
            assert (move["from"], move["to"]) == (origin, to), f"{move} should go from {origin} to {to}"
            victims = {(other, i) for other in pawns for i, at in enumerate(pawns[other])
                       if other != seat and to <= 51 and to not in SAFE and square(other, at) == square(seat, to)}
            again = face == 6 or to == HOME or bool(victims)
            while plays and plays[0]["event"] == "capture":
                capture = plays.popleft()
                victims.remove((capture["seat"], capture["pawn"]))
                pawns[capture["seat"]][capture["pawn"]] = 0
            assert not victims, f"{move} should capture {victims}"
            if pawns[seat] == [HOME] * 4:
                finished.append(seat)
                again = False
        following = COLOURS[COLOURS.index(seat) + 1:] + COLOURS
        due = seat if again else next(other for other in following if other in pawns and other not in finished)

    assert end["outcome"] == "result" and finished and end["ranks"][:len(finished)] == finished, f"{finished}: {end}"
    if "fee" not in start:
        assert len(finished) == len(pawns) - 1, f"ended early: {end}"
        prize = [500, 300, 100][finished.index(start["seat"])] if start["seat"] in finished else 0
        assert end["coins"] - start["coins"] == prize, f"should pay {prize}: {start} {end}"


def main():
    command = [argument for argument in sys.argv[1:] if argument != "--twice"] + ["--trace"]
    trace = subprocess.run(command, stdout=subprocess.PIPE, check=True).stdout
    if "--twice" in sys.argv:
        assert trace == subprocess.run(command, stdout=subprocess.PIPE, check=True).stdout, "the runs differ"
    matches = collections.defaultdict(list)
    for event in map(json.loads, trace.splitlines()):
        matches[event["match"], event["client"]].append(event)
    assert matches, "the trace is empty"
    for events in matches.values():
        check_match(events)
    print(f"{len(matches)} traces follow the rules")


if __name__ == "__main__":
    main()
