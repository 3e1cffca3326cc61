#!/usr/bin/env python3
"""Guards the control kit: no new hand-made button, radio button or check mark
outside qml/controls.

    tools/check-kit-controls.py [--list] [--write] [--self-test]

It finds, in every QML document outside qml/controls,
  button     a toolkit Button (`Button {`, also module-qualified)
  radio      a toolkit RadioButton
  checkbox   a toolkit CheckBox
  rectbutton a Rectangle named like a button (btn/Btn/Button in its id or
             objectName) with a Text and a MouseArea of its own
  checkmark  an Image showing the check picture (CheckIcon)
  picturebutton an Image with a pointer area of its own that takes clicks
             (KitPictureButton plays it)
and compares them with tools/kit-controls-allowlist.txt, the places that are
still allowed. It fails on a place that is not in the list (use the kit:
qml/controls/README.md) and on a listed place that is gone (take it out of
the list, which only shrinks). --list prints the places found; --write
rewrites the list from them (only to take places out). --self-test runs the
finder over a sample document.

A place is `path|kind|name`: name is the element's id, else its objectName,
else the nearest id above it and the element's type.
"""
import os
import re
import sys
from collections import Counter

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
QML = os.path.join(ROOT, "qml")
ALLOWLIST = os.path.join(ROOT, "tools", "kit-controls-allowlist.txt")

KINDS = {"Button": "button", "RadioButton": "radio", "CheckBox": "checkbox"}
OPEN = re.compile(r"(?:^|(?<=[\s:;{]))((?:[A-Za-z_][A-Za-z0-9_]*\.)?[A-Z][A-Za-z0-9_]*)\s*\{")
ID = re.compile(r"^\s*id\s*:\s*([A-Za-z_][A-Za-z0-9_]*)\s*$")
OBJECT_NAME = re.compile(r"^\s*objectName\s*:\s*(.+?)\s*$")
BUTTON_NAME = re.compile(r"btn|Btn|Button|button")


class Block:
    def __init__(self, type_name, parent):
        self.type = type_name
        self.parent = parent
        self.id = None
        self.object_name = None
        self.children = []
        self.text = []


def strip_comments_and_strings(line, in_block_comment):
    """The line without comments and with string contents blanked (so that
    braces in strings do not count)."""
    out = []
    i = 0
    quote = None
    while i < len(line):
        c = line[i]
        if in_block_comment:
            if line.startswith("*/", i):
                in_block_comment = False
                i += 2
            else:
                i += 1
            continue
        if quote:
            out.append(c if c == quote else "_")
            if c == "\\":
                i += 2
                continue
            if c == quote:
                quote = None
            i += 1
            continue
        if line.startswith("//", i):
            break
        if line.startswith("/*", i):
            in_block_comment = True
            i += 2
            continue
        if c in "\"'`":
            quote = c
        out.append(c)
        i += 1
    return "".join(out), in_block_comment


def parse(path):
    """The tree of object blocks of one document (the root's children)."""
    root = Block("<document>", None)
    stack = [root]
    in_comment = False
    with open(path, encoding="utf-8") as f:
        raw_lines = f.read().split("\n")
    for raw in raw_lines:
        line, in_comment = strip_comments_and_strings(raw, in_comment)
        top = stack[-1]
        m = ID.match(line)
        if m and top.id is None:
            top.id = m.group(1)
        m = OBJECT_NAME.match(raw.split("//")[0])
        if m and top.object_name is None and OBJECT_NAME.match(line):
            top.object_name = m.group(1).strip()
        top.text.append(raw)
        pos = 0
        while pos < len(line):
            opening = OPEN.search(line, pos)
            brace = line.find("{", pos)
            close = line.find("}", pos)
            # The next event on the line: an object opening, another brace
            # (a script block), or a closing brace.
            events = []
            if opening:
                events.append((opening.start(1), "object", opening))
            if brace >= 0 and (not opening or brace < opening.start(1)):
                events.append((brace, "brace", None))
            if close >= 0:
                events.append((close, "close", None))
            if not events:
                break
            events.sort(key=lambda e: e[0])
            at, kind, match = events[0]
            if kind == "object":
                block = Block(match.group(1), stack[-1])
                stack[-1].children.append(block)
                stack.append(block)
                pos = match.end()
                # Properties on the opening line (a one-line object).
                rest = re.split(r"[{}]", line[pos:], maxsplit=1)[0]
                inline_id = re.search(r"(?:^|[\s;])id\s*:\s*([A-Za-z_][A-Za-z0-9_]*)", rest)
                if inline_id:
                    block.id = inline_id.group(1)
                inline_name = re.search(r"(?:^|[\s;])objectName\s*:\s*(\"[^\"]*\")", raw[pos:pos + len(rest)])
                if inline_name:
                    block.object_name = inline_name.group(1)
            elif kind == "brace":
                stack.append(Block("{", stack[-1]))
                pos = at + 1
            else:
                if len(stack) > 1:
                    stack.pop()
                pos = at + 1
    return root


def nearest_id(block):
    b = block.parent
    while b is not None:
        if b.id:
            return b.id
        b = b.parent
    return ""


def name_of(block):
    if block.id:
        return block.id
    if block.object_name:
        return "objectName " + block.object_name
    return nearest_id(block) + "/" + block.type


def object_children(block):
    """The child objects of a block, looking through script braces."""
    for c in block.children:
        if c.type == "{":
            continue
        yield c


def descendants(block, depth):
    """The object types below a block, down to depth levels."""
    if depth == 0:
        return
    for c in object_children(block):
        yield c.type.split(".")[-1]
        yield from descendants(c, depth - 1)


