#!/usr/bin/env python3
"""Guards the control kit: no new hand-made control outside the kit's own
documents.

    tools/check-kit-controls.py [--list] [--write] [--self-test]

It finds, in every QML document but the kit's own (qml/controls/Kit*.qml),
  button     a toolkit Button (`Button {`, also module-qualified)
  radio      a toolkit RadioButton
  checkbox   a toolkit CheckBox
  rectbutton a Rectangle named like a button (btn/Btn/Button in its id or
             objectName) with a Text and a MouseArea of its own
  checkmark  an Image showing the check picture (CheckIcon)
  picturebutton an Image with a pointer area of its own that takes clicks,
             or a sibling pointer area filling it that does (KitPictureButton
             plays it)
  textbutton a Text (KitLabel, KitWrappedText) the same way
  framebutton a Rectangle holding a Text or Image among its own children,
             with a pointer area that fills it and takes clicks
  repeattimer a repeating Timer that a pointer area of the document starts
             at its press or press-and-hold (KitAutoRepeat plays it)
  drag       a pointer area that moves something by the pointer's offset
             while it is held (KitTitleBar's hostWindow moves a window)
  toolbarbutton a KitTextButton that writes out the tool-bar buttons' look
             (the small font, a filling label with side margins, fitted
             text, in the Tab chain): CustomButtonWhiteBorder plays it
and, in every document (the kit's own too),
  objectname a property that carries a part's objectName (an alias of a
             part's objectName or of a control's `...ObjectName`, or a
             property read whole or as the start of an objectName binding)
             not named `...ObjectName` (`...ObjectNamePrefix`,
             `...ObjectNameSuffix` for the parts of a name)
and, in the documents and scripts of qml/controls,
  themeread  a read by bare name of a value the theme holds (widthScale,
             heightScale, the font sizes, the button heights, baseTextColor):
             the controls read KitTheme
and compares them with tools/kit-controls-allowlist.txt, the places that are
still allowed, grouped under a one-line reason each. A pointer area takes
clicks when it has a click, double-click, press or release handler that is
not empty. It fails on a place that is not in the list (use the kit:
qml/controls/README.md) and on a listed place that is gone (take it out of
the list, which only shrinks). tools/check-kept-names.py --catalogue
checks the kit's catalogue. --list prints the places found; --write takes the gone places out of the
list (keeping the groups); --self-test runs the finder over sample documents
and a scratch copy of the documents.

A place is `path|kind|name`: name is the element's id, else its objectName,
else the nearest id above it and the element's type.
"""
import os
import re
import sys

import qmlscan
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
        # The script blocks (handlers with braces) opened in it.
        self.scripts = []
        self.text = []
        # The rest of the opening line: the whole of a one-line object.
        self.head = ""


def strip_comments_and_strings(line, in_block_comment):
    """The line without comments and with string contents blanked (so that
    braces in strings do not count)."""
    return qmlscan.strip(line, in_block_comment, string_fill="_")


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
                block.head = line[pos:]
                # Properties on the opening line (a one-line object).
                rest = re.split(r"[{}]", line[pos:], maxsplit=1)[0]
                inline_id = re.search(r"(?:^|[\s;])id\s*:\s*([A-Za-z_][A-Za-z0-9_]*)", rest)
                if inline_id:
                    block.id = inline_id.group(1)
                inline_name = re.search(r"(?:^|[\s;])objectName\s*:\s*(\"[^\"]*\")", raw[pos:pos + len(rest)])
                if inline_name:
                    block.object_name = inline_name.group(1)
            elif kind == "brace":
                script = Block("{", stack[-1])
                stack[-1].scripts.append(script)
                stack.append(script)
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


# What a control opens lies on a surface of its own: the buttons on it count.
SURFACES = {"Popup", "Menu", "Component", "Window"}
LABELS = {"Text", "KitLabel", "KitWrappedText"}
PICTURES = {"Image", "AnimatedImage"}
# A click handler that does something (an empty one only swallows the click,
# as an area without a handler blocks the pointer).
AREA_CLICKS = re.compile(r"(?:^|[;{])\s*on(Clicked|DoubleClicked|Pressed|Released)\s*:(?![ \t]*\{[ \t]*\})", re.M)
AREA_FILL = re.compile(r"(?:^|[;{])\s*anchors\.fill\s*:\s*([A-Za-z_][A-Za-z0-9_]*)\s*(?:$|[;}])", re.M)


