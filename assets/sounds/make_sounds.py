"""Synthesises the game's sounds as 16-bit mono WAV files.

Usage: make_sounds.py OUTPUT_FOLDER | --list
"""

import sys
import wave
from array import array
from pathlib import Path

import effects
import tune
from synth import RATE, normalised

# Name: (what makes it, its peak level)
SOUNDS = {
    "click": (effects.click, 0.4),
    "dice": (effects.dice, 0.8),
    "step": (effects.step, 0.45),
    "safe": (effects.safe, 0.5),
    "home": (effects.home, 0.65),
    "capture": (effects.capture, 0.75),
    "win": (effects.win, 0.8),
    "lose": (effects.lose, 0.5),
    "spin": (effects.spin, 0.55),
    "tick": (effects.tick, 0.45),
    "coins": (effects.coins, 0.5),
    "message": (effects.message, 0.45),
    "gift": (effects.gift, 0.55),
    "found": (effects.found, 0.6),
    "timer": (effects.timer, 0.45),
    "music": (tune.music, 0.3),
}


def write(path, samples):
    with wave.open(str(path), "wb") as file:
        file.setparams((1, 2, RATE, 0, "NONE", ""))
        file.writeframes(array("h", (round(32767 * sample) for sample in samples)).tobytes())


if __name__ == "__main__":
    if sys.argv[1] == "--list":
        print(";".join(SOUNDS))
    else:
        folder = Path(sys.argv[1])
        folder.mkdir(parents=True, exist_ok=True)
        for name, (make, peak) in SOUNDS.items():
            write(folder / f"{name}.wav", normalised(make(), peak))
