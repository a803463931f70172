"""Turns a tune's melodies and chords into the notes of a small band."""

import random
from collections import defaultdict
from dataclasses import dataclass

from score import Chord, Drum, Instrument, Note, Voice, humanised, key_of, read_chords, read_line, read_melody

STRUM_SPREAD = 0.035


@dataclass(frozen=True)
class Strain:
    """A passage of melody with its chords."""

    melody: str
    chords: str


@dataclass(frozen=True)
class Lead:
    instrument: Instrument
    velocity: int = 76
    octave: int = 0


@dataclass(frozen=True)
class Backing:
    """A one-bar figure repeated over the chords, no lower than the pitch `lowest`.

    In the figure, "x" is the whole chord, a number is one tone of the spread chord (0 the root, 1 the third,
    2 the fifth, 3 the octave...) and a name such as MARACAS is a drum.
    """

    instrument: Instrument | None
    figure: str
    velocity: int
    lowest: str = "G3"
    pan: float = 0

    def keys(self, symbol, chord: Chord):
        if self.instrument is None:
            return [Drum[symbol]]
        if symbol == "x":
            return chord.voicing(key_of(self.lowest))
        return [chord.degree(int(symbol), key_of(self.lowest))]

    def bar(self, chords, start, bar_length):
        chord_length = bar_length / len(chords)
        for time, length, symbols in read_line(self.figure, bar_length):
            for position, chord in enumerate(chords):
                # A note held across a change of chord is struck again on the new one.
                begin = max(time, position * chord_length)
                end = min(time + length, (position + 1) * chord_length)
                if begin >= end:
                    continue
                # Each new chord is announced by its root.
                played = ["0"] if position and begin == position * chord_length and symbols[0].isdigit() else symbols
                keys = [key for symbol in played for key in self.keys(symbol, chord)]
                for order, key in enumerate(keys):
                    delay = order * STRUM_SPREAD
                    yield Note(start + begin + delay, end - begin - delay, key, self.velocity)


@dataclass(frozen=True)
class Tune:
    """`form` lists each strain with the leads that play it, and `extras` join from its second entry on.

    A tune with a `last_chord` ends on it; one without runs round as a loop.
    """

    tempo: int
    bar_length: int
    form: list[tuple[Strain, list[Lead]]]
    backing: list[Backing]
    extras: list[Backing]
    last_chord: str | None
    swing: float = 0


def arrange(tune: Tune):
    """Returns the voices and their length in eighths."""
    parts = defaultdict(list)
    time = 0
    for entry, (strain, leads) in enumerate(tune.form):
        bars = read_chords(strain.chords)
        if len(bars) != len(strain.melody.split("|")):
            raise ValueError(f"the chords '{strain.chords}' do not fit their melody")
        for lead in leads:
            parts[lead.instrument, 0] += read_melody(
                strain.melody, lead.velocity, tune.bar_length, time, 12 * lead.octave
            )
        for chords in bars:
            for backing in tune.backing + (tune.extras if entry else []):
                parts[backing.instrument, backing.pan] += backing.bar(chords, time, tune.bar_length)
            time += tune.bar_length

    if tune.last_chord:
        for backing in tune.backing:
            is_bass = key_of(backing.lowest) < key_of("C3")
            held = f"{'0' if is_bass else 'x'}:{tune.bar_length}"
            ending = Backing(backing.instrument, held, backing.velocity, backing.lowest)
            parts[backing.instrument, backing.pan] += ending.bar([Chord.named(tune.last_chord)], time, tune.bar_length)
        time += tune.bar_length

    chance = random.Random(tune.tempo)
    voices = [
        Voice(instrument, pan, [humanised(note, tune.bar_length, tune.swing, chance) for note in notes])
        for (instrument, pan), notes in parts.items()
    ]
    return voices, time
