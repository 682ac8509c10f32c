"""Instruments and mixing. A sound is a list of samples; times are in seconds and pitches in hertz."""

import random
from functools import cache
from math import exp, sin, tau

RATE = 22050
SCALE = "C C# D D# E F F# G G# A A# B".split()


def pitch(note):
    """The frequency of a note such as "F#4"."""
    return 440 * 2 ** (int(note[-1]) - 4 + (SCALE.index(note[:-1]) - 9) / 12)


def times(length):
    return [index / RATE for index in range(round(length * RATE))]


def faded(samples, attack=0.002, release=0.02):
    """Ramps both ends to silence, so that a sound neither starts nor stops with a pop."""
    rise, fall, last = attack * RATE, release * RATE, len(samples) - 1
    return [sample * min(1, index / rise, (last - index) / fall) for index, sample in enumerate(samples)]


def tone(frequency, length, partials):
    """Sums decaying sines, each given as (multiple of the frequency, level, decay rate)."""
    audible = [(tau * frequency * ratio, level, decay) for ratio, level, decay in partials
               if frequency * ratio < RATE / 2]
    return [sum(level * exp(-decay * t) * sin(speed * t) for speed, level, decay in audible) for t in times(length)]


@cache
def marimba(note, length=0.55):
    return faded(tone(pitch(note), length, [(1, 1, 7), (2, 0.12, 12), (4, 0.25, 30)]), release=0.06)


@cache
def bell(note, length=0.6):
    return faded(tone(pitch(note), length, [(1, 1, 6), (2, 0.3, 9), (3.01, 0.12, 14), (4.2, 0.06, 24)]), release=0.1)


@cache
def keys(note, length):
    return faded(tone(pitch(note), length, [(1, 1, 3), (2, 0.35, 5), (3, 0.12, 8)]), 0.008, 0.09)


@cache
def horn(note, length):
    partials = [(harmonic, harmonic**-1.3, 0.8 + 0.4 * harmonic) for harmonic in range(1, 7)]
    return faded(tone(pitch(note), length, partials), 0.018, length / 3)


def glide(start, end, length, decay):
    """A sine that slides from one pitch to another."""
    slope = (end - start) / (2 * length)
    return faded([exp(-decay * t) * sin(tau * (start + slope * t) * t) for t in times(length)])


@cache
def hiss(length, decay):
    noise = random.Random(6)
    return faded([exp(-decay * t) * (2 * noise.random() - 1) for t in times(length)], 0.001, 0.005)


def knock(frequency):
    """Something small and hard that hits wood."""
    body = faded(tone(frequency, 0.06, [(1, 1, 85), (1.58, 0.6, 130), (2.7, 0.35, 200)]), 0.0004, 0.01)
    return mix([(0, body, 1), (0, hiss(0.02, 300), 0.5)])


def mix(parts):
    """Adds up sounds, each given as (start, samples, gain)."""
    track = []
    for start, samples, gain in parts:
        first = round(start * RATE)
        end = first + len(samples)
        track += [0] * (end - len(track))
        track[first:end] = [old + gain * new for old, new in zip(track[first:end], samples)]
    return track


def run(instrument, notes, interval):
    """Plays space-separated notes one after another."""
    return mix((index * interval, instrument(note), 1) for index, note in enumerate(notes.split()))


def looped(samples, length):
    """Folds what rings on after `length` back over the start, so that the loop has no seam."""
    count = round(length * RATE)
    return mix([(0, [0] * count, 1), (0, samples[:count], 1), (0, samples[count:], 1)])


def normalised(samples, peak):
    gain = peak / max(map(abs, samples))
    return [gain * sample for sample in samples]
