#!/usr/bin/env python3
"""The shared context reached by declaration, never by scope.

A document of qml/ that reads `settingQML` (the shared Setting) or
`mfBaseScreen` (the main window) declares them on its root object, as
SharedContext (qml/shell/SharedContext.qml) describes:

    readonly property Setting settingQML: SharedContext.setting
    readonly property var mfBaseScreen: SharedContext.mainWindow

or derives from a document of qml/ that does. Fails on
  scoperead    a bare-name read of either name in a document that has no such
               declaration (it would find whatever a document around it holds)
  declaration  a declaration of either name that is not the one above, or not
               on the root object
  id           an object with the id settingQML or mfBaseScreen, except the
               main window's own id in main.qml
The two places that differ by design are in EXPECTED: the main window's own
id, and Setting's `mfBaseScreen` that SharedContext hands over (Setting cannot
name SharedContext, which makes it).

  check-shared-context.py              # the documents of the tree
  check-shared-context.py --list       # every place found, one a line
  check-shared-context.py --self-test  # the finder itself, on sample documents

A place is `path|kind|name`.
"""

import os
import re
import sys

from qmlscan import code_lines, tree_documents as scan_tree

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

NAMES = ("settingQML", "mfBaseScreen")
DECLARED = {
    "settingQML": re.compile(r"^    readonly property Setting settingQML: SharedContext\.setting\s*$"),
    "mfBaseScreen": re.compile(r"^    readonly property var mfBaseScreen: SharedContext\.mainWindow\s*$"),
}
# Declarations that differ on purpose: (path, name, line pattern).
EXPECTED = [
    ("qml/shell/main.qml", "mfBaseScreen", re.compile(r"^    id: mfBaseScreen\s*$")),
    ("qml/shell/Setting.qml", "mfBaseScreen", re.compile(r"^    property var mfBaseScreen: null\s*$")),
]
ROOT_OPEN = re.compile(r"^([A-Z][A-Za-z0-9_.]*)\s*\{\s*$")
DECLARATION = re.compile(r"\bproperty\s+[\w.<>]+\s+(%s)\b" % "|".join(NAMES))
ID = re.compile(r"\bid\s*:\s*(%s)\b" % "|".join(NAMES))
# A binding to an object's own property of that name (Setting's mfBaseScreen).
BINDING = re.compile(r"(?:^|(?<=[{;]))\s*(%s)\s*:" % "|".join(NAMES))
READ = re.compile(r"(?<![\w.$])(%s)\b" % "|".join(NAMES))


def root_type(text):
    for _, line in code_lines(text):
        m = ROOT_OPEN.match(line)
        if m:
            return m.group(1)
    return None


def declared_names(text):
    """The names declared the shared way on the root object of text."""
    return {n for n in NAMES for raw, _ in code_lines(text) if DECLARED[n].match(raw)}


def places_of(docs):
    """docs: {path: text}. Answers the places found, sorted."""
    by_type = {os.path.basename(p)[:-4]: p for p in docs}

    def inherited(path, seen=()):
        t = root_type(docs[path])
        base = by_type.get(t)
        if not base or base == path or base in seen:
            return set()
        return declared_names(docs[base]) | inherited(base, seen + (path,))

    found = set()
    for path, text in docs.items():
        own = declared_names(text) | {n for (p, n, pat) in EXPECTED if p == path
                                      and any(pat.match(raw) for raw, _ in code_lines(text))}
        usable = own | inherited(path)
        for raw, line in code_lines(text):
            expected = any(p == path and pat.match(raw) for (p, n, pat) in EXPECTED)
            for m in DECLARATION.finditer(line):
                if not DECLARED[m.group(1)].match(raw) and not expected:
                    found.add((path, "declaration", m.group(1)))
            for m in ID.finditer(line):
                if not expected:
                    found.add((path, "id", m.group(1)))
            rest = BINDING.sub("", DECLARATION.sub("", ID.sub("", line)))
            for m in READ.finditer(rest):
                if m.group(1) not in usable:
                    found.add((path, "scoperead", m.group(1)))
    return sorted(found)


def tree_documents(root=ROOT):
    return scan_tree(root)


# ---- Self-test ----

DECL_S = "    readonly property Setting settingQML: SharedContext.setting\n"
DECL_M = "    readonly property var mfBaseScreen: SharedContext.mainWindow\n"

