"""Pavira's music, by track name. The notation is described in score.py."""

from arrangement import Backing, Lead, Strain, Tune
from score import Instrument as I


def main_menu():
    """A sunny welcome on the marimba."""
    a = Strain(
        """E5:2 G5 E5 C5:2 D5 E5 | A4:2 C5 E5 A5:3 G5 | F5:2 A5 F5 C5:2 D5 E5 | D5:3 B4 G4:2 r:2 |
           E5:2 G5 E5 C5:2 D5 E5 | A5:2 G5 E5 C5:3 E5 | F5:2 A4:2 B4:2 D5:2   | C5:6 r:2""",
        "C | Am | F | G | C | Am | F G | C",
    )
    b = Strain(
        """A5:3 G5 F5:2 A5:2 | G5:3 F5 E5:2 G5:2   | F5 E5 D5 E5 F5:2 A5:2 | G5:4 D5:2 r:2 |
           A5:3 G5 F5:2 C6:2 | B5:2 G5:2 A5:2 E5:2 | F5:2 E5 D5 A4:2 D5:2  | B4:2 D5:2 G5:2 F5:2""",
        "F | C | Dm | G | F | Em Am | Dm | G7",
    )
    marimba, flute, bells = Lead(I.MARIMBA, 88), Lead(I.FLUTE, 66), Lead(I.CELESTA, 52, 1)
    return Tune(
        tempo=108,
        bar_length=8,
        form=[(a, [marimba]), (a, [marimba, bells]), (b, [flute]), (a, [marimba, flute])],
        backing=[
            Backing(I.NYLON_GUITAR, "r:2 x:2 r x x:2", 50, pan=-0.35),
            Backing(I.DOUBLE_BASS, "0:3 0 2:3 r", 68, "F1"),
        ],
        extras=[Backing(None, "r:2 MARACAS:2 r:2 MARACAS MARACAS", 34, pan=0.4)],
        last_chord="C",
    )


def home():
    """A cosy waltz for piano and music box."""
    a = Strain(
        """A4:2 C5:2 F5:2 | E5:4 C5:2 | D5:2 F5 D5 Bb4:2 | C5:4 A4:2 |
           Bb4:2 D5:2 G5:2 | F5:3 E5 F5 C5 | Bb4:2 G4:2 E5:2 | F5:6""",
        "F | Am | Bb | F | Gm | F | C7 | F",
    )
    b = Strain(
        """D5:2 F5:2 A5:2 | G5:3 F5 E5:2 | F5:2 D5:2 Bb4:2 | A4:4 C5:2 |
           D5:2 F5:2 Bb5:2 | A5:3 G5 F5:2 | G5:2 D5:2 F5:2 | E5:2 D5:2 C5:2""",
        "Dm | C | Bb | F | Bb | Dm | Gm7 | C",
    )
    piano, box, clarinet = Lead(I.PIANO, 70), Lead(I.MUSIC_BOX, 72), Lead(I.CLARINET, 58, -1)
    return Tune(
        tempo=104,
        bar_length=6,
        form=[(a, [piano]), (a, [box]), (b, [piano, clarinet]), (a, [piano, box])],
        backing=[
            Backing(I.NYLON_GUITAR, "r:2 x:2 x:2", 44, "F3", -0.3),
            Backing(I.DOUBLE_BASS, "0:5 r", 60, "F1"),
        ],
        extras=[Backing(I.SLOW_STRINGS, "x:6", 32, pan=0.3)],
        last_chord="F",
    )


