#!/usr/bin/env python3
"""Figures of the QML documents, to compare two trees.

    tools/qml-figures.py [ROOT]

ROOT is a source tree (default: this one). It prints
  - the share of the documents' code lines that are JavaScript: lines inside
    a function or script block, and one-line signal handlers (blank, comment
    and import lines do not count);
  - the hand-made controls by name and by shape outside the kit's own
    documents (tools/check-kit-controls.py finds them), by kind;
  - the share of code lines in an exactly repeated window of lines, by the
    shared repetition script: shared/tools/qml-repetition.py beside the
    checkout (or beside one of the folders holding it), when it is there;
  - the five largest documents with their deepest nesting of objects and of
    braces;
  - the colours written out outside the theme, per folder, and the
    palette's size (tools/check-colour-literals.py).
The binding overwrites need a run of the Quick Tests:
tools/qml-binding-overwrites.sh.

    tools/qml-figures.py --self-test

checks that the repetition script is found from this script's own place.
"""
import importlib.util
import os
import re
import shutil
import subprocess
import sys
import tempfile
from collections import Counter

HERE = os.path.dirname(os.path.abspath(__file__))
# Beside the checkout: <folder>/shared/tools/ next to it or next to a folder
# that holds it (a worktree kept in a folder of its own).
REPETITION = os.path.join("shared", "tools", "qml-repetition.py")


def repetition_script(checkout):
    """The shared repetition script nearest to checkout, or None."""
    folder = os.path.dirname(os.path.abspath(checkout))
    while True:
        candidate = os.path.join(folder, REPETITION)
        if os.path.isfile(candidate):
            return candidate
        parent = os.path.dirname(folder)
        if parent == folder:
            return None
        folder = parent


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
    repetition = repetition_script(os.path.dirname(HERE))
    if repetition:
        out = subprocess.run([sys.executable, repetition] + docs, capture_output=True, text=True).stdout
        print("repetition: " + (out.split("\n")[0] if out else "(no answer)"))
    else:
        print("repetition: not measured (no %s beside the checkout)" % REPETITION)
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


def self_test():
    """Copies this script into checkouts laid out as a clone and a worktree
    would be, with and without the shared script beside them, and reads the
    repetition line each run prints."""
    failures = []
    with tempfile.TemporaryDirectory() as top:
        shared = os.path.join(top, "work", "shared", "tools")
        os.makedirs(shared)
        with open(os.path.join(shared, "qml-repetition.py"), "w", encoding="utf-8") as f:
            f.write("import sys\nprint('measured %d documents' % (len(sys.argv) - 1))\n")
        cases = [
            ("a clone beside shared", os.path.join(top, "work", "main"), "repetition: measured 1 documents"),
            ("a worktree one folder further", os.path.join(top, "work", "wt", "tree"),
             "repetition: measured 1 documents"),
            ("a clone with nothing beside it", os.path.join(top, "elsewhere", "main"),
             "repetition: not measured (no %s beside the checkout)" % REPETITION),
        ]
        for name, checkout, expected in cases:
            tools = os.path.join(checkout, "tools")
            os.makedirs(os.path.join(checkout, "qml"))
            shutil.copytree(HERE, tools, ignore=shutil.ignore_patterns("__pycache__", "emulator", "crowd", "sanitize"))
            with open(os.path.join(checkout, "qml", "Plain.qml"), "w", encoding="utf-8") as f:
                f.write("import QtQuick 2.15\nItem {\n    width: 10\n}\n")
            # Run from another folder: only the script's own place counts.
            run = subprocess.run([sys.executable, os.path.join(tools, "qml-figures.py")], cwd=top,
                                 capture_output=True, text=True)
            lines = [l for l in run.stdout.split("\n") if l.startswith("repetition:")]
            if run.returncode != 0 or lines != [expected]:
                failures.append("%s: expected %r, got %r (exit %d) %s" % (name, expected, lines, run.returncode,
                                                                          run.stderr.strip()))
    for failure in failures:
        print("FAIL " + failure)
    print("self-test: %d of %d cases hold" % (len(cases) - len(failures), len(cases)))
    return 1 if failures else 0


if __name__ == "__main__":
    if sys.argv[1:] == ["--self-test"]:
        sys.exit(self_test())
    sys.exit(main(sys.argv[1:]))