def short_type(block):
    return block.type.split(".")[-1]


def own_text(block):
    """A block's own lines, the rest of its opening line included."""
    return block.head + "\n" + "\n".join(block.text)


def clicking_areas(block):
    """The pointer areas among a block's children that take clicks."""
    return [c for c in object_children(block) if short_type(c) == "MouseArea" and AREA_CLICKS.search(own_text(c))]


def fills(area, block):
    """Whether a pointer area fills the given block (its parent, or by id)."""
    m = AREA_FILL.search(own_text(area))
    if not m:
        return False
    target = m.group(1)
    if target == "parent":
        return area.parent is block
    return block.id is not None and target == block.id


def shape_kind(block):
    """What a hand-made control by its shape is: a label or picture with a
    clicking pointer area as its child or as a sibling that fills it, or a
    Rectangle holding a label or picture with a clicking pointer area that
    fills it. None when the block is none of these."""
    t = short_type(block)
    if t in LABELS or t in PICTURES:
        kind = "textbutton" if t in LABELS else "picturebutton"
        if clicking_areas(block):
            return kind
        siblings = block.parent.children if block.parent is not None else []
        if block.id and any(fills(a, block) for s in siblings if s is not block for a in clicking_areas_of(s, block.parent)):
            return kind
        return None
    if t == "Rectangle":
        held = any(short_type(c) in LABELS or short_type(c) in PICTURES for c in object_children(block))
        if held and any(fills(a, block) for a in clicking_areas(block)):
            return "framebutton"
    return None


def clicking_areas_of(sibling, parent):
    """A sibling block when it is a clicking pointer area, as a list."""
    if short_type(sibling) == "MouseArea" and AREA_CLICKS.search(own_text(sibling)):
        return [sibling]
    return []


PRESS_HANDLER = re.compile(r"(?:^|[;{])\s*on(Pressed|PressAndHold|Entered)\s*:", re.M)
REPEATING = re.compile(r"(?:^|[;{])\s*repeat\s*:\s*true\b", re.M)
MOVES = re.compile(r"\.[xy]\s*(?:\+=|=)(?!=)")
POINTER = re.compile(r"\bmouse\.[xy]\b")


def all_blocks(block):
    for c in block.children:
        yield c
        yield from all_blocks(c)


def handler_text(block):
    """A block's own lines with those of its script blocks (handlers with
    braces), but not of its child objects."""
    parts = [own_text(block)]
    for c in block.scripts:
        parts.append(handler_text(c))
    return "\n".join(parts)


def repeat_and_drag_places(root, rel):
    """The repeating timers started by a press, and the pointer areas that
    move something while held, in one document."""
    found = []
    blocks = list(all_blocks(root))
    areas = [b for b in blocks if short_type(b) == "MouseArea"]
    for timer in blocks:
        if short_type(timer) != "Timer" or not timer.id or not REPEATING.search(own_text(timer)):
            continue
        starts = re.compile(r"\b%s\.(?:start|restart)\(\)|\b%s\.running\s*=\s*true" % (timer.id, timer.id))
        # The press of a pointer area, or of a control's own (a kit
        # picture button's pressed()).
        if any(PRESS_HANDLER.search(handler_text(b)) and starts.search(handler_text(b)) for b in blocks if b is not timer):
            found.append((rel, "repeattimer", timer.id))
    for area in areas:
        text = handler_text(area)
        if re.search(r"(?:^|[;{])\s*onPositionChanged\s*:", text, re.M) and MOVES.search(text) and POINTER.search(text):
            found.append((rel, "drag", name_of(area)))
    return found