def school():
    """A tiptoe march into the classroom."""
    a = Strain(
        """G4 r B4 r D5 E5 D5 r | G5 r D5 r B4:2 r:2 | C5 r E5 r G5 E5 C5 r | B4 C5 D5 B4 A4:2 r:2 |
           G4 r B4 r D5 E5 D5 r | G5 r F#5 G5 E5:2 r:2 | C5 E5 A5 G5 F#5 D5 E5 F#5 | G5:2 D5 B4 G4:2 r:2""",
        "G | G | C | G D | G | Em | Am D7 | G",
    )
    b = Strain(
        """E5:3 F#5 G5:2 E5:2 | D5:3 C5 B4:2 D5:2 | C5 B4 A4 B4 C5:2 E5:2 | D5:2 B4:2 G4:2 r:2 |
           E5:3 F#5 G5:2 E5:2 | D5:2 G5:2 B5:2 G5:2 | A5:2 E5:2 G5:2 C#5:2 | D5:2 C5:2 B4:2 A4:2""",
        "C | G | Am | G | C | G | A7 | D7",
    )
    clarinet, recorder, xylophone = Lead(I.CLARINET, 72), Lead(I.RECORDER, 66), Lead(I.XYLOPHONE, 62)
    return Tune(
        tempo=116,
        bar_length=8,
        form=[(a, [clarinet]), (a, [xylophone]), (b, [recorder]), (a, [clarinet, xylophone])],
        backing=[
            Backing(I.PIZZICATO, "r:2 x:2 r:2 x:2", 52, pan=0.35),
            Backing(I.BASSOON, "0 r:3 2 r:3", 62, "C2", -0.2),
        ],
        extras=[Backing(None, "r:2 SIDE_STICK:2 r:2 SIDE_STICK:2", 30, pan=-0.4)],
        last_chord="G",
    )


def youth_movement():
    """A song round the campfire, in six-eight."""
    a = Strain(
        """A4:2 D5 D5:2 E5 | F#5:2 A5 F#5:3 | G5:2 F#5 E5:2 D5 | E5:3 A4:3 |
           B4:2 D5 F#5:2 D5 | G5:2 A5 B5:3 | A5 F#5 D5 E5:2 C#5 | D5:5 r""",
        "D | D | G | A | Bm | G | D A | D",
    )
    b = Strain(
        """B5:3 G5:2 B5 | A5:3 F#5:2 A5 | G5 F#5 E5 B4:2 E5 | F#5 E5 D5 A4:3 |
           B5:3 G5:2 B5 | A5:2 F#5 D5:2 F#5 | E5:2 F#5 G5:2 B4 | C#5:2 E5 A5:3""",
        "G | D | Em | D | G | D | Em | A",
    )
    ocarina, accordion = Lead(I.OCARINA, 66), Lead(I.ACCORDION, 58, -1)
    return Tune(
        tempo=114,
        bar_length=6,
        form=[(a, [ocarina]), (a, [accordion]), (b, [ocarina]), (a, [ocarina, accordion]), (a, [ocarina])],
        backing=[
            Backing(I.STEEL_GUITAR, "x:2 x x:2 x", 46, "F#3", -0.3),
            Backing(I.DOUBLE_BASS, "0:3 2:3", 68, "F1"),
        ],
        extras=[Backing(None, "LOW_CONGA:3 TAMBOURINE:2 LOW_CONGA", 30, pan=0.4)],
        last_chord="D",
    )


def synagogue():
    """A warm wordless song for clarinet and harp."""
    a = Strain(
        """A4:2 D5 E5 F5:2 E5 D5 | G5:2 F5 E5 D5:2 Bb4:2 | A4:2 C#5 D5 E5:2 G5:2 | F5 E5 D5 E5 F5:2 A5:2 |
           Bb5:3 A5 G5:2 D5:2 | A5:3 G5 F5:2 D5:2 | E5 F5 G5 F5 E5:2 C#5:2 | D5:6 r:2""",
        "Dm | Gm | A7 | Dm | Gm | Dm | A7 | Dm",
    )
    b = Strain(
        """C5:2 F5 G5 A5:3 F5 | G5:2 E5 G5 C5:4 | D5:2 F5 G5 Bb5:2 A5 G5 | A5:6 r:2 |
           Bb5:2 A5 G5 D5:2 G5:2 | A5:2 G5 F5 D5:2 F5:2 | G5 F5 E5 D5 Bb4:2 D5:2 | C#5:2 Bb4:2 A4:3 r""",
        "F | C | Bb | F | Gm | Dm | Gm | A",
    )
    clarinet, flute = Lead(I.CLARINET, 72, -1), Lead(I.FLUTE, 62)
    return Tune(
        tempo=92,
        bar_length=8,
        form=[(a, [clarinet]), (b, [flute]), (a, [clarinet, flute])],
        backing=[
            Backing(I.HARP, "0 2 3 4 3 2 3 2", 54, "C3", -0.35),
            Backing(I.DOUBLE_BASS, "0:4 2:4", 58, "F1"),
        ],
        extras=[Backing(I.SLOW_STRINGS, "x:8", 34, "A3", 0.35)],
        last_chord="Dm",
    )


