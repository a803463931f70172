#!/usr/bin/env python3
"""Renders the spoken steps of the children's tutorials into resources/voices/<language>/<tutorial>_<step>.ogg.

    tools/tutorial-voices.py

Each clip says the step's text from the French or English table, so this only needs to run when one of those
texts changes; the clips are kept in the repository. Hebrew has no voice: the synthesiser's Hebrew is not fit
for children. It needs the packages espeak-ng, sox, vorbis-tools and ffmpeg.
"""

import json
import re
import sys
import tempfile
from pathlib import Path

ROOT = Path(__file__).resolve().parents[1]
sys.path.insert(0, str(ROOT / "tools" / "sound"))

from render import loudness, run, sox  # noqa: E402

VOICES = ROOT / "resources" / "voices"
TUTORIALS = ("main_menu", "house", "quiz_mode")
# A warm, slowish voice, a little higher than the default, that leaves the child time to follow.
SYNTHESIS = {"fr": ["-v", "fr+f3", "-s", 135, "-p", 58, "-g", 4],
             "en": ["-v", "en-gb+f3", "-s", 135, "-p", 58, "-g", 4]}
# Quieter than the effects, near the music's level, since the music is silenced while a step speaks.
LOUDNESS_LUFS = -19
RATE = 22050


def spoken(text):
    """The text as it should be said: a code to type, such as PKD798, is spelt out sign by sign."""
    text = re.sub(r"\b(?=[A-Z0-9]*\d)(?=[A-Z0-9]*[A-Z])[A-Z0-9]{4,}\b", lambda code: ", ".join(code[0]) + ",", text)
    return re.sub(r"\s*[«»“”]\s*", " ", text).strip()


def steps(language):
    """The tutorials' step texts of one table, by clip name."""
    table = json.loads((ROOT / "resources" / "text" / f"{language}.json").read_text())
    pattern = re.compile(rf"tuto_({'|'.join(TUTORIALS)})_(\d+)")
    return {f"{match[1]}_{match[2]}": entry["value"]
            for entries in table.values() for entry in entries if (match := pattern.fullmatch(entry["key"]))}


def render(language, name, text, work):
    speech = work / "speech.wav"
    run("espeak-ng", *SYNTHESIS[language], "-w", speech, spoken(text))
    # The synthesiser's silences trimmed, its hard edges softened, and a breath left at each end.
    trimmed = sox(speech, work / "trimmed.wav",
                  f"channels 1 rate {RATE} silence 1 0.02 0.5% reverse silence 1 0.02 0.5% reverse")
    shaped = sox(trimmed, work / "shaped.wav", "fade t 0.02 -0 0.08 pad 0.1 0.25 bass -2 treble -3")
    levelled = sox(shaped, work / "levelled.wav", f"gain {LOUDNESS_LUFS - loudness(shaped)}")
    target = VOICES / language / f"{name}.ogg"
    target.parent.mkdir(parents=True, exist_ok=True)
    run("oggenc", "--quality", 0, "--serial", 1, "--output", target, levelled)
    return target


def main():
    for language in SYNTHESIS:
        texts = steps(language)
        kept = set()
        with tempfile.TemporaryDirectory() as work:
            for name, text in sorted(texts.items()):
                kept.add(render(language, name, text, Path(work)))
        for stale in set((VOICES / language).glob("*.ogg")) - kept:
            stale.unlink()
        print(language, len(kept))


if __name__ == "__main__":
    main()
