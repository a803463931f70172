#!/usr/bin/env python3
"""Keeps the three language tables in step.

    tools/texts.py add < lines     each line: key | French | English | Hebrew
    tools/texts.py remove KEY...
    tools/texts.py check
"""
import json
import re
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
TABLES = [ROOT / "resources" / "text" / f"{language}.json" for language in ("fr", "en", "he")]


def read(path):
    return [(entry["key"], entry["value"]) for entry in json.loads(path.read_text(encoding="utf-8"))["menu"]]


def write(path, table):
    lines = [json.dumps({"key": key, "value": table[key]}, ensure_ascii=False) for key in sorted(table)]
    path.write_text('{"menu": [\n  ' + ",\n  ".join(lines) + "\n]}\n", encoding="utf-8")


def add(lines):
    rows = [[cell.strip(" \n") for cell in line.split("|")] for line in lines if line.strip()]
    for row in rows:
        if len(row) != 1 + len(TABLES):
            sys.exit(f"Expected a key and three texts: {row}")
    for column, path in enumerate(TABLES, 1):
        write(path, dict(read(path)) | {row[0]: row[column] for row in rows})


def remove(keys):
    for path in TABLES:
        write(path, {key: value for key, value in read(path) if key not in keys})


def faults():
    french = dict(read(TABLES[0]))
    for path in TABLES:
        entries = read(path)
        table = dict(entries)
        if len(table) != len(entries):
            yield f"{path.name}: a key occurs twice"
        for key in sorted(french.keys() ^ table.keys()):
            yield f"{path.name}: {key} is not in every table"
        for key in french.keys() & table.keys():
            if set(re.findall(r"\{\d\}", french[key])) != set(re.findall(r"\{\d\}", table[key])):
                yield f"{path.name}: {key} has other inserts than in French"
    for file in (ROOT / "src").rglob("*"):
        if file.suffix in (".qml", ".cpp") and "tests" not in file.relative_to(ROOT).parts:
            for key in re.findall(r'(?:Tr\.text|GetText)\("(\w+)"[,)]', file.read_text(encoding="utf-8")):
                if key not in french:
                    yield f"{file}: no text for {key}"


if __name__ == "__main__":
    match sys.argv[1:]:
        case ["add"]:
            add(sys.stdin)
        case ["remove", *keys]:
            remove(keys)
        case ["check"]:
            sys.exit("\n".join(faults()) or 0)
        case _:
            sys.exit(__doc__)
