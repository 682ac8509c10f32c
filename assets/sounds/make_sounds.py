"""Synthesises the game's sounds as 16-bit mono WAV files.

Usage: make_sounds.py OUTPUT_FOLDER | --list
"""

import math
import sys
import wave
from array import array
from pathlib import Path

RATE = 22050


def click():
    times = (index / RATE for index in range(int(0.08 * RATE)))
    return [0.5 * math.exp(-60 * t) * math.sin(2 * math.pi * (900 - 2500 * t) * t) for t in times]


SOUNDS = {"click": click}


def write(path, samples):
    with wave.open(str(path), "wb") as file:
        file.setparams((1, 2, RATE, 0, "NONE", ""))
        file.writeframes(array("h", (int(32767 * max(-1, min(1, sample))) for sample in samples)).tobytes())


if __name__ == "__main__":
    if sys.argv[1] == "--list":
        print(";".join(SOUNDS))
    else:
        folder = Path(sys.argv[1])
        folder.mkdir(parents=True, exist_ok=True)
        for name, make in SOUNDS.items():
            write(folder / f"{name}.wav", make())