NAME_CARRIER_OK = re.compile(r"[oO]bjectName(?:Prefix|Suffix)?$")
NAME_ALIAS = re.compile(r"^\s*(?:readonly\s+)?property\s+alias\s+(\w+)\s*:\s*\w+\.(?:objectName|\w+ObjectName)\s*$", re.M)
DECLARED = re.compile(r"^\s*(?:readonly\s+)?property\s+(?:string|var)\s+(\w+)\b", re.M)
NAME_BINDING = re.compile(r"(?:^|[\s;{])(?:objectName|\w+ObjectName)\s*:\s*(?:\w+\.)?(\w+)\s*(?:\+|$|[;}])", re.M)


def objectname_places(path, rel):
    """The properties of one document that carry an objectName under a name
    outside the rule."""
    with open(path, encoding="utf-8") as f:
        text = "\n".join(strip_comments_and_strings(l, False)[0] for l in f.read().split("\n"))
    carriers = set(NAME_ALIAS.findall(text))
    declared = set(DECLARED.findall(text))
    carriers |= {p for p in NAME_BINDING.findall(text) if p in declared}
    return [(rel, "objectname", p) for p in sorted(carriers) if not NAME_CARRIER_OK.search(p)]


# The look CustomButtonWhiteBorder gives, written out on a KitTextButton.
TOOLBAR_RECIPE = [re.compile(r"(?:^|[;{])\s*%s\s*(?:$|[;}])" % p, re.M) for p in (
    r"fontSize\s*:\s*(?:KitTheme\.)?normalSmallFontSize\b[^;\n]*", r"labelFills\s*:\s*true", r"labelSideMargin\s*:\s*2",
    r"fitText\s*:\s*true", r"takesFocus\s*:\s*true")]
TOOLBAR_PRESET = "qml/controls/CustomButtonWhiteBorder.qml"


THEME_NAMES = ("widthScale", "heightScale", "smallFontSize", "middleFontSize", "normalSmallFontSize",
               "normalFontSize", "boldFontSize", "largeFontSize", "ultraFontSize", "baseTextColor",
               "baseButtonHeight", "baseSmallButtonHeight")
THEME_READ = re.compile(r"(?<![\w.])(%s)\b" % "|".join(THEME_NAMES))
# A property of that name declared or set (not read) on the line.
THEME_OWN = re.compile(r"(^|[{;])(\s*(?:(?:readonly\s+)?property\s+\w+\s+)?)(?:%s)(\s*:)" % "|".join(THEME_NAMES))


def theme_read_places(path, rel):
    """The bare-name reads of the theme's values in one document of the
    kit (the theme itself declares them)."""
    found = []
    in_comment = False
    with open(path, encoding="utf-8") as f:
        for raw in f.read().split("\n"):
            line, in_comment = strip_comments_and_strings(raw, in_comment)
            rest = THEME_OWN.sub(r"\1\2\3", line)
            found.extend((rel, "themeread", m.group(1)) for m in THEME_READ.finditer(rest))
    return found


def places_of(path, rel):
    found = []

    def visit(block, inside_button):
        for c in block.children:
            t = short_type(c)
            here = inside_button
            if c.type == "{":
                pass
            elif t in KINDS:
                found.append((rel, KINDS[t], name_of(c)))
            elif t == "Rectangle" and not inside_button and is_rect_button(c):
                found.append((rel, "rectbutton", name_of(c)))
                here = True
            elif t == "Image" and re.search(r"^\s*source\s*:.*CheckIcon", "\n".join(c.text), re.M):
                found.append((rel, "checkmark", name_of(c)))
            elif t == "Image" and is_picture_button(c):
                found.append((rel, "picturebutton", name_of(c)))
                here = True
            elif t == "KitTextButton" and rel != TOOLBAR_PRESET and all(r.search(own_text(c)) for r in TOOLBAR_RECIPE):
                found.append((rel, "toolbarbutton", name_of(c)))
            elif t in SURFACES:
                here = False
            elif not inside_button:
                kind = shape_kind(c)
                if kind:
                    found.append((rel, kind, name_of(c)))
                    here = True
            visit(c, here)

    tree = parse(path)
    visit(tree, False)
    found.extend(repeat_and_drag_places(tree, rel))
    return found


