#!/usr/bin/env python3
"""The main window's values reached by declaration, never by scope.

The scale factors, the ordinary font size and whether the system draws the
windows' title bars (macOS) are the kit's theme, and a document reads them
there:

    width: 120 * KitTheme.widthScale
    font.pixelSize: KitTheme.normalFontSize
    visible: !KitTheme.isMacOS

The count of open modal windows belongs to the main window, reached through
the shared context (qml/shell/SharedContext.qml):

    readonly property var mfBaseScreen: SharedContext.mainWindow
    visible: mfBaseScreen.isShowModalWindow >= 2

A bare-name read or write of one of NAMES in a document of qml/ would find
whatever a document around it holds; it fails here, except in the main
window's own document (which declares them) and in a document whose root
declares a property of that name itself (bound to the theme or the window).

  check-window-names.py              # the documents of the tree
  check-window-names.py --list       # every place found, one a line
  check-window-names.py --count      # bare uses per name: uses and documents
  check-window-names.py --self-test  # the finder itself, on sample documents

A place is `path:line|name`.
"""

import os
import re
import sys

from qmlscan import code_spans, tree_documents as scan_tree

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

NAMES = ("widthScale", "heightScale", "normalFontSize", "isMacOS", "isShowModalWindow")
# Where each name is read instead of by scope.
HOME = {
    "widthScale": "KitTheme.widthScale",
    "heightScale": "KitTheme.heightScale",
    "normalFontSize": "KitTheme.normalFontSize",
    "isMacOS": "KitTheme.isMacOS",
    "isShowModalWindow": "mfBaseScreen.isShowModalWindow",
}
# The document that declares them for every other.
OWNER = "qml/shell/main.qml"


def tree_documents(root=ROOT):
    return scan_tree(root, (".qml", ".js"))


ROOT_OPEN = re.compile(r"^([A-Z][A-Za-z0-9_.]*)\s*\{\s*$")
ROOT_DECLARATION = re.compile(r"^    (?:readonly\s+)?property\s+[\w.<>]+\s+(%s)\b" % "|".join(NAMES))
NAME = re.compile(r"(?<![\w.$])(%s)\b" % "|".join(NAMES))
# An object's own property of that name given a value (`widthScale: 2`), a
# declaration of one, or a key of a script object: none of them reads it.
OWN_BINDING = re.compile(r"^\s*(?:(?:readonly\s+)?property\s+[\w.<>]+\s+)?(%s)\s*:(?!:)" % "|".join(NAMES))
OWN_DECLARATION = re.compile(r"\bproperty\s+[\w.<>]+\s+(%s)\b" % "|".join(NAMES))


def root_declared(text):
    """The names the root object of text declares itself."""
    found = set()
    seen_root = False
    for _, line, _ in code_spans(text):
        if not seen_root:
            seen_root = bool(ROOT_OPEN.match(line))
            continue
        m = ROOT_DECLARATION.match(line)
        if m:
            found.add(m.group(1))
    return found


def bare_uses(text):
    """(line number, column, name) of every bare read or write in text."""
    uses = []
    for number, line, mask in code_spans(text):
        skip = set()
        m = OWN_BINDING.match(line)
        if m:
            skip.add(m.start(1))
        for d in OWN_DECLARATION.finditer(line):
            skip.add(d.start(1))
        for m in NAME.finditer(line):
            if mask[m.start()] and m.start() not in skip:
                uses.append((number, m.start(), m.group(1)))
    return uses


def places_of(docs):
    """docs: {path: text}. Answers the bare uses that find the name by scope."""
    found = []
    for path, text in sorted(docs.items()):
        if path == OWNER:
            continue
        own = root_declared(text) if path.endswith(".qml") else set()
        for number, _, name in bare_uses(text):
            if name not in own:
                found.append("%s:%d|%s" % (path, number, name))
    return found


def counts(places):
    uses = {n: 0 for n in NAMES}
    documents = {n: set() for n in NAMES}
    for p in places:
        where, name = p.rsplit("|", 1)
        uses[name] += 1
        documents[name].add(where.rsplit(":", 1)[0])
    return [(n, uses[n], len(documents[n])) for n in NAMES]


# ---- Self-test ----

