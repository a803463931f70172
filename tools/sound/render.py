#!/usr/bin/env python3
"""Renders the music into resources/Music and the effects into resources/sounds.

    tools/sound/render.py [NAME...]

The results are kept in the repository, so this only needs to run when a tune or an effect changes. It needs the
packages fluidsynth, musescore-general-soundfont-small, sox, vorbis-tools and ffmpeg.
"""

import re
import subprocess
import sys
import tempfile
from pathlib import Path

import effects
from arrangement import arrange
from score import Voice, midi_file, read_melody
from tunes import TUNES

RESOURCES = Path(__file__).resolve().parents[2] / "resources"
SOUND_FONT = "/usr/share/sounds/sf3/MuseScore_General_Lite.sf3"
RATE = 44100
MUSIC_LOUDNESS_LUFS = -22
RING_SECONDS = 2
# The music manager moves on to the next track one second before the end, so that second is left silent.
SILENT_END_SECONDS = 1


def run(*command):
    return subprocess.run([str(word) for word in command], check=True, capture_output=True, text=True).stderr


def sox(source, target, chain):
    run("sox", "-R", source, target, *chain.split())
    return target


def perform(voices, tempo, reverb, seconds, work):
    midi, wave = work / "score.mid", work / "performance.wav"
    midi.write_bytes(midi_file(voices, tempo, reverb, end=seconds * tempo / 30))
    room = ["-o", "synth.reverb.room-size=0.55", "-o", "synth.reverb.level=0.7", "-C", "0"]
    run("fluidsynth", "-ni", "-g", "0.5", "-r", RATE, "-O", "float", *room, "-F", wave, SOUND_FONT, midi)
    return wave


def loudness(wave):
    report = run("ffmpeg", "-nostats", "-i", wave, "-af", "ebur128", "-f", "null", "-")
    return float(re.findall(r"I:\s+(\S+) LUFS", report)[-1])


def encode(wave, target, quality):
    target.parent.mkdir(parents=True, exist_ok=True)
    run("oggenc", "--quality", quality, "--serial", 1, "--output", target, wave)


def render_tune(name, work):
    tune = TUNES[name]
    voices, eighths = arrange(tune)
    seconds = eighths * 30 / tune.tempo
    performance = perform(voices, tune.tempo, 60, seconds + RING_SECONDS, work)
    track = work / "track.wav"
    if tune.last_chord:
        sox(performance, track, f"fade h 0 {seconds + RING_SECONDS / 2} {RING_SECONDS} pad 0 {SILENT_END_SECONDS}")
    else:
        # What still rings at the end of a loop is heard over its beginning.
        body = sox(performance, work / "body.wav", f"trim 0 {seconds}")
        ring = sox(performance, work / "ring.wav", f"trim {seconds} fade h 0 {RING_SECONDS} 1")
        run("sox", "--combine", "mix", body, ring, track)
    levelled = sox(track, work / "levelled.wav", f"gain {MUSIC_LOUDNESS_LUFS - loudness(track)}")
    encode(levelled, RESOURCES / "Music" / f"{name}.ogg", quality=0)


def render_effect(name, work):
    effect = effects.EFFECTS[name]
    raw = work / "raw.wav"
    if isinstance(effect, effects.Played):
        voices = [Voice(instrument, notes=read_melody(line, 90)) for instrument, line in effect.lines.items()]
        performance = perform(voices, effects.TEMPO, 25, effect.seconds + RING_SECONDS, work)
        sox(performance, raw, f"channels 1 fade h 0 {effect.seconds} {effect.seconds / 2}")
    else:
        pieces = [work / f"piece{number}.wav" for number in range(len(effect.pieces))]
        for piece, chain in zip(pieces, effect.pieces):
            run("sox", "-R", "--null", "--rate", RATE, "--bits", 16, piece, *chain.split())
        run("sox", *pieces, raw)
    levelled = sox(raw, work / "levelled.wav", f"gain -n {effect.peak}")
    encode(levelled, RESOURCES / "sounds" / f"{name}.ogg", quality=3)


def main(names):
    renderers = dict.fromkeys(TUNES, render_tune) | dict.fromkeys(effects.EFFECTS, render_effect)
    if unknown := set(names) - renderers.keys():
        sys.exit(f"Unknown: {', '.join(sorted(unknown))}. Choose among: {', '.join(renderers)}.")
    for name in names or renderers:
        with tempfile.TemporaryDirectory() as work:
            renderers[name](name, Path(work))
        print(name)


if __name__ == "__main__":
    main(sys.argv[1:])