def all_places(root=ROOT):
    """The places of every document under root/qml but the kit's own."""
    places = []
    for folder, dirs, files in os.walk(os.path.join(root, "qml")):
        dirs.sort()
        rel_folder = os.path.relpath(folder, root).replace(os.sep, "/")
        for name in sorted(files):
            if rel_folder == "qml/controls" and name.endswith(".js"):
                places.extend(theme_read_places(os.path.join(folder, name), rel_folder + "/" + name))
            if not name.endswith(".qml"):
                continue
            path = os.path.join(folder, name)
            rel = os.path.relpath(path, root).replace(os.sep, "/")
            places.extend(objectname_places(path, rel))
            if rel_folder == "qml/controls" and name != "KitTheme.qml":
                places.extend(theme_read_places(path, rel))
            if rel_folder == "qml/controls" and name.startswith("Kit"):
                continue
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


HEADER = """# Hand-made controls outside the kit's own documents that are still allowed
# (tools/check-kit-controls.py). The list only shrinks: a new place uses the
# control kit (qml/controls/README.md); a place that is gone is taken out
# (--write does it and keeps the groups). Each group says in one line why
# its places stay hand-made.
# path|kind|name
"""


def write_allowlist(found):
    """Takes the places that are gone out of the list, keeping the groups and
    their reasons (a group left empty goes with its reason). A new place is
    not added: it uses the kit, or is added by hand with a reason."""
    have = Counter(found)
    with open(ALLOWLIST, encoding="utf-8") as f:
        lines = f.read().split("\n")
    body = []
    for line in lines[len(HEADER.split("\n")) - 1:]:
        entry = line.strip()
        if entry and not entry.startswith("#"):
            if have[entry] <= 0:
                continue
            have[entry] -= 1
        body.append(line)
    groups, group = [], []
    for line in body + [""]:
        if line.strip():
            group.append(line)
        elif group:
            groups.append(group)
            group = []
    groups = [g for g in groups if any(not l.startswith("#") for l in g)]
    with open(ALLOWLIST, "w", encoding="utf-8") as f:
        f.write(HEADER)
        for g in groups:
            f.write("\n" + "\n".join(g) + "\n")
    return sum(1 for g in groups for l in g if not l.startswith("#"))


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


def wrapped(body):
    return "import QtQuick 2.15\nItem {\n    id: page\n" + body + "\n}\n"