def quiz():
    """Sparse and even, to think over."""
    a = Strain(
        """E5:3 C#5 A4:4 | r:2 C#5 E5 F#5:4 | F#5:3 D5 A4:4 | r:2 B4 C#5 B4:4 |
           E5:3 C#5 A4:4 | r:2 C#5 E5 G#5:4 | F#5:3 E5 D5:2 B4:2 | B4:4 r:4""",
        "A | F#m7 | D | E | A | C#m7 | Bm7 | E",
    )
    b = Strain(
        """A5:4 F#5:2 E5:2 | E5:6 r:2 | D5:2 F#5:2 B4:4 | C#5:6 r:2 |
           A4:2 D5:2 F#5:4 | E5:2 G#5:2 C#5:4 | D5:3 C#5 B4:2 A4:2 | G#4:2 B4:2 r:4""",
        "D | C#m7 | Bm7 | F#m7 | D | C#m7 | Bm7 | E",
    )
    vibraphone, celesta = Lead(I.VIBRAPHONE, 66), Lead(I.CELESTA, 58)
    return Tune(
        tempo=88,
        bar_length=8,
        form=[(a, [vibraphone]), (b, [vibraphone]), (a, [celesta])],
        backing=[
            Backing(I.MARIMBA, "0 r 2 3 r 2 3 r", 52, "C#3", 0.3),
            Backing(I.ELECTRIC_PIANO, "x:8", 38, pan=-0.3),
            Backing(I.DOUBLE_BASS, "0:6 r:2", 54, "F1"),
        ],
        extras=[],
        last_chord=None,
    )


def stroll():
    """Hands in pockets, with a light swing."""
    a = Strain(
        """D5 F5 r G5 F5:2 D5:2 | Bb4 D5 r F5 D5:4 | Eb5 G5 r Bb5 G5:2 Eb5:2 | F5:2 C5 A4 F4:2 r:2 |
           D5 F5 r G5 F5:2 D5:2 | B4 D5 r G5 F5:4 | Eb5:2 C5 Bb4 A4:2 C5:2 | Bb4:4 r:4""",
        "Bb | Gm7 | Eb | F7 | Bb | G7 | Cm7 F7 | Bb",
    )
    b = Strain(
        """G5:3 G5 Bb5:2 G5:2 | F5:3 D5 Bb4:4 | Eb5:3 Eb5 G5:2 Eb5:2 | D5:6 r:2 |
           G5:3 G5 Bb5:2 G5:2 | F5:2 A5:2 G5:2 D5:2 | E5:2 G5 E5 C5:2 Bb4:2 | A4:2 C5:2 F5:2 r:2""",
        "Eb | Bb | Cm7 | Bb | Eb | Dm Gm | C7 | F7",
    )
    piano, vibraphone, clarinet = Lead(I.PIANO, 72), Lead(I.VIBRAPHONE, 76), Lead(I.CLARINET, 64, -1)
    return Tune(
        tempo=118,
        bar_length=8,
        form=[(a, [piano]), (a, [clarinet]), (b, [vibraphone]), (a, [piano, clarinet])],
        backing=[
            Backing(I.NYLON_GUITAR, "r:2 x r:3 x r", 50, "F3", 0.3),
            Backing(I.DOUBLE_BASS, "0:2 1:2 2:2 1:2", 66, "F1"),
        ],
        extras=[Backing(None, "r:2 PEDAL_HAT:2 r:2 PEDAL_HAT:2", 40, pan=-0.4)],
        last_chord="Bb",
        swing=0.3,
    )


