"""The background music: twelve easy-going bars that loop."""

from synth import hiss, keys, looped, marimba, mix

BEAT = 0.56
BAR = 4 * BEAT
SWING = 0.58  # The share of a beat that its first half takes.

# Name: (the bass's two notes, the chord's notes)
CHORDS = {
    "C": ("C3 G2", "G3 C4 E4"),
    "Dm": ("D3 A2", "A3 C4 F4"),
    "Em": ("E3 B2", "G3 B3 E4"),
    "F": ("F2 C3", "A3 C4 F4"),
    "G": ("G2 D3", "G3 B3 D4"),
    "Am": ("A2 E3", "A3 C4 E4"),
}

# A bar is a chord and eight half-beats of melody, where "." is a rest.
BARS = [
    ("C", "E5 . G5 E5 . C5 D5 E5"),
    ("Am", "C5 . A4 . . . A4 C5"),
    ("F", "F5 . A5 F5 . C5 D5 E5"),
    ("G", "D5 . . G4 . . C5 D5"),
    ("C", "E5 . G5 E5 . G5 C6 ."),
    ("Am", "A5 . E5 . . . E5 G5"),
    ("Dm", "F5 . D5 F5 . E5 D5 ."),
    ("G", "G5 . . . . G4 B4 D5"),
    ("F", "A5 . . G5 F5 . C5 ."),
    ("Em", "G5 . . E5 B4 . E5 ."),
    ("Dm", "F5 E5 D5 . A4 . C5 ."),
    ("G", "B4 . D5 . G4 . . ."),
]


def onset(half_beat):
    return BEAT * (half_beat // 2 + SWING * (half_beat % 2))


def bar(chord, melody):
    bass, harmony = (notes.split() for notes in CHORDS[chord])
    parts = [(onset(index), marimba(note), 0.8) for index, note in enumerate(melody.split()) if note != "."]
    parts += [(onset(index), keys(note, 1.5 * BEAT), 0.6) for index, note in zip((0, 4), bass)]
    parts += [(onset(index), keys(note, 0.8 * BEAT), 0.17) for index in (2, 5, 6) for note in harmony]
    parts += [(onset(index), hiss(0.05, 90), 0.03 if index % 2 else 0.05) for index in range(8)]
    return mix(parts)


def music():
    dry = mix((index * BAR, bar(chord, melody), 1) for index, (chord, melody) in enumerate(BARS))
    with_echo = mix([(0, dry, 1), (BEAT, dry, 0.12)])
    return looped(with_echo, len(BARS) * BAR)