# The finder by shape: (case, document body, places expected).
SHAPE_CASES = [
    ("a label with a clicking area of its own", """
    Text { id: txtMore; text: "more"
        MouseArea { anchors.fill: parent; onClicked: page.more() } }""", ["sample|textbutton|txtMore"]),
    ("a picture and a sibling area that fills it", """
    Image { id: imgAlert; source: "a.png" }
    MouseArea {
        anchors.fill: imgAlert
        onPressed: page.alert()
    }""", ["sample|picturebutton|imgAlert"]),
    ("a sibling area that fills another item", """
    Image { id: imgAlert; source: "a.png" }
    Item { id: other }
    MouseArea { anchors.fill: other; onClicked: page.alert() }""", []),
    ("a frame holding a label, its area filling it", """
    Rectangle {
        id: recApply
        KitLabel { text: "Apply" }
        MouseArea {
            anchors.fill: parent
            onClicked: {
                page.apply()
            }
        }
    }""", ["sample|framebutton|recApply"]),
    ("a frame holding a picture, its area filling it by id", """
    Rectangle { id: recLog; Image { source: "log.png" }
        MouseArea { anchors.fill: recLog; onDoubleClicked: page.log() } }""", ["sample|framebutton|recLog"]),
    ("an area over part of the frame only", """
    Rectangle { id: recPart; Text { text: "x" }
        MouseArea { anchors.left: parent.left; width: 4; onClicked: page.x() } }""", []),
    ("an area that only swallows the click", """
    Rectangle { id: recTile; Image { source: "mic.png" }
        MouseArea { anchors.fill: parent; onClicked: {} } }""", []),
    ("an area that only follows the pointer", """
    Rectangle { id: recHint; Text { text: "hint" }
        MouseArea { anchors.fill: parent; hoverEnabled: true; onEntered: page.hint() } }""", []),
    ("a row whose labels lie deeper than its own children", """
    Rectangle { id: recRow
        Row { Text { text: "a" } Text { text: "b" } }
        MouseArea { anchors.fill: parent; onClicked: page.pick() } }""", []),
    ("a label inside a frame button counts once", """
    Rectangle { id: recOnce
        Text { id: txtOnce; text: "once"; MouseArea { anchors.fill: parent; onClicked: page.a() } }
        MouseArea { anchors.fill: parent; onClicked: page.b() } }""", ["sample|framebutton|recOnce"]),
    ("the rows of a drop-down's own list count on their own", """
    Rectangle { id: recChoice
        Text { text: choice }
        MouseArea { anchors.fill: parent; onClicked: menuChoice.open() }
        Popup { id: menuChoice
            Rectangle { id: recChoiceRow; Text { text: "one" }
                MouseArea { anchors.fill: parent; onClicked: page.choose(1) } } } }""",
     ["sample|framebutton|recChoice", "sample|framebutton|recChoiceRow"]),
    ("a kit control with an area of the owner's", """
    KitTextButton { id: btnKit; MouseArea { anchors.fill: parent; onClicked: page.k() } }""", []),
    ("a repeating timer started by a press", """
    Timer { id: tmStep; interval: 100; repeat: true; onTriggered: page.step() }
    MouseArea {
        anchors.fill: parent
        onPressAndHold: {
            page.held = true
            tmStep.start()
        }
        onReleased: tmStep.stop()
    }""", ["sample|repeattimer|tmStep"]),
    ("a repeating timer started by a kit button's press", """
    Timer { id: tmZoom; repeat: true; onTriggered: page.zoom() }
    KitPictureButton { id: imgZoom; onPressed: tmZoom.start() }""", ["sample|repeattimer|tmZoom"]),
    ("a repeating timer that no press starts", """
    Timer { id: tmClock; repeat: true; running: page.visible }
    MouseArea { anchors.fill: parent; onPressed: tmOther.start() }""", []),
    ("a one-shot timer started by a press", """
    Timer { id: tmOnce; interval: 500 }
    MouseArea { anchors.fill: parent; onPressed: tmOnce.start() }""", []),
    ("a window dragged by the pointer's offset", """
    MouseArea {
        id: maDrag
        property point clickPos
        onPressed: clickPos = Qt.point(mouse.x, mouse.y)
        onPositionChanged: {
            var dx = mouse.x - clickPos.x
            hostWindow.x = hostWindow.x + dx
        }
    }""", ["sample|drag|maDrag"]),
    ("an area that only follows the pointer's position", """
    MouseArea { id: maHover; hoverEnabled: true; onPositionChanged: page.hint(mouse.x) }""", []),
    ("a text button that writes out the tool-bar look", """
    KitTextButton { id: btnClose; fontSize: normalSmallFontSize; labelFills: true
        labelSideMargin: 2; fitText: true; takesFocus: true }
    KitTextButton {
        id: btnTool
        fontSize: normalSmallFontSize * 1.1
        labelFills: true
        labelSideMargin: 2
        fitText: true
        takesFocus: true
    }
    KitTextButton { id: btnOther; labelFills: true; labelSideMargin: 2; takesFocus: true }
    CustomButtonWhiteBorder { id: btnPreset; labelSideMargin: 2 }""",
     ["sample|toolbarbutton|btnClose", "sample|toolbarbutton|btnTool"]),
    ("objectName carriers named by the rule", """
    property alias labelObjectName: txtLabel.objectName
    property alias areaObjectName: kitButton.areaObjectName
    property string rowObjectNamePrefix: ""
    property string objectNameSuffix: ""
    Text { id: txtLabel }
    Repeater { Item { objectName: page.rowObjectNamePrefix + index } }
    Item { objectName: "recZoom" + page.objectNameSuffix }""", []),
    ("objectName carriers outside the rule", """
    property alias labelName: txtLabel.objectName
    property alias faceName: kitButton.textObjectName
    property string rowName: ""
    property string inputName: ""
    Text { id: txtLabel }
    Repeater { Item { objectName: page.rowName + index } }
    KitTextField { textObjectName: inputName }""",
     ["sample|objectname|faceName", "sample|objectname|inputName", "sample|objectname|labelName",
      "sample|objectname|rowName"]),
    ("data that only goes into a name", """
    property string key: ""
    property string tagName: ""
    Item { objectName: "rec" + page.key + "Title" }
    KitTagChip { tagName: page.tagName }""", []),
]