CASES = [
    ("bare reads and writes find whatever is around",
     {"qml/a/Plain.qml": "Item {\n    width: 10 * widthScale\n    height: heightScale * 2\n"
      "    Text { font.pixelSize: normalFontSize }\n    visible: !isMacOS\n"
      "    function f() { isShowModalWindow = isShowModalWindow + 1 }\n}\n"},
     ["qml/a/Plain.qml:2|widthScale", "qml/a/Plain.qml:3|heightScale", "qml/a/Plain.qml:4|normalFontSize",
      "qml/a/Plain.qml:5|isMacOS", "qml/a/Plain.qml:6|isShowModalWindow", "qml/a/Plain.qml:6|isShowModalWindow"]),
    ("the theme and the declared window",
     {"qml/a/Declared.qml": "Item {\n    readonly property var mfBaseScreen: SharedContext.mainWindow\n"
      "    width: 10 * KitTheme.widthScale\n    visible: mfBaseScreen.isShowModalWindow >= 2 && !KitTheme.isMacOS\n"
      "    Text { font.pixelSize: KitTheme.normalFontSize }\n}\n"},
     []),
    ("comments, texts and other objects' properties are no uses",
     {"qml/a/Quiet.qml": "Item {\n    // widthScale and isMacOS\n    /* heightScale\n       normalFontSize */\n"
      "    property string hint: \"isShowModalWindow\"\n    x: host.widthScale + other.heightScale\n}\n"},
     []),
    ("an object's own value of that name is no read, but a read in a choice is",
     {"qml/a/Own.qml": "Item {\n    Stub {\n        widthScale: 2\n        heightScale : 1\n    }\n"
      "    x: wide ? widthScale : 1\n}\n"},
     ["qml/a/Own.qml:6|widthScale"]),
    ("a root that declares the name reads its own",
     {"qml/a/Keeps.qml": "Item {\n    readonly property real widthScale: KitTheme.widthScale\n"
      "    width: 10 * widthScale\n    height: 10 * heightScale\n}\n"},
     ["qml/a/Keeps.qml:4|heightScale"]),
    ("a declaration below the root does not make the name the document's own",
     {"qml/a/Nested.qml": "Item {\n    Item {\n        property real widthScale: 1\n"
      "        width: 10 * widthScale\n    }\n}\n"},
     ["qml/a/Nested.qml:4|widthScale"]),
    ("the main window's own document, and a script file",
     {"qml/shell/main.qml": "Window {\n    property real widthScale: KitTheme.widthScale\n"
      "    width: 935 * widthScale\n    flags: isMacOS ? 1 : 2\n}\n",
      "qml/a/Sizes.js": "function gap() { return 5 * widthScale }\n"},
     ["qml/a/Sizes.js:1|widthScale"]),
]

# A real document that reads a scale, with one read made bare in a copy held
# in memory.
SCRATCH_DOCUMENT = "qml/controls/DLBoxButton.qml"


def self_test():
    failures = 0
    for title, docs, expected in CASES:
        got = places_of(docs)
        if got != sorted(expected):
            failures += 1
            print("FAIL: %s\n  expected %s\n  found    %s" % (title, sorted(expected), got))
    docs = tree_documents()
    if places_of(docs):
        print("FAIL: the tree itself has places (run without --self-test)")
        failures += 1
    text = docs.get(SCRATCH_DOCUMENT, "")
    if "KitTheme.widthScale" not in text:
        print("FAIL: %s no longer reads KitTheme.widthScale" % SCRATCH_DOCUMENT)
        failures += 1
    else:
        docs[SCRATCH_DOCUMENT] = text.replace("KitTheme.widthScale", "widthScale", 1)
        got = places_of(docs)
        if len(got) != 1 or not got[0].startswith(SCRATCH_DOCUMENT + ":") or not got[0].endswith("|widthScale"):
            print("FAIL: the copy with a bare read: found %s" % got)
            failures += 1
    print("%d of %d sample cases and 2 tree checks passed" % (len(CASES) + 2 - failures, len(CASES) + 2))
    return 1 if failures else 0


def main(argv):
    if "--self-test" in argv:
        return self_test()
    found = places_of(tree_documents())
    if "--count" in argv:
        for name, uses, documents in counts(found):
            print("%s %d uses in %d documents" % (name, uses, documents))
        return 0
    for p in found:
        print(p)
    if "--list" in argv:
        return 0
    if found:
        print("%d places use a main window's value by bare name; read instead:\n  %s\n"
              "(mfBaseScreen declared on the document's root as qml/shell/SharedContext.qml says)"
              % (len(found), "\n  ".join("%s -> %s" % (n, HOME[n]) for n in NAMES)))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
