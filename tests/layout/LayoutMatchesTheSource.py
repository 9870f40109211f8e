#!/usr/bin/python3
"""Checks that the forms stand where their source puts them: each control made with
`Name(*this, left, top, width, height, ...)` in shell/ and quiz/, and each form's `TForm(width,
height, ...)`, against what tests/layout/FormLayout.cpp writes of the built forms. A size that a
form changes after making its controls is named below, with the reason.

Usage: LayoutMatchesTheSource.py SOURCE_DIR FORM_LAYOUT_PROGRAM
"""

import os
import re
import subprocess
import sys
from pathlib import Path

# Sizes set again after the controls are made: (form, control, field).
CHANGED_AFTERWARDS = {
    # The course table is as wide as its columns (tests/shell/CoursTest.cpp checks the rule).
    ("TTableau", "-", "width"),
    ("TTableau", "DisplayStringGrid", "width"),
    ("TTableau", "Fermer", "width"),
    # A label is as wide as its caption.
    ("TParametresQuizz", "Questions", "width"),
}

CONSTRUCTOR = re.compile(r"^(T\w+)::\1\(", re.M)
FORM = re.compile(r":\s*TForm\(([^,]+),([^,]+),")
CONTROL = re.compile(r"(\w+)\(\*this,\s*([^,]+),([^,]+),([^,]+),([^,)]+)[,)]")


def frame_constants(source):
    text = (source / "vcl" / "Form.h").read_text(encoding="utf-8")
    return {name: int(value) for name, value in
            re.findall(r"static constexpr int (Frame\w+) = (\d+);", text)}


def value(expression, constants):
    """An integer argument as the source writes it: a number, or a sum with the frame's sizes."""
    total = 0
    for term in expression.split("+"):
        term = term.strip()
        total += constants[term] if term in constants else int(term)
    return total


def stated(source):
    """{(form, control): (left, top, width, height)}, the form's own as its client area."""
    constants = frame_constants(source)
    places = {}
    for path in sorted([*source.glob("shell/*.cpp"), *source.glob("quiz/*.cpp")]):
        text = path.read_text(encoding="utf-8")
        for match in CONSTRUCTOR.finditer(text):
            form = match.group(1)
            # The initialisers, up to the constructor's body.
            end = re.compile(r"\)\s*\{\s*$", re.M).search(text, match.end())
            body = text[match.end():end.end() if end else len(text)]
            size = FORM.search(body)
            if size is None:
                continue
            width, height = (value(size.group(i), constants) for i in (1, 2))
            places[(form, "-")] = (0, 0, width - constants["FrameWidth"],
                                   height - constants["FrameHeight"])
            for control in CONTROL.finditer(body):
                places[(form, control.group(1))] = tuple(
                    value(control.group(i), constants) for i in range(2, 6))
    return places


def built(program):
    environment = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    lines = subprocess.run([program], env=environment, check=True, capture_output=True,
                           text=True).stdout.splitlines()
    places = {}
    for line in lines:
        form, control, *numbers = line.split("\t")
        places[(form, control)] = tuple(int(number) for number in numbers)
    return places


def main():
    source, program = Path(sys.argv[1]), sys.argv[2]
    expected, shown = stated(source), built(program)
    if len(expected) < 2:
        print("no form found in the source", file=sys.stderr)
        return 1
    faults = []
    for (form, control), place in sorted(expected.items()):
        if (form, control) not in shown:
            faults.append(f"{form} {control}: in the source, not in the layout")
            continue
        for field, want, got in zip(("left", "top", "width", "height"), place,
                                    shown[(form, control)]):
            if want != got and (form, control, field) not in CHANGED_AFTERWARDS:
                faults.append(f"{form} {control}: {field} {got}, the source says {want}")
    for key in sorted(set(shown) - set(expected)):
        if ":" not in key[1]:
            faults.append(f"{key[0]} {key[1]}: in the layout, not in the source")
    print("\n".join(faults) or f"{len(expected)} places as the source states them")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