# The bare-name reads of the theme's values in a kit document: (case,
# document body, places expected).
THEME_CASES = [
    ("the theme's values read by bare name", """
    property real inset: 4 * widthScale
    property int fontSize: KitTheme.normalFontSize
    // a comment on heightScale
    property string hint: "baseTextColor"
    Text { color: baseTextColor; font.pixelSize: a ? normalFontSize : 10 }""",
     ["sample|themeread|widthScale", "sample|themeread|baseTextColor", "sample|themeread|normalFontSize"]),
    ("a control's own property named like a theme value", """
    property real widthScale: KitTheme.widthScale
    Item { normalFontSize: KitTheme.normalFontSize }""", []),
]

# A hand-made button put into a scratch copy of a real document.
SCRATCH_DOCUMENT = "qml/devicelist/SWDeleteUnit.qml"
SCRATCH_BUTTON = """
    Rectangle {
        id: recScratchApply
        Text { text: "Scratch" }
        MouseArea { anchors.fill: parent; onClicked: console.log("scratch") }
    }
"""


def places_in(text):
    import tempfile
    with tempfile.NamedTemporaryFile("w", suffix=".qml", delete=False) as f:
        f.write(text)
    try:
        return ["|".join(p) for p in objectname_places(f.name, "sample") + places_of(f.name, "sample")]
    finally:
        os.unlink(f.name)


def theme_reads_in(text):
    import tempfile
    with tempfile.NamedTemporaryFile("w", suffix=".qml", delete=False) as f:
        f.write(text)
    try:
        return ["|".join(p) for p in theme_read_places(f.name, "sample")]
    finally:
        os.unlink(f.name)


def scratch_check(add_button):
    """Copies the documents, puts the hand-made button into one of them when
    asked, and answers the new and the gone places against the real list."""
    import shutil
    import tempfile
    scratch = tempfile.mkdtemp()
    try:
        shutil.copytree(QML, os.path.join(scratch, "qml"))
        if add_button:
            path = os.path.join(scratch, SCRATCH_DOCUMENT)
            with open(path, encoding="utf-8") as f:
                text = f.read().rstrip()
            with open(path, "w", encoding="utf-8") as f:
                f.write(text[:-1] + SCRATCH_BUTTON + "}\n")
        have = Counter(all_places(scratch))
        allowed = Counter(read_allowlist())
        return sorted((have - allowed).elements()), sorted((allowed - have).elements())
    finally:
        shutil.rmtree(scratch)


def self_test():
    failures = []
    got = places_in(SAMPLE)
    if got != SAMPLE_PLACES:
        failures.append("the sample document: expected %s, got %s" % (SAMPLE_PLACES, got))
    for case, body, expected in SHAPE_CASES:
        got = places_in(wrapped(body))
        if got != expected:
            failures.append("%s: expected %s, got %s" % (case, expected, got))
    for case, body, expected in THEME_CASES:
        got = theme_reads_in(wrapped(body))
        if got != expected:
            failures.append("%s: expected %s, got %s" % (case, expected, got))
    for add_button, expected in ((False, ([], [])),
                                 (True, ([SCRATCH_DOCUMENT + "|framebutton|recScratchApply"], []))):
        got = scratch_check(add_button)
        if got != expected:
            failures.append("a scratch copy of the documents%s: expected new, gone %s, got %s" % (
                " with a hand-made button" if add_button else "", expected, got))
    for f in failures:
        print("self-test: " + f)
    if failures:
        return 1
    print("self-test: the sample, %d shapes, %d theme cases and the scratch copies as expected" % (
        len(SHAPE_CASES), len(THEME_CASES)))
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
        kept = write_allowlist(found)
        print("%d places kept in %s" % (kept, os.path.relpath(ALLOWLIST, ROOT)))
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