def clouds():
    """A slow drift for celesta and harp."""
    a = Strain(
        """G5:4 Bb5:2 | F5:4 D5:2 | Eb5:2 G5:2 C6:2 | Bb5:6 |
           Ab5:3 G5 Eb5:2 | G5:3 F5 Eb5:2 | F5:2 C5:2 D5:2 | Eb5:6""",
        "Eb | Bb | Cm | Gm | Ab | Eb | Fm Fm Bb | Eb",
    )
    b = Strain(
        """C5:2 Eb5:2 Ab5:2 | G5:4 Eb5:2 | Ab4:2 C5:2 F5:2 | Eb5:4 G4:2 |
           C5 Eb5 Ab5:2 C6:2 | Bb5:3 G5 D5:2 | C5:2 F5:2 Ab5:2 | F5:6""",
        "Ab | Eb | Fm | Cm | Ab | Gm | Fm | Bb",
    )
    celesta, flute = Lead(I.CELESTA, 76), Lead(I.FLUTE, 58)
    return Tune(
        tempo=84,
        bar_length=6,
        form=[(a, [celesta]), (b, [flute]), (a, [celesta, flute])],
        backing=[
            Backing(I.HARP, "0 2 3 4 3 2", 54, "C3", 0.3),
            Backing(I.SLOW_STRINGS, "x:6", 30, pan=-0.3),
        ],
        extras=[Backing(I.DOUBLE_BASS, "0:6", 50, "F1")],
        last_chord="Eb",
    )


def butterflies():
    """A kalimba fluttering over a lilting bass."""
    a = Strain(
        """B4 E5 r G#5 r F#5 E5:2 | C#5 E5 r A5 r F#5 E5:2 | B4 E5 r G#5 r B5 G#5:2 | F#5:3 D#5 B4:2 r:2 |
           C#5 E5 r G#5 r F#5 E5:2 | A5 G#5 r F#5 r E5 C#5:2 | B4:2 E5 G#5 F#5:2 D#5:2 | E5:4 r:4""",
        "E | A | E | B | C#m | A | E B | E",
    )
    b = Strain(
        """A5:3 E5:3 C#5:2 | D#5:3 F#5:3 B5:2 | G#5:3 D#5:3 B4:2 | C#5:6 r:2 |
           A5:3 F#5:3 C#5:2 | B4:3 E5:3 G#5:2 | F#5 G#5 A5 F#5 E5:2 C#5:2 | D#5:3 F#5:3 r:2""",
        "A | B | G#m | C#m | F#m | E | F#m7 | B",
    )
    kalimba, flute, marimba = Lead(I.KALIMBA, 84), Lead(I.FLUTE, 62), Lead(I.MARIMBA, 66, -1)
    return Tune(
        tempo=112,
        bar_length=8,
        form=[(a, [kalimba]), (a, [kalimba, marimba]), (b, [flute]), (a, [kalimba, marimba])],
        backing=[
            Backing(I.ELECTRIC_PIANO, "x:3 x:3 x:2", 44, "G#3", -0.3),
            Backing(I.DOUBLE_BASS, "0:3 2:3 0:2", 64, "E1"),
        ],
        extras=[Backing(None, "LOW_CONGA:2 MARACAS LOW_CONGA r:2 MARACAS:2", 32, pan=0.4)],
        last_chord="E",
    )


TUNES = {
    "MenuPrincipal": main_menu(),
    "Maison": home(),
    "Ecole": school(),
    "Campora": youth_movement(),
    "Synagogue": synagogue(),
    "Quiz": quiz(),
    "Promenade": stroll(),
    "Nuages": clouds(),
    "Papillons": butterflies(),
}