CASES = [
    ("reads with no declaration find whatever is around",
     {"qml/a/Plain.qml": "Item {\n    width: mfBaseScreen.width\n    Text { text: settingQML.msgA }\n}\n"},
     ["qml/a/Plain.qml|scoperead|mfBaseScreen", "qml/a/Plain.qml|scoperead|settingQML"]),
    ("the declared way on the root",
     {"qml/a/Declared.qml": "Item {\n    id: r\n" + DECL_S + DECL_M
      + "    width: mfBaseScreen.width\n    Text { text: settingQML.msgA }\n}\n"},
     []),
    ("a declaration below the root, or from somewhere else",
     {"qml/a/Nested.qml": "Item {\n    property var settingQML: parent.settingQML\n"
      "    Item {\n        readonly property var mfBaseScreen: SharedContext.mainWindow\n"
      "        x: mfBaseScreen.x + settingQML.gap\n    }\n}\n"},
     ["qml/a/Nested.qml|declaration|mfBaseScreen", "qml/a/Nested.qml|declaration|settingQML",
      "qml/a/Nested.qml|scoperead|mfBaseScreen", "qml/a/Nested.qml|scoperead|settingQML"]),
    ("an id of either name",
     {"qml/a/Ids.qml": "Item {\n    Setting { id: settingQML }\n    Item { id: mfBaseScreen }\n}\n"},
     ["qml/a/Ids.qml|id|mfBaseScreen", "qml/a/Ids.qml|id|settingQML"]),
    ("comments, texts and other objects' properties are no reads",
     {"qml/a/Quiet.qml": "Item {\n    // settingQML and mfBaseScreen\n    /* settingQML */\n"
      "    property string hint: \"settingQML\"\n    x: host.settingQML.gap + other.mfBaseScreen.x\n}\n"},
     []),
    ("a document that derives from one that declares",
     {"qml/a/BaseBox.qml": "Item {\n" + DECL_S + DECL_M + "}\n",
      "qml/b/DerivedBox.qml": "BaseBox {\n    x: mfBaseScreen.x\n    y: settingQML.gap\n}\n"},
     []),
    ("the main window's own id and Setting's handed-over window",
     {"qml/shell/main.qml": "Window {\n    id: mfBaseScreen\n" + DECL_S + "    title: settingQML.name\n}\n",
      "qml/shell/SharedContext.qml": "QtObject {\n    property Setting s: Setting { mfBaseScreen: null }\n}\n",
      "qml/shell/Setting.qml": "Item {\n    property var mfBaseScreen: null\n"
      "    function f() { mfBaseScreen.isNaviWindow = true }\n}\n"},
     []),
    ("that id or that property anywhere else",
     {"qml/a/Other.qml": "Window {\n    id: mfBaseScreen\n    property var mfBaseScreen: null\n}\n"},
     ["qml/a/Other.qml|declaration|mfBaseScreen", "qml/a/Other.qml|id|mfBaseScreen"]),
]

# A real document whose declaration is taken out, in a copy held in memory.
SCRATCH_DOCUMENT = "qml/controls/DLBoxButton.qml"


def self_test():
    failures = 0
    for title, docs, expected in CASES:
        got = ["|".join(p) for p in places_of(docs)]
        if got != sorted(expected):
            failures += 1
            print("FAIL: %s\n  expected %s\n  found    %s" % (title, sorted(expected), got))
    docs = tree_documents()
    if places_of(docs):
        print("FAIL: the tree itself has places (run without --self-test)")
        failures += 1
    text = docs[SCRATCH_DOCUMENT]
    if DECL_S not in text:
        print("FAIL: %s no longer declares settingQML the shared way" % SCRATCH_DOCUMENT)
        failures += 1
    docs[SCRATCH_DOCUMENT] = text.replace(DECL_S, "", 1)
    got = ["|".join(p) for p in places_of(docs)]
    if got != [SCRATCH_DOCUMENT + "|scoperead|settingQML"]:
        print("FAIL: the copy without its declaration: found %s" % got)
        failures += 1
    print("%d of %d sample cases and 2 tree checks passed" % (len(CASES) + 2 - failures, len(CASES) + 2))
    return 1 if failures else 0


def main(argv):
    if "--self-test" in argv:
        return self_test()
    found = places_of(tree_documents())
    if "--list" in argv:
        for p in found:
            print("|".join(p))
        return 0
    for p in found:
        print("|".join(p))
    if found:
        print("%d places read the shared context by scope or declare it another way; a document\n"
              "declares on its root (qml/shell/SharedContext.qml):\n%s%s" % (len(found), DECL_S, DECL_M.rstrip()))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
