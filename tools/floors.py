#!/usr/bin/env python3
"""Fails when a module includes or imports one on its own floor or a higher one."""
import re
import sys
from pathlib import Path

FLOORS = {
    "platform": 1,
    "foundation": 2, "cloud": 2,
    "localisation": 3, "audio": 3, "video_resolution": 3,
    "ui": 4,
    "accounts": 5, "media": 5,
    "personalisation": 6,
    "shell": 7,
    "quiz": 8,
    "drawing": 9, "jigsaw": 9, "reports": 9, "news": 9,
    "local_services": 9.5,
    "app": 10,
}
SOURCES = Path(__file__).resolve().parent.parent / "src"


def modules_used(text):
    yield from (name for name in re.findall(r'#include [<"](?:\.\./)*(\w+)/', text) if name in FLOORS)
    for name in re.findall(r"^import Pavira\.(\w+)", text, re.MULTILINE):
        yield re.sub(r"(?<=.)([A-Z])", r"_\1", name).lower()


def faults():
    for file in sorted(SOURCES.rglob("*")):
        module, *inside = file.relative_to(SOURCES).parts
        if file.suffix not in (".h", ".cpp", ".qml") or inside[0] == "tests":
            continue
        for used in set(modules_used(file.read_text(encoding="utf-8"))) - {module}:
            if FLOORS[used] >= FLOORS[module]:
                yield f"{file}: {module} may not use {used}"


if __name__ == "__main__":
    sys.exit("\n".join(faults()) or 0)
