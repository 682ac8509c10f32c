#!/usr/bin/env python3
"""Shows that soak_online.py refuses a room that owes somebody: a played room, spoilt at one point."""
import copy
import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import soak_online  # noqa: E402

ROOM = [
    '{"match":0,"client":0,"event":"start","seat":"blue","coins":1000,"fee":200,"room":"7"}',
    '{"match":0,"client":1,"event":"start","seat":"green","coins":1000,"fee":200,"room":"7"}',
    '{"match":0,"client":0,"event":"roll","seat":"blue","face":3}',
    '{"match":0,"client":0,"event":"end","outcome":"result","ranks":["blue","green"],"coins":1180}',
    '{"match":0,"client":1,"event":"end","outcome":"result","ranks":["blue","green"],"coins":800}',
]


def faults(lines):
    return soak_online.check_room(soak_online.visits(lines))


class Rooms(unittest.TestCase):
    def spoil(self, index, **changes):
        lines = copy.copy(ROOM)
        event = soak_online.json.loads(lines[index])
        event.update(changes)
        lines[index] = soak_online.json.dumps(event)
        return faults(lines)

    def test_a_room_that_pays_its_winner_once_is_sound(self):
        self.assertEqual(faults(ROOM), [])

    def test_each_debt_is_named(self):
        cases = [
            (self.spoil(4, ranks=["green", "blue"], coins=1180), "two winners"),
            (faults(ROOM[:4]), "never ended"),
            (self.spoil(4, coins=600), "paid more than its fee"),
            (self.spoil(3, coins=800), "was paid -200"),
            (self.spoil(4, ranks=[], outcome="disconnected", coins=1000), "unplaced with +0"),
        ]
        for found, named in cases:
            self.assertTrue(any(named in fault for fault in found), f"{named}: {found}")

    def test_a_client_at_another_table_is_its_own_room(self):
        lines = ROOM[:4] + [
            '{"match":0,"client":1,"event":"end","outcome":"disconnected","ranks":[],"coins":800}',
            '{"match":0,"client":1,"event":"start","seat":"red","coins":800,"fee":200,"room":"9"}',
            '{"match":0,"client":1,"event":"end","outcome":"result","ranks":["red","blue"],"coins":980}',
        ]
        self.assertEqual(faults(lines), [])


if __name__ == "__main__":
    unittest.main()
