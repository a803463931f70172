#!/usr/bin/env python3
"""Renders the sounds and the films of the demo quizzes, and the films' first pictures, into demo/storage.

The results are kept in the repository, so this only needs to run when one of them changes. It needs the packages
espeak-ng, ffmpeg, fluidsynth and musescore-general-soundfont-small.
"""

import math
import sys
import tempfile
from pathlib import Path

ROOT = Path(__file__).resolve().parents[1]
sys.path.insert(0, str(ROOT / "tools" / "sound"))

from render import perform, run  # noqa: E402
from score import Voice, read_melody  # noqa: E402

STORAGE = ROOT / "demo" / "storage"
FRAMES_PER_SECOND = 20
FILM_SECONDS = 4

TUNE = "C5 D5 E5 C5 G5:2 G5:2 | E5 F5 E5 D5 C5:4"
# Each with its General MIDI program.
PLAYED = {
    "piano": (0, TUNE),
    "violon": (40, TUNE),
    "trompette": (56, TUNE),
    "flute": (73, TUNE),
    "tambour": (117, "C4 C4 G3:2 C4 C4 G3:2 | C4 G3 C4 G3 C3:4"),
    "oiseau": (123, "C5:4 E5:4 | C5:8"),
    "vagues": (122, "C4:8 | C4:8"),
    "chofar": (60, "C4 G4:5 r:2 | G4 r G4 r G4:4"),
}
SPOKEN = {
    "Audio/ferme/audio": ("fr", "Bienvenue à la ferme ! Connais-tu bien les animaux ?"),
    "Audio/animaux/audio": ("fr", "Les animaux"),
    "Audio/nombres/audio": ("fr", "Nombres et formes"),
    "Audio/bravo/audio": ("fr", "Bravo !"),
    "Audio/colours/audio": ("en", "Colours"),
    "QuestionStatement/meuh/audio-file": ("fr", "Quel animal fait meuh ?"),
    "QuestionStatement/ballons/audio-file": ("fr", "Combien y a-t-il de ballons ?"),
    "QuestionStatement/yellow/audio-file": ("en", "Which one is yellow?"),
}


def circle(x, y, radius, colour):
    return f'<circle cx="{x:.1f}" cy="{y:.1f}" r="{radius}" fill="{colour}"/>'


def cloud(x, y, colour):
    return "".join(circle(x + dx, y + dy, r, colour) for dx, dy, r in [(-62, 8, 38), (-12, -14, 54), (46, 4, 44)])


def landscape(sky, behind, before="", ground="#5CC974"):
    hill = f'<path d="M0 290Q160 250 320 285T640 275V360H0z" fill="{ground}"/>'
    return f'<rect width="640" height="360" fill="{sky}"/>{behind}{hill}{before}'


def falling(time, speed):
    """Where each of 36 drops or flakes is. They are back at their start when the film ends."""
    return [(90 + i * 97 % 470, 110 + (i * 53 + time * speed * 200) % 200) for i in range(36)]


def sun(time):
    rays = "".join(f'<rect x="313" y="30" width="14" height="36" rx="7" fill="#FFC93C" '
                   f'transform="rotate({ray * 30 + time * 90:.1f} 320 150)"/>' for ray in range(12))
    return landscape("#8ED8FF", rays + circle(320, 150, 68, "#FFC93C"))


def rain(time):
    drops = "".join(f'<rect x="{x}" y="{y:.1f}" width="7" height="22" rx="3.5" fill="#1B6FD1"/>'
                    for x, y in falling(time, 4))
    return landscape("#C3CDE6", drops, cloud(190, 80, "#7E88AD") + cloud(450, 80, "#7E88AD"))


def snow(time):
    flakes = "".join(circle(x + 12 * math.sin(y / 25), y, 8, "#FFFFFF") for x, y in falling(time, 1))
    return landscape("#8FB3E8", flakes, cloud(190, 80, "#E4EBFA") + cloud(450, 80, "#E4EBFA"), "#FFFFFF")


def ball(time):
    height = 190 * abs(math.sin(time * 3 * math.pi + math.pi / 2))
    return landscape("#8ED8FF", cloud(500, 80, "#FFFFFF"), circle(90 + 460 * time, 280 - height, 34, "#D1343B"))


FILMS = {"soleil": sun, "pluie": rain, "neige": snow, "balle": ball}


def target(path):
    file = STORAGE / path
    file.parent.mkdir(parents=True, exist_ok=True)
    return file


def encode_sound(wave, path):
    run("ffmpeg", "-y", "-i", wave, "-af", "loudnorm=I=-18", "-ac", 1, "-ar", 22050, "-b:a", "40k", "-bitexact",
        target(path + ".mp3"))


def film_frame(draw, time):
    return f'<svg xmlns="http://www.w3.org/2000/svg" width="640" height="360">{draw(time)}</svg>'


def render_film(name, draw, work):
    frames = FRAMES_PER_SECOND * FILM_SECONDS
    for frame in range(frames):
        (work / f"{frame}.svg").write_text(film_frame(draw, frame / frames))
    # The picture that the local video server gives for a link to the film.
    target(f"Videos/{name}/thumbnail.svg").write_text(film_frame(draw, 0) + "\n")
    run("ffmpeg", "-y", "-framerate", FRAMES_PER_SECOND, "-i", work / "%d.svg", "-pix_fmt", "yuv420p", "-crf", 30,
        "-movflags", "+faststart", "-bitexact", target(f"Videos/{name}/video.mp4"))


def main(work):
    for name, (program, melody) in PLAYED.items():
        wave = perform([Voice(program, notes=read_melody(melody, 100))], tempo=150, reverb=20, seconds=4, work=work)
        encode_sound(wave, f"Audio/{name}/audio")
        if name in ("violon", "vagues", "chofar"):
            encode_sound(wave, f"QuestionStatement/{name}/audio-file")
    for path, (language, words) in SPOKEN.items():
        run("espeak-ng", "-v", language + "+f3", "-s", 135, "-w", work / "speech.wav", words)
        encode_sound(work / "speech.wav", path)
    for name, draw in FILMS.items():
        render_film(name, draw, work)


if __name__ == "__main__":
    with tempfile.TemporaryDirectory() as folder:
        main(Path(folder))
