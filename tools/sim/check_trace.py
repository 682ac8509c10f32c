#!/usr/bin/env python3
"""Runs ludo-sim and replays its trace by the rules of Ludo, which are written here a second time on purpose.

Besides legal moves, captures, turns and prizes it holds who moves first offline, the computer's (and a bot's)
order of priority among its pawns, and that a stack of movable pawns on one square moves its first pawn.
check_trace_test.py shows that it refuses a trace that breaks one of these.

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


def first_mover(start, seats):
    """The colour that the menu handed over moves first, or the next one in play; blue when it named none."""
    named = start["board"] if start.get("board") in COLOURS else "blue"
    turn = COLOURS.index(named)
    return next(seat for seat in COLOURS[turn:] + COLOURS[:turn] if seat in seats)


def computer_picks(pawns, finished, seat, movable, face):
    """The pawns among which the computer picks, by its order of priority.

    The computer reads the board loosely: a pawn in its yard stands on its colour's offset, everything past the
    loop is one square (-1), and a target on a safe square still counts as a capture.
    """
    def loose(colour, at, steps=0):
        if at > 51:
            return -1
        spot = at + steps + 13 * COLOURS.index(colour)
        return spot - 52 if spot > 52 else spot

    others = [loose(other, at) for other in pawns if other != seat and other not in finished for at in pawns[other]]
    own = pawns[seat]
    capture, finish, threatened_near_home, leave_yard, threatened, safe = [], [], [], [], [], []
    for pawn in movable:
        at = own[pawn]
        if at == 0 and face == 6:
            leave_yard.append(pawn)
        if at + face == HOME:
            finish.append(pawn)
        if at + face in SAFE:
            safe.append(pawn)
        capture += [pawn for other in others if other == loose(seat, at, face)]
        if 1 <= at <= 51 and at not in SAFE:
            here = loose(seat, at)
            for other in others:
                if (here - 6 < other < here) if here >= 7 else (other > here + 46):
                    threatened.append(pawn)
                    if at > 40:
                        threatened_near_home.append(pawn)
    for candidates in (capture, finish, threatened_near_home, leave_yard, threatened, safe):
        if candidates:
            return set(candidates)
    exposed = [pawn for pawn in movable if own[pawn] not in SAFE]
    return {exposed[0]} if exposed else set(movable)


def check_match(events):
    start, *plays, end = events
    assert start["event"] == "start" and end["event"] == "end", "no start or no end"
    pawns = {seat: [0] * 4 for seat in start["seats"]}
    sixes = collections.Counter()
    finished = []
    plays = collections.deque(plays)
    # Online the room announces who moves first.
    due = None if "fee" in start else first_mover(start, pawns)
    computers, bots = set(start.get("computers", [])), set(start.get("bots", []))
    # Until the player's first six, the pawn hint leaves every move of the player's seat to a tap.
    hint = start.get("pawnHint", False)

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
            stacked = len(movable) > 1 and len({pawns[seat][pawn] for pawn in movable}) == 1
            if seat in computers or (seat in bots and len(movable) > 1 and not stacked):
                picks = computer_picks(pawns, finished, seat, movable, face)
                assert move["pawn"] in picks, f"{move} should move one of {sorted(picks)}: {pawns}"
            elif stacked and not (hint and seat == start["seat"]):
                assert move["pawn"] == movable[0], f"{move} should move the first of the stack {movable}"
            origin = pawns[seat][move["pawn"]]
            to = pawns[seat][move["pawn"]] = origin + face if origin else 1
            assert (move["from"], move["to"]) == (origin, to), f"{move} should go from {origin} to {to}"
            victims = {(other, i) for other in pawns for i, at in enumerate(pawns[other])
                       if other != seat and to <= 51 and to not in SAFE and square(other, at) == square(seat, to)}
            again = face == 6 or to == HOME or bool(victims)
            while plays and plays[0]["event"] == "capture":
                capture = plays.popleft()
                assert (capture["seat"], capture["pawn"]) in victims, f"{move} should not capture {capture}"
                victims.remove((capture["seat"], capture["pawn"]))
                pawns[capture["seat"]][capture["pawn"]] = 0
            assert not victims, f"{move} should capture {victims}"
            if pawns[seat] == [HOME] * 4:
                finished.append(seat)
                again = False
        if seat == start["seat"] and face == 6 and sixes[seat] != 0:
            hint = False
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
