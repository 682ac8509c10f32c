#!/usr/bin/env python3
"""Plays faulty online and friends matches of every mix on all cores, and holds their traces to what a room owes.

Usage: soak_online.py LUDO-SIM [MATCHES] [--jobs N] [--seed S]

Each match is checked three ways: ludo-sim's own checks (caught errors, agreement, payments), every client that
reached a board ends, and the clients of one room name one winner and pay each fee and prize once.
"""
import argparse
import collections
import concurrent.futures
import json
import os
import random
import subprocess
import sys
import time

# Every mix that the game allows: online tables of two and four with one human or more, friends rooms of two to
# four with two humans or more.
MIXES = [("online", players, humans) for players in (2, 4) for humans in range(1, players + 1)] + [
    ("friends", players, humans) for players in (2, 3, 4) for humans in range(2, players + 1)]
MATCHES_A_JOB = 10
# Far longer than a job of faulty matches takes: one that runs this long has hung.
JOB_SECONDS = 600


def replay(binary, mode, players, humans, seed):
    return f"{binary} --mode {mode} --players {players} --humans {humans} --seed {seed} --matches 1 --faults"


def visits(lines):
    """Each client's visits to a board, from its "start" on, by match number."""
    found = collections.defaultdict(list)
    for line in lines:
        event = json.loads(line)
        visit = found[event["match"], event["client"]]
        if event["event"] == "start":
            visit.append([event])
        elif visit:
            visit[-1].append(event)
    return found


def check_room(visited):
    """What is wrong with the visits of one match, in words."""
    faults = []
    winners = collections.defaultdict(set)
    for (_, client), boards in visited.items():
        for events in boards:
            start, end = events[0], events[-1]
            if end["event"] != "end":
                faults.append(f"client {client} never ended its match in room {start.get('room')}")
                continue
            room, seat, fee = start.get("room"), start["seat"], start.get("fee", 0)
            if end["ranks"]:
                winners[room].add(end["ranks"][0])
            paid = end["coins"] - start["coins"]
            if seat not in end["ranks"] and paid != -fee:
                faults.append(f"client {client} left room {room} unplaced with {paid:+} coins, not {-fee:+}")
            if end["ranks"][:1] == [seat] and paid <= 0:
                faults.append(f"client {client} won room {room} and was paid {paid:+} coins")
            if paid < -fee:
                faults.append(f"client {client} paid more than its fee of {fee} in room {room}: {paid:+}")
    for room, named in winners.items():
        if len(named) > 1:
            faults.append(f"room {room} has two winners: {', '.join(sorted(named))}")
    return faults


def play(binary, job):
    mode, players, humans, seed, matches = job
    command = [binary, "--mode", mode, "--players", str(players), "--humans", str(humans), "--seed", str(seed),
               "--matches", str(matches), "--faults", "--trace"]
    try:
        result = subprocess.run(command, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True,
                                timeout=JOB_SECONDS)
    except subprocess.TimeoutExpired:
        result = None
    if result is None or result.returncode not in (0, 1):
        # A crash or a hang says nothing of which match it was, and leaves the later ones unplayed: each is
        # played alone.
        if matches > 1:
            failed = {}
            for match in range(matches):
                failed.update(play(binary, (mode, players, humans, seed + match, 1))[1])
            return job, failed
        if result is None:
            return job, {seed: f"ludo-sim ran for more than {JOB_SECONDS} s"}
        return job, {seed: f"ludo-sim ended with {result.returncode}: {result.stderr.strip()[-300:]}"}

    failed = {}
    for line in result.stderr.splitlines():
        if line.startswith("ludo-sim: seed "):
            failing_seed, _, why = line.removeprefix("ludo-sim: seed ").partition(": ")
            failed[int(failing_seed)] = why
    by_match = collections.defaultdict(dict)
    try:
        for key, boards in visits(l for l in result.stdout.splitlines() if l.startswith("{")).items():
            by_match[key[0]][key] = boards
    except json.JSONDecodeError as error:
        failed.setdefault(seed, f"a trace line is not JSON: {error}")
    for match, visited in by_match.items():
        if faults := check_room(visited):
            failed.setdefault(seed + match, "; ".join(faults))
    if result.returncode == 1 and not failed:
        failed[seed] = f"ludo-sim ended with 1: {result.stderr.strip()[-300:]}"
    return job, failed


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("binary")
    parser.add_argument("matches", nargs="?", type=int, default=1200)
    parser.add_argument("--jobs", type=int, default=os.cpu_count())
    parser.add_argument("--seed", type=int, default=random.randrange(1, 2**40))
    arguments = parser.parse_args()

    jobs, seed = [], arguments.seed
    each = -(-arguments.matches // len(MIXES))
    for mode, players, humans in MIXES:
        for first in range(0, each, MATCHES_A_JOB):
            count = min(MATCHES_A_JOB, each - first)
            jobs.append((mode, players, humans, seed, count))
            seed += count
    total = sum(job[-1] for job in jobs)
    print(f"{total} matches of {len(MIXES)} mixes on {arguments.jobs} cores, seeds {arguments.seed} to {seed - 1}",
          flush=True)

    started, done, failures = time.monotonic(), 0, []
    with concurrent.futures.ThreadPoolExecutor(arguments.jobs) as pool:
        for future in concurrent.futures.as_completed([pool.submit(play, arguments.binary, job) for job in jobs]):
            job, failed = future.result()
            done += job[-1]
            failures += [(job[:3], failing_seed, why) for failing_seed, why in failed.items()]
            minutes = (time.monotonic() - started) / 60
            print(f"\r{done} of {total} matches, {len(failures)} failed, {minutes:.1f} min", end="", flush=True)
    print()
    for (mode, players, humans), failing_seed, why in sorted(failures):
        print(f"seed {failing_seed} ({mode}, {players} players, {humans} humans): {why}")
        print(f"  {replay(arguments.binary, mode, players, humans, failing_seed)}")
    print(f"{total - len(failures)} passed, {len(failures)} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
