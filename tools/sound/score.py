"""A small notation for tunes, and its translation to a MIDI file.

Time is counted in eighth notes. A melody is written bar by bar:

    E5:2 G5 r C5+E5:4 | ...

that is a pitch (or several joined by "+", or "r" for a rest) and, after a colon, a length other than 1.
Chords are written "C | Am | F G7": the chords of one bar share it equally.
"""

import random
import re
import struct
from dataclasses import dataclass, field
from enum import IntEnum

TICKS_PER_EIGHTH = 240
DRUM_CHANNEL = 9

STEPS = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
ACCIDENTALS = {"": 0, "#": 1, "b": -1}
CHORD_SHAPES = {
    "": (0, 4, 7),
    "m": (0, 3, 7),
    "7": (0, 4, 7, 10),
    "m7": (0, 3, 7, 10),
    "maj7": (0, 4, 7, 11),
}


class Instrument(IntEnum):
    """General MIDI programs."""

    PIANO = 0
    ELECTRIC_PIANO = 4
    CELESTA = 8
    GLOCKENSPIEL = 9
    MUSIC_BOX = 10
    VIBRAPHONE = 11
    MARIMBA = 12
    XYLOPHONE = 13
    ACCORDION = 21
    NYLON_GUITAR = 24
    STEEL_GUITAR = 25
    DOUBLE_BASS = 32
    PIZZICATO = 45
    HARP = 46
    SLOW_STRINGS = 49
    BASSOON = 70
    CLARINET = 71
    FLUTE = 73
    RECORDER = 74
    OCARINA = 79
    KALIMBA = 108
    WOODBLOCK = 115
    TOM = 117


class Drum(IntEnum):
    """General MIDI percussion keys."""

    SIDE_STICK = 37
    PEDAL_HAT = 44
    TAMBOURINE = 54
    LOW_CONGA = 64
    MARACAS = 70
    WOODBLOCK = 77
    TRIANGLE = 81


@dataclass(frozen=True)
class Note:
    start: float
    length: float
    key: int
    velocity: int


@dataclass
class Voice:
    """What one instrument plays; no instrument means the drum kit. Pan runs from -1 (left) to 1."""

    instrument: Instrument | None
    pan: float = 0
    notes: list[Note] = field(default_factory=list)


@dataclass(frozen=True)
class Chord:
    root: int
    shape: tuple[int, ...]

    @staticmethod
    def named(name):
        step, accidental, kind = re.fullmatch(r"([A-G])([#b]?)(.*)", name).groups()
        return Chord(STEPS[step] + ACCIDENTALS[accidental], CHORD_SHAPES[kind])

    def voicing(self, lowest):
        """The chord's tones within the octave above `lowest`, so that one chord leads smoothly to the next."""
        return sorted(lowest + (self.root + tone - lowest) % 12 for tone in self.shape)

    def degree(self, position, lowest):
        """Tone number `position` of the triad spread upwards from the first root at or above `lowest`."""
        octave, tone = divmod(position, 3)
        return lowest + (self.root - lowest) % 12 + self.shape[tone] + 12 * octave


def key_of(pitch):
    step, accidental, octave = re.fullmatch(r"([A-G])([#b]?)(\d)", pitch).groups()
    return 12 * (int(octave) + 1) + STEPS[step] + ACCIDENTALS[accidental]


def read_line(text, bar_length=None):
    """Yields (start, length, symbols) for everything but the rests, and checks that each bar is full."""
    time = 0
    for bar in text.split("|"):
        bar_start = time
        for word in bar.split():
            symbols, _, length = word.partition(":")
            length = float(length or 1)
            if symbols != "r":
                yield time, length, symbols.split("+")
            time += length
        if bar_length and time - bar_start != bar_length:
            raise ValueError(f"the bar '{bar.strip()}' does not last {bar_length} eighths")


def read_melody(text, velocity, bar_length=None, start=0, transpose=0):
    return [
        Note(start + time, length, key_of(pitch) + transpose, velocity)
        for time, length, pitches in read_line(text, bar_length)
        for pitch in pitches
    ]


def read_chords(text):
    return [[Chord.named(name) for name in bar.split()] for bar in text.split("|")]


def humanised(note, bar_length, swing, chance: random.Random):
    """The note as a player would give it: first beats stressed, off-beats delayed by `swing`, never quite exact."""

    def swung(time):
        return time + swing * (time % 2 == 1)

    start = swung(note.start)
    length = (swung(note.start + note.length) - start) * 0.94
    stress = 6 if note.start % bar_length == 0 else -4 * (note.start % 2 == 1)
    return Note(start + chance.uniform(0, 0.03), length, note.key, note.velocity + stress + chance.randint(-3, 3))


def _variable_length(number):
    data = [number & 0x7F]
    while number := number >> 7:
        data.insert(0, 0x80 | number & 0x7F)
    return bytes(data)


def midi_file(voices, tempo, reverb, end):
    """A standard MIDI file at `tempo` quarter notes a minute that lasts `end` eighths."""
    events = [(0, b"\xff\x51\x03" + round(60e6 / tempo).to_bytes(3, "big"))]
    channels = (channel for channel in range(16) if channel != DRUM_CHANNEL)
    for voice in voices:
        channel = DRUM_CHANNEL if voice.instrument is None else next(channels)
        events.append((0, bytes([0xC0 | channel, voice.instrument or 0])))
        events.append((0, bytes([0xB0 | channel, 10, round(64 + 63 * voice.pan)])))
        events.append((0, bytes([0xB0 | channel, 91, reverb])))
        for note in sorted(voice.notes, key=lambda note: note.start):
            press, release = (round(time * TICKS_PER_EIGHTH) for time in (note.start, note.start + note.length))
            events.append((press, bytes([0x90 | channel, note.key, note.velocity])))
            events.append((release, bytes([0x80 | channel, note.key, 0])))
    events.append((round(end * TICKS_PER_EIGHTH), b"\xff\x2f\x00"))

    track, now = b"", 0
    for tick, message in sorted(events, key=lambda event: event[0]):
        track += _variable_length(tick - now) + message
        now = tick
    header = b"MThd" + struct.pack(">IHHH", 6, 0, 1, 2 * TICKS_PER_EIGHTH)
    return header + b"MTrk" + struct.pack(">I", len(track)) + track
