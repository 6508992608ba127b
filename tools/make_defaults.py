#!/usr/bin/env python3
"""Writes the per-language defaults files that the first-run assistant merges into the settings.

Source: defaults_table.tsv beside this script, one setting per line:
    key <TAB> type <TAB> English <TAB> German <TAB> French <TAB> Spanish
type is string, bool (YES/NO), integer or real; in strings "\\n" is a line feed and a value "=otherKey" repeats
otherKey's value of the same language. Lines starting with "#" are comments.

Output: resources/defaults/defaultPrefs<Language>.plist (XML property lists).
Run again after editing the table:  python3 tools/make_defaults.py
"""
import csv
import pathlib
import plistlib
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
TABLE = ROOT / "tools" / "defaults_table.tsv"
OUT_DIR = ROOT / "resources" / "defaults"

CONVERTERS = {
    "string": lambda text: text.replace("\\n", "\n"),
    "bool": lambda text: {"YES": True, "NO": False}[text],
    "integer": int,
    "real": float,
}


def read_table(path):
    with open(path, encoding="utf-8", newline="") as f:
        rows = [row for row in csv.reader(f, delimiter="\t", quoting=csv.QUOTE_NONE)
                if row and not row[0].startswith("#")]
    header, body = rows[0], rows[1:]
    if header[:2] != ["key", "type"]:
        sys.exit(f"{path}: the first line must name the columns key, type, languages…")
    return header[2:], body


def language_dicts(languages, body):
    result = {language: {} for language in languages}
    references = []
    for line, row in enumerate(body, start=2):
        if len(row) != 2 + len(languages):
            sys.exit(f"{TABLE.name}: row {line} ({row[0]}) has {len(row)} columns, expected {2 + len(languages)}")
        key, kind, values = row[0], row[1], row[2:]
        if kind not in CONVERTERS:
            sys.exit(f"{TABLE.name}: row {line} ({key}) has the unknown type {kind!r}")
        for language, text in zip(languages, values):
            if key in result[language]:
                sys.exit(f"{TABLE.name}: {key} appears twice")
            if text.startswith("="):
                references.append((language, key, text[1:]))
                continue
            result[language][key] = CONVERTERS[kind](text)
    for language, key, source in references:
        if source not in result[language]:
            sys.exit(f"{TABLE.name}: {key} refers to {source}, which has no value of its own")
        result[language][key] = result[language][source]
    return result


def main():
    languages, body = read_table(TABLE)
    OUT_DIR.mkdir(parents=True, exist_ok=True)
    for language, values in language_dicts(languages, body).items():
        target = OUT_DIR / f"defaultPrefs{language}.plist"
        target.write_bytes(plistlib.dumps(values, fmt=plistlib.FMT_XML, sort_keys=True))
        print(f"wrote {target.relative_to(ROOT)} ({len(values)} settings)")


if __name__ == "__main__":
    main()
