#!/usr/bin/env python3
"""Figures of the QML documents, to compare two trees.

    tools/qml-figures.py [ROOT]

ROOT is a source tree (default: this one). It prints
  - the share of the documents' code lines that are JavaScript: lines inside
    a function or script block, and one-line signal handlers (blank, comment
    and import lines do not count);
  - the hand-made controls by name and by shape outside the kit's own
    documents (tools/check-kit-controls.py finds them), by kind;
  - the share of code lines in an exactly repeated window of lines
    (/work/shared/tools/qml-repetition.py, when it is there);
  - the five largest documents with their deepest nesting of objects and of
    braces;
  - the colours written out outside the theme, per folder, and the
    palette's size (tools/check-colour-literals.py).
The binding overwrites need a run of the Quick Tests:
tools/qml-binding-overwrites.sh.
"""
import importlib.util
import os
import re
import subprocess
import sys
from collections import Counter

HERE = os.path.dirname(os.path.abspath(__file__))
REPETITION = "/work/shared/tools/qml-repetition.py"


def load_guard():
    found = importlib.util.spec_from_file_location("check_kit_controls", os.path.join(HERE, "check-kit-controls.py"))
    guard = importlib.util.module_from_spec(found)
    found.loader.exec_module(guard)
    return guard


def documents(root):
    found = []
    for folder, dirs, files in os.walk(os.path.join(root, "qml")):
        dirs.sort()
        found.extend(os.path.join(folder, name) for name in sorted(files) if name.endswith(".qml"))
    return found


HANDLER = re.compile(r"^\s*on[A-Z][A-Za-z0-9_]*\s*:")
FUNCTION = re.compile(r"^\s*function\s")


def line_figures(path, guard):
    """(code lines, JavaScript lines, deepest object nesting, deepest brace
    nesting) of one document."""
    code = script = 0
    objects = braces = 0
    # The open blocks: True for an object, False for a script brace.
    stack = []
    in_comment = False
    with open(path, encoding="utf-8") as f:
        for raw in f.read().split("\n"):
            line, in_comment = guard.strip_comments_and_strings(raw, in_comment)
            text = line.strip()
            counted = bool(text) and not text.startswith("import ") and not re.fullmatch(r"[{}()\[\];,]+", text)
            inside_script = any(not o for o in stack)
            if counted:
                code += 1
                if inside_script or FUNCTION.match(line) or HANDLER.match(line):
                    script += 1
            pos = 0
            while pos < len(line):
                opening = guard.OPEN.search(line, pos)
                brace = line.find("{", pos)
                close = line.find("}", pos)
                events = []
                if opening and not any(not o for o in stack):
                    events.append((opening.start(1), "object", opening.end()))
                if brace >= 0 and (not events or brace < events[0][0]):
                    events.append((brace, "brace", brace + 1))
                if close >= 0:
                    events.append((close, "close", close + 1))
                if not events:
                    break
                at, kind, end = min(events)
                if kind == "close":
                    if stack:
                        stack.pop()
                else:
                    stack.append(kind == "object")
                    objects = max(objects, sum(1 for o in stack if o))
                    braces = max(braces, len(stack))
                pos = end
    return code, script, objects, braces


def main(argv):
    root = os.path.abspath(argv[0]) if argv else os.path.dirname(HERE)
    guard = load_guard()
    docs = documents(root)
    figures = {path: line_figures(path, guard) for path in docs}
    code = sum(f[0] for f in figures.values())
    script = sum(f[1] for f in figures.values())
    print("QML documents: %d, code lines: %d" % (len(docs), code))
    print("JavaScript lines: %d (%.1f%% of the code lines)" % (script, 100.0 * script / max(1, code)))
    places = guard.all_places(root)
    kinds = Counter(p.split("|")[1] for p in places)
    print("hand-made controls outside the kit's documents: %d (%s)" % (
        len(places), ", ".join("%s %d" % (k, n) for k, n in sorted(kinds.items()))))
    if os.path.exists(REPETITION):
        out = subprocess.run([sys.executable, REPETITION] + docs, capture_output=True, text=True).stdout
        print("repetition: " + (out.split("\n")[0] if out else "(no answer)"))
    print("largest documents (lines, deepest object nesting, deepest brace nesting):")
    sizes = []
    for path in docs:
        with open(path, encoding="utf-8") as f:
            sizes.append((sum(1 for _ in f), path))
    for lines, path in sorted(sizes, reverse=True)[:5]:
        f = figures[path]
        print("  %5d  %2d  %2d  %s" % (lines, f[2], f[3], os.path.relpath(path, root)))
    found = importlib.util.spec_from_file_location("check_colour_literals", os.path.join(HERE, "check-colour-literals.py"))
    colours = importlib.util.module_from_spec(found)
    found.loader.exec_module(colours)
    colours.figures(root)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
