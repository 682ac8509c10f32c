#!/usr/bin/env python3
"""Shows that soak_online.py refuses a room that owes somebody, a played room spoilt at one point, and that it
names the match of a run that crashed or hung."""
import copy
import os
import stat
import sys
import tempfile
import textwrap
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


# Stands in for ludo-sim: the match with seed 105 crashes it, and the one with seed 207 never ends.
FAKE_SIM = textwrap.dedent("""\
    #!/usr/bin/env python3
    import sys, time
    arguments = dict(zip(sys.argv[1::2], sys.argv[2::2]))
    seeds = range(int(arguments["--seed"]), int(arguments["--seed"]) + int(arguments["--matches"]))
    if 207 in seeds:
        time.sleep(30)
    sys.exit(134 if 105 in seeds else 0)
    """)


class Jobs(unittest.TestCase):
    def setUp(self):
        folder = tempfile.TemporaryDirectory()
        self.addCleanup(folder.cleanup)
        self.binary = os.path.join(folder.name, "ludo-sim")
        with open(self.binary, "w") as file:
            file.write(FAKE_SIM)
        os.chmod(self.binary, stat.S_IRWXU)

    def test_a_crash_is_put_down_to_its_own_match(self):
        _, failed = soak_online.play(self.binary, ("online", 2, 1, 100, 10))
        self.assertEqual(list(failed), [105])
        self.assertIn("ended with 134", failed[105])

    def test_a_hang_is_put_down_to_its_own_match(self):
        soak_online.JOB_SECONDS, kept = 1, soak_online.JOB_SECONDS
        self.addCleanup(setattr, soak_online, "JOB_SECONDS", kept)
        _, failed = soak_online.play(self.binary, ("friends", 3, 2, 205, 3))
        self.assertEqual(list(failed), [207])
        self.assertIn("more than 1 s", failed[207])


if __name__ == "__main__":
    unittest.main()
