#!/usr/bin/env python3
"""Finds the verb whose French meaning the quiz shows, from what OCR read of it.

Usage: verb-forms.py CATALOGUE READ_TEXT
Prints the meaning found, then one line per verb of that meaning, in catalogue order (the first is
the one to type): the infinitive, the two preterites and the two past participles, separated by
colons as in the catalogue, a missing form empty. OCR misreads a letter here and there and the grid
cuts a long meaning short, so the meaning chosen is the catalogue's closest; exit status 1 when none
is close.
"""

import difflib
import sys

# At or above this likeness a reading names a meaning; a misread letter or two stay above it.
LIKENESS_NEEDED = 0.8


def verb_records(catalogue_path):
    """The verb records (numbers 1 to 209) of the catalogue, as lists of fields."""
    records = []
    with open(catalogue_path, encoding="utf-8") as catalogue:
        for line in catalogue:
            number, tab, text = line.rstrip("\n").partition("\t")
            if tab and number.isdigit() and 1 <= int(number) <= 209:
                records.append(text.split(":"))
    return records


def likeness(reading, meaning):
    """How alike a reading and a meaning are, 0 to 1, the reading taken whole or as the meaning's
    beginning (the grid cuts long meanings short, and OCR may drop the ellipsis), whatever the
    case of their letters (in a small bitmap font, OCR takes c, o, s, u for capitals)."""
    reading, meaning = reading.casefold(), meaning.casefold()
    whole = difflib.SequenceMatcher(None, reading, meaning).ratio()
    # Just below a whole match, so that "aller" is "aller", not the beginning of "aller vite".
    beginning = difflib.SequenceMatcher(None, reading, meaning[: len(reading)]).ratio() * 0.99
    return max(whole, beginning)


def main():
    catalogue_path, reading = sys.argv[1], " ".join(sys.argv[2].split())
    reading = reading.rstrip("….").strip()
    records = verb_records(catalogue_path)
    meanings = list(dict.fromkeys(record[0] for record in records))
    best = max(meanings, key=lambda meaning: likeness(reading, meaning))
    score = likeness(reading, best)
    if len(reading) < 3 or score < LIKENESS_NEEDED:
        print(f'no meaning of the catalogue reads like "{reading}" (closest: "{best}", '
              f"{score:.2f})", file=sys.stderr)
        return 1
    print(best)
    for record in records:
        if record[0] == best:
            print(":".join(record[1:6]))
    return 0


if __name__ == "__main__":
    sys.exit(main())
