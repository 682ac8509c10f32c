"""The short sounds. The tuned ones keep to the music's key, C major, apart from the sad slide of a loss."""

from synth import bell, glide, hiss, horn, knock, marimba, mix, pitch, run


def click():
    return mix([(0, glide(900, 520, 0.07, 55), 1), (0, knock(1900), 0.2)])


def dice():
    bounces = [(0, 1500, 0.6), (0.035, 1900, 0.5), (0.07, 1300, 0.8), (0.1, 2100, 0.5), (0.14, 1600, 0.7),
               (0.2, 950, 1), (0.275, 1150, 0.75), (0.325, 1050, 0.5), (0.355, 1250, 0.3)]
    return mix((start, knock(frequency), gain) for start, frequency, gain in bounces)


def step():
    return mix([(0, glide(440, 880, 0.1, 38), 1), (0, knock(800), 0.3)])


def safe():
    return run(bell, "G5 C6 G6", 0.07)


def home():
    return mix([(0, run(marimba, "C5 E5 G5 C6", 0.08), 1), (0.32, run(bell, "E6 G6 C7", 0.05), 0.6)])


def capture():
    return mix([(0, glide(260, 60, 0.2, 14), 1), (0, hiss(0.12, 40), 0.5), (0, knock(620), 0.7),
                (0.08, glide(1300, 220, 0.45, 3.5), 0.5)])


def win():
    fanfare = [(0, "E4 G4", 0.13), (0.14, "G4 C5", 0.13), (0.28, "C5 E5", 0.13), (0.42, "C4 E5 G5", 0.36),
               (0.84, "F4 C5 A5", 0.19), (1.05, "G4 D5 B5", 0.19), (1.26, "C3 G4 E5 C6", 1.1)]
    horns = [(start, horn(note, length), 1) for start, chord, length in fanfare for note in chord.split()]
    return mix(horns + [(1.3, run(bell, "C6 E6 G6 C7 G6 C7 E7", 0.09), 0.6)])


def lose():
    phrase = [(0, "G4", 0.28), (0.3, "F#4", 0.28), (0.6, "F4", 0.28), (0.9, "E4", 0.85), (0.9, "A3", 0.85)]
    return mix((start, horn(note, length), 1) for start, note, length in phrase)


def tick():
    return knock(1400)


def spin():
    """A knock for each peg of the wheel's six-second turn, which is heard from 0.5 s on at a changing pitch."""
    pegs, steps = 52, 3000
    starts, passed = [], 0
    for step in range(steps):
        t = step / steps
        peg = int(pegs * t**3 * (t * (6 * t - 15) + 10) + 0.5)
        time = 6 * t
        if peg > passed and time > 0.5:
            starts.append(0.8 * (min(time, 1) - 0.5) + min(max(time - 1, 0), 4) + 0.7 * max(time - 5, 0))
        passed = peg
    return mix((start, knock(1600 - 80 * start + 90 * (peg % 2)), 1) for peg, start in enumerate(starts))


def coins():
    return run(lambda note: bell(note, 0.3), "B6 E7 G6 D7 A6 E7 C7 G7", 0.06)


def message():
    return mix([(0, glide(600, pitch("A5"), 0.08, 25), 0.8), (0.08, marimba("E6", 0.3), 1)])


def gift():
    return mix([(0, glide(250, 900, 0.1, 15), 1), (0.1, run(bell, "C6 D6 E6 G6 A6 C7", 0.05), 0.6)])


def found():
    return mix([(0, run(marimba, "G4 C5 E5", 0.1), 1), (0.3, bell("G5"), 0.8), (0.3, bell("C6"), 0.6)])


def timer():
    return mix([(0, marimba("A5", 0.16), 1), (0, knock(1760), 0.3)])
