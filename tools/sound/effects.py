"""Pavira's sound effects, by name: short phrases played on instruments, or shapes for SoX's synthesiser."""

from dataclasses import dataclass

from score import Instrument as I

# An eighth lasts 50 ms.
TEMPO = 600


@dataclass(frozen=True)
class Played:
    """`peak` is in decibels below full scale: what is heard all day long is the softest."""

    lines: dict[I, str]
    seconds: float
    peak: int


@dataclass(frozen=True)
class Synthesised:
    """`pieces` are SoX effect chains, heard one after the other."""

    pieces: list[str]
    peak: int


EFFECTS = {
    "tap": Played({I.MARIMBA: "G5"}, 0.16, -11),
    "right": Played({I.MARIMBA: "C5:2 E5:2 G5:2 C6:6", I.CELESTA: "C6:2 E6:2 G6:2 C6+E6+C7:10"}, 1.3, -4),
    # A friendly "uh-oh", never a buzzer.
    "wrong": Played({I.MARIMBA: "G4:4 Eb4:8", I.CLARINET: "G3:3 r Eb3:6"}, 0.8, -7),
    "coin": Played({I.GLOCKENSPIEL: "A5:1.5 E6:6", I.CELESTA: "A5:1.5 E6:6"}, 0.7, -7),
    "pop": Synthesised(["synth 0.09 sine 320/1100 fade q 0.004 0.09 0.07"], -8),
    "grab": Synthesised(["synth 0.07 sine 260/520 fade q 0.006 0.07 0.05"], -12),
    "join": Played({I.WOODBLOCK: "C5:1.2 G5", I.KALIMBA: "r:1.2 G5:3"}, 0.4, -8),
    "snap": Played({I.WOODBLOCK: "G4", I.CELESTA: "r:0.6 C6+G6:4"}, 0.55, -6),
    "win": Played(
        {
            I.MARIMBA: "G4:2 C5:2 E5:2 G5:5 E5:2 F5:2 A5:2 B5:2 C6:12",
            I.CELESTA: "G5:2 C6:2 E6:2 G6:5 E6:2 F6:2 A6:2 B6:2 E6+G6+C7:20",
            I.HARP: "r:6 C3+G3+E4:7 F3+A3+C4:4 G3+B3+D4:2 C3+G3+C4+E4:20",
        },
        2.6,
        -3,
    ),
    "fill": Synthesised(
        [f"synth 0.07 sine {low}/{2 * low} fade q 0.008 0.07 0.05" for low in (260, 350, 470)],
        -10,
    ),
    "stamp": Synthesised(["synth 0.13 triangle 330/90 lowpass 1200 fade q 0.002 0.13 0.12"], -6),
    "shutter": Synthesised(
        [
            "synth 0.04 pinknoise bandpass 3200 1.2q fade t 0.001 0.04 0.038 pad 0 0.05",
            "synth 0.08 pinknoise bandpass 2000 1.2q fade t 0.001 0.08 0.078",
        ],
        -8,
    ),
}