def is_rect_button(block):
    """A Rectangle named like a button with a label and a pointer area of its
    own (directly or in its frame one level down)."""
    names = (block.id or "") + " " + (block.object_name or "")
    if not BUTTON_NAME.search(names):
        return False
    kinds = set(descendants(block, 2))
    return "MouseArea" in kinds and bool(kinds & {"Text", "KitLabel"})


CLICK_HANDLER = re.compile(r"^\s*on(Clicked|DoubleClicked|Pressed|Released)\s*:", re.M)


def is_picture_button(block):
    """An Image with a pointer area of its own that reacts to clicks (an
    area without a click handler only blocks the pointer)."""
    for c in object_children(block):
        if c.type.split(".")[-1] == "MouseArea" and CLICK_HANDLER.search("\n".join(c.text)):
            return True
    # A one-line pointer area: its line belongs to the picture's text.
    return bool(re.search(r"MouseArea\s*\{[^}]*\bon(Clicked|DoubleClicked|Pressed|Released)\s*:", "\n".join(block.text)))


def places_of(path, rel):
    found = []

    def visit(block, inside_rect_button):
        for c in block.children:
            t = c.type.split(".")[-1]
            here = inside_rect_button
            if c.type == "{":
                pass
            elif t in KINDS:
                found.append((rel, KINDS[t], name_of(c)))
            elif t == "Rectangle" and not inside_rect_button and is_rect_button(c):
                found.append((rel, "rectbutton", name_of(c)))
                here = True
            elif t == "Image":
                own = "\n".join(c.text)
                if re.search(r"^\s*source\s*:.*CheckIcon", own, re.M):
                    found.append((rel, "checkmark", name_of(c)))
                elif is_picture_button(c):
                    found.append((rel, "picturebutton", name_of(c)))
            visit(c, here)

    visit(parse(path), False)
    return found


def all_places():
    places = []
    for folder, dirs, files in os.walk(QML):
        dirs.sort()
        rel_folder = os.path.relpath(folder, ROOT)
        if rel_folder.replace(os.sep, "/").startswith("qml/controls"):
            continue
        for name in sorted(files):
            if name.endswith(".qml"):
                path = os.path.join(folder, name)
                rel = os.path.relpath(path, ROOT).replace(os.sep, "/")
                places.extend(places_of(path, rel))
    return ["|".join(p) for p in places]


def read_allowlist():
    entries = []
    if os.path.exists(ALLOWLIST):
        with open(ALLOWLIST, encoding="utf-8") as f:
            for line in f:
                line = line.strip()
                if line and not line.startswith("#"):
                    entries.append(line)
    return entries


HEADER = """# Hand-made buttons, radio buttons, check marks and picture buttons outside qml/controls
# that are still allowed (tools/check-kit-controls.py). The list only
# shrinks: a new place uses the control kit (qml/controls/README.md); a
# place that is gone is taken out.
# path|kind|name
"""


SAMPLE = """import QtQuick 2.15
import QtQuick.Controls 2.15
Rectangle {
    id: page
    // Button { id: inComment }
    property string hint: "Button {"
    Button { id: rawButton }
    Controls1.Button { objectName: "qualified" }
    RadioButton { id: rawRadio; onClicked: { if (x) { y() } } }
    CheckBox { }
    Rectangle {
        id: okBtn
        Rectangle {
            id: bgOkBtn
            KitLabel { text: "OK" }
            MouseArea { onClicked: page.ok() }
        }
    }
    Rectangle {
        id: iconBtn
        Image { source: "qrc:/resource/Icon.png" }
        MouseArea { }
    }
    Image {
        id: imgChecked
        source: checked ? "qrc:/resource/CheckIcon.png" : ""
    }
    Image {
        id: imgClose
        source: "qrc:/resource/CloseIcon.png"
        MouseArea { anchors.fill: parent; onClicked: page.close() }
    }
    Image {
        id: imgBlocker
        MouseArea { anchors.fill: parent }
    }
    KitTextButton { id: kitButton }
    Component.onCompleted: { var o = { a: 1 } }
}
"""

SAMPLE_PLACES = ["sample|button|rawButton", "sample|button|objectName \"qualified\"", "sample|radio|rawRadio",
                 "sample|checkbox|page/CheckBox", "sample|rectbutton|okBtn", "sample|checkmark|imgChecked",
                 "sample|picturebutton|imgClose"]


def self_test():
    import tempfile
    with tempfile.NamedTemporaryFile("w", suffix=".qml", delete=False) as f:
        f.write(SAMPLE)
    try:
        got = ["|".join(p) for p in places_of(f.name, "sample")]
    finally:
        os.unlink(f.name)
    if got != SAMPLE_PLACES:
        print("self-test: expected %s, got %s" % (SAMPLE_PLACES, got))
        return 1
    print("self-test: %d places as expected" % len(got))
    return 0


def main(argv):
    if "--self-test" in argv:
        return self_test()
    found = all_places()
    if "--list" in argv:
        for p in found:
            print(p)
        return 0
    if "--write" in argv:
        with open(ALLOWLIST, "w", encoding="utf-8") as f:
            f.write(HEADER)
            for p in sorted(found):
                f.write(p + "\n")
        print("%d places written to %s" % (len(found), os.path.relpath(ALLOWLIST, ROOT)))
        return 0
    allowed = Counter(read_allowlist())
    have = Counter(found)
    new = have - allowed
    gone = allowed - have
    for p in sorted(new.elements()):
        print("new hand-made control (use the kit, qml/controls/README.md): " + p)
    for p in sorted(gone.elements()):
        print("allowed place no longer there (take it out of tools/kit-controls-allowlist.txt): " + p)
    print("%d hand-made controls, %d allowed, %d new, %d gone" % (sum(have.values()), sum(allowed.values()),
                                                                sum(new.values()), sum(gone.values())))
    return 1 if new or gone else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
