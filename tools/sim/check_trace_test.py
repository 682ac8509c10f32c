#!/usr/bin/env python3
"""Shows that check_trace.py refuses a trace that breaks a rule: real traces, each spoilt at one point.

Usage: check_trace_test.py LUDO-SIM
"""
import collections
import copy
import json
import os
import subprocess
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import check_trace  # noqa: E402

SIM = None


def traces(*arguments):
    output = subprocess.run([SIM, *arguments, "--trace"], stdout=subprocess.PIPE, check=True).stdout
    matches = collections.defaultdict(list)
    for event in map(json.loads, output.splitlines()):
        matches[event["match"], event["client"]].append(event)
    return list(matches.values())


def refusal(events):
    """What the checker says against these events, or None when it accepts them."""
    try:
        check_trace.check_match(events)
    except AssertionError as error:
        return str(error)
    return None


def refusals_of_other_pawns(events, is_mover, limit=60):
    """The checker's words against each move of a chosen seat made with another pawn instead."""
    found = []
    moves = [index for index, event in enumerate(events) if event["event"] == "move" and is_mover(event["seat"])]
    for index in moves[:limit]:
        for pawn in range(4):
            if pawn != events[index]["pawn"]:
                spoilt = copy.deepcopy(events)
                spoilt[index]["pawn"] = pawn
                found.append(refusal(spoilt))
    return found


class Checker(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.computer = traces("--mode", "computer", "--players", "4", "--seed", "11", "--matches", "1")
        cls.local = traces("--mode", "local", "--players", "4", "--seed", "31", "--matches", "1")
        cls.online = traces("--mode", "online", "--players", "4", "--humans", "1", "--seed", "41")

    def test_real_traces_pass(self):
        for events in self.computer + self.local + self.online:
            self.assertIsNone(refusal(events))

    def test_who_moves_first(self):
        for events in self.computer + self.local:
            start = events[0]
            first = next(event["seat"] for event in events if event["event"] == "roll")
            for other in start["seats"]:
                if other != first:
                    spoilt = copy.deepcopy(events)
                    spoilt[0]["board"] = other
                    self.assertIn(f"{other} should roll", refusal(spoilt) or "")
        # With no colour handed over, blue moves first, or the next seat in play after it.
        start = self.computer[0][0]
        self.assertEqual(check_trace.first_mover({"board": ""}, ["red", "yellow"]), "yellow")
        self.assertEqual(check_trace.first_mover({"board": "green"}, start["seats"]), "green")

    def test_the_computers_order_of_priority(self):
        for events in self.computer:
            computers = set(events[0]["computers"])
            self.assertTrue(computers)
            words = refusals_of_other_pawns(events, lambda seat: seat in computers)
            self.assertTrue(any(word and "should move one of" in word for word in words))

    def test_a_bot_with_a_choice_follows_the_same_order(self):
        bots = set(self.online[0][0]["bots"])
        self.assertTrue(bots)
        words = refusals_of_other_pawns(self.online[0], lambda seat: seat in bots)
        self.assertTrue(any(word and "should move one of" in word for word in words))

    def test_a_stack_of_movable_pawns_moves_its_first(self):
        for events in self.local + self.computer:
            players = set(events[0]["seats"]) - set(events[0]["computers"])
            words = refusals_of_other_pawns(events, lambda seat: seat in players, limit=20)
            self.assertTrue(any(word and "should move the first of the stack" in word for word in words))

    def test_the_pawn_hint_waits_for_a_tap_until_the_first_six(self):
        events = self.computer[0]
        start = events[0]
        self.assertTrue(start["pawnHint"])
        first_six = next(i for i, event in enumerate(events)
                         if event["event"] == "roll" and event["seat"] == start["seat"] and event["face"] == 6)
        self.assertEqual(events[first_six + 1]["event"], "move")
        # All four wait in the yard, and the player may tap any of them. The trace is cut there.
        spoilt = copy.deepcopy(events[:first_six + 2] + events[-1:])
        spoilt[-2]["pawn"] = next(pawn for pawn in (1, 2, 3) if pawn != spoilt[-2]["pawn"])
        self.assertNotIn("should move the first of the stack", refusal(spoilt))
        spoilt[0]["pawnHint"] = False
        self.assertIn("should move the first of the stack", refusal(spoilt))


if __name__ == "__main__":
    SIM = sys.argv.pop(1)
    unittest.main()
