#!/usr/bin/env python3
"""Guards the palette: no colour written out in a QML document or script
outside the theme.

    tools/check-colour-literals.py [--list] [--figures [ROOT]] [--self-test]

It finds, in every document and script under qml/ but the theme itself
(qml/controls/KitTheme.qml), a colour written as a constant:
  - a string that is a colour: "#rgb", "#rrggbb", "#aarrggbb" or a colour's
    name in any case ("white", "LightGray", ...), in double or single
    quotes, but not a translated text (qsTr("White"));
  - Qt.rgba(), Qt.rgb(), Qt.hsla(), Qt.hsva() or Qt.hsl() of numbers only.
"transparent" is not a colour of the palette (it is no fill at all) and is
not counted; a colour computed from a value (Qt.hsva(hue / 360, 1, 1, 1))
is not a constant. Comments do not count. The screens read the palette as
KitTheme.<name>.

The places found are compared with tools/colour-literals-allowlist.txt: the
colours that are data (a tag's or group's colour the user chooses and the
file keeps, the colour picker's presets and spectrum, the marks a channel's
frequency cell shares with the channel model), grouped under a one-line
reason each. It fails on a place not in the list (use the palette, or list a
data colour with its reason) and on a listed place that is gone (take it out
of the list). --list prints the places found; --figures prints the colours
written out per folder of ROOT (default: this tree), the theme's own and the
palette's size; --self-test runs the finder over sample documents and a
scratch copy of the documents.

A place is `path|literal`, the literal as written (quotes left out); a
literal written twice in one document is listed twice.
"""
import os
import re
import sys
from collections import Counter

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
ALLOWLIST = os.path.join(ROOT, "tools", "colour-literals-allowlist.txt")
THEME = "qml/controls/KitTheme.qml"

# The colour names QML takes (the SVG names).
COLOUR_NAMES = set("""
aliceblue antiquewhite aqua aquamarine azure beige bisque black blanchedalmond blue blueviolet brown burlywood
cadetblue chartreuse chocolate coral cornflowerblue cornsilk crimson cyan darkblue darkcyan darkgoldenrod darkgray
darkgreen darkgrey darkkhaki darkmagenta darkolivegreen darkorange darkorchid darkred darksalmon darkseagreen
darkslateblue darkslategray darkslategrey darkturquoise darkviolet deeppink deepskyblue dimgray dimgrey dodgerblue
firebrick floralwhite forestgreen fuchsia gainsboro ghostwhite gold goldenrod gray grey green greenyellow honeydew
hotpink indianred indigo ivory khaki lavender lavenderblush lawngreen lemonchiffon lightblue lightcoral lightcyan
lightgoldenrodyellow lightgray lightgreen lightgrey lightpink lightsalmon lightseagreen lightskyblue lightslategray
lightslategrey lightsteelblue lightyellow lime limegreen linen magenta maroon mediumaquamarine mediumblue
mediumorchid mediumpurple mediumseagreen mediumslateblue mediumspringgreen mediumturquoise mediumvioletred
midnightblue mintcream mistyrose moccasin navajowhite navy oldlace olive olivedrab orange orangered orchid
palegoldenrod palegreen paleturquoise palevioletred papayawhip peachpuff peru pink plum powderblue purple red
rosybrown royalblue saddlebrown salmon sandybrown seagreen seashell sienna silver skyblue slateblue slategray
slategrey snow springgreen steelblue tan teal thistle tomato turquoise violet wheat white whitesmoke yellow
yellowgreen""".split())
HEX = re.compile(r"#(?:[0-9a-fA-F]{3}|[0-9a-fA-F]{6}|[0-9a-fA-F]{8})")
NUMBER = r"\s*[-+]?(?:\d+\.?\d*|\.\d+)\s*"
CONSTANT_CALL = re.compile(r"\bQt\.(?:rgba|rgb|hsla|hsva|hsl)\((?:%s,){2,3}%s\)" % (NUMBER, NUMBER))


TRANSLATED = re.compile(r"\bqs(?:Tr|TrId|Translate\s*\([^()]*,)\s*\(?\s*$")


def is_colour(text):
    return bool(HEX.fullmatch(text)) or text.lower() in COLOUR_NAMES


def literals_in(source):
    """The colour constants of one document's text, in order: each as
    written (a string's text without its quotes, or the whole Qt call)."""
    found = []
    i = 0
    n = len(source)
    code_start = 0

    def calls(upto):
        found.extend(m.group(0) for m in CONSTANT_CALL.finditer(source, code_start, upto))

    while i < n:
        c = source[i]
        if source.startswith("//", i):
            calls(i)
            end = source.find("\n", i)
            i = n if end < 0 else end
            code_start = i
        elif source.startswith("/*", i):
            calls(i)
            end = source.find("*/", i + 2)
            i = n if end < 0 else end + 2
            code_start = i
        elif c in "\"'`":
            calls(i)
            j = i + 1
            while j < n and source[j] != c:
                j += 2 if source[j] == "\\" else 1
            text = source[i + 1:j]
            # A translated text ("White" in a list of choices) is not a colour.
            if is_colour(text) and not TRANSLATED.search(source, max(0, i - 200), i):
                found.append(text)
            i = j + 1
            code_start = i
        else:
            i += 1
    calls(n)
    return found


def files_of(root):
    for folder, dirs, files in os.walk(os.path.join(root, "qml")):
        dirs.sort()
        for name in sorted(files):
            if name.endswith((".qml", ".js")):
                path = os.path.join(folder, name)
                yield path, os.path.relpath(path, root).replace(os.sep, "/")


def places_of(root):
    places = []
    for path, rel in files_of(root):
        if rel == THEME:
            continue
        with open(path, encoding="utf-8") as f:
            places.extend("%s|%s" % (rel, lit) for lit in literals_in(f.read()))
    return places


def read_allowlist(path=ALLOWLIST):
    entries = []
    if os.path.exists(path):
        with open(path, encoding="utf-8") as f:
            for line in f:
                line = line.strip()
                if line and not line.startswith("#"):
                    entries.append(line)
    return entries


def compare(found, allowed):
    have, listed = Counter(found), Counter(allowed)
    return sorted((have - listed).elements()), sorted((listed - have).elements())


def palette_size(root):
    with open(os.path.join(root, THEME), encoding="utf-8") as f:
        text = f.read()
    colours = re.findall(r"^\s*(?:readonly\s+)?property\s+(?:color|string)\s+(\w+)", text, re.M)
    tables = re.findall(r"^\s*(?:readonly\s+)?property\s+var\s+(\w+)\s*:\s*\[", text, re.M)
    return len(colours), tables, len(literals_in(text))


def figures(root):
    per_folder = Counter()
    for place in places_of(root):
        per_folder[place.split("|")[0].split("/")[1]] += 1
    total = sum(per_folder.values())
    print("colours written out in qml/ outside the theme: %d (%s)" % (
        total, ", ".join("%s %d" % kv for kv in sorted(per_folder.items())) or "none"))
    if os.path.exists(os.path.join(root, THEME)):
        colours, tables, own = palette_size(root)
        print("palette: %d named colours%s; %d colours written in the theme" % (
            colours, " and the tables " + ", ".join(tables) if tables else "", own))
    return 0


# The finder: (case, document text, literals expected).
CASES = [
    ("colours as strings, in double and single quotes, any case", """
    Rectangle { color: "#3d474c"; border.color: 'white'
        Text { color: "#80FFFFFF" } Item { property color c: "#fff"; property color d: "LightGray" } }""",
     ["#3d474c", "white", "#80FFFFFF", "#fff", "LightGray"]),
    ("colours in a script: assignments, comparisons, lists", """
    function paint(ctx) { ctx.strokeStyle = "red"; return x === "#00ff00" ? ["black", "orange"] : [] }""",
     ["red", "#00ff00", "black", "orange"]),
    ("Qt colour calls of numbers only", """
    Rectangle { color: Qt.rgba(0.2, 0.4, 1, 0.5); border.color: Qt.rgb(1,0,0)
        property color h: Qt.hsva(value / 360, 1, 1, 1); property color k: Qt.hsla(.5, 1, 1, 1) }""",
     ["Qt.rgba(0.2, 0.4, 1, 0.5)", "Qt.rgb(1,0,0)", "Qt.hsla(.5, 1, 1, 1)"]),
    ("no fill, comments, words and pictures are not colours", """
    // color: "#ff0000"
    /* border.color: "white"
       Qt.rgba(1, 0, 0, 1) */
    Rectangle { color: "transparent"; objectName: "redButton"; property string s: "#12345"
        Image { source: "qrc:/resource/Red.png" } Text { text: qsTr("Orange") + "#ff" }
        KitDropDown { model: [qsTr("White"), qsTranslate("Setting", "Black")] } }""", []),
    ("a quote or a comment marker inside a string", """
    Text { text: "it's // not a comment"; color: "#ffee58" }
    Text { text: 'say "white"'; color: 'black' }""", ["#ffee58", "black"]),
    ("theme reads are not literals", """
    Rectangle { color: KitTheme.panelColor; border.color: enabled ? KitTheme.frameColor : "#69737c" }""",
     ["#69737c"]),
]

SCRATCH_DOCUMENT = "qml/devicelist/SWDeleteUnit.qml"
SCRATCH_ITEM = '\n    Rectangle { objectName: "recScratch"; color: "#123456" }\n'


def scratch_check(add_literal):
    """Copies the documents, writes a colour into one of them when asked,
    and answers the new and gone places against the real list."""
    import shutil
    import tempfile
    scratch = tempfile.mkdtemp()
    try:
        shutil.copytree(os.path.join(ROOT, "qml"), os.path.join(scratch, "qml"))
        if add_literal:
            path = os.path.join(scratch, SCRATCH_DOCUMENT)
            with open(path, encoding="utf-8") as f:
                text = f.read().rstrip()
            with open(path, "w", encoding="utf-8") as f:
                f.write(text[:-1] + SCRATCH_ITEM + "}\n")
        return compare(places_of(scratch), read_allowlist())
    finally:
        shutil.rmtree(scratch)


def self_test():
    failures = []
    for case, text, expected in CASES:
        got = literals_in(text)
        if got != expected:
            failures.append("%s: expected %s, got %s" % (case, expected, got))
    gone_entry = SCRATCH_DOCUMENT + "|#abcdef"
    for case, found, allowed, expected in (
            ("a listed data colour", ["a.qml|#fab44b"], ["a.qml|#fab44b"], ([], [])),
            ("a second use of a listed colour", ["a.qml|#fab44b", "a.qml|#fab44b"], ["a.qml|#fab44b"],
             (["a.qml|#fab44b"], [])),
            ("a listed colour no longer there", [], [gone_entry], ([], [gone_entry]))):
        got = compare(found, allowed)
        if got != expected:
            failures.append("%s: expected new, gone %s, got %s" % (case, expected, got))
    for add_literal, expected in ((False, ([], [])), (True, ([SCRATCH_DOCUMENT + "|#123456"], []))):
        got = scratch_check(add_literal)
        if got != expected:
            failures.append("a scratch copy of the documents%s: expected new, gone %s, got %s" % (
                " with a colour written out" if add_literal else "", expected, got))
    for f in failures:
        print("self-test: " + f)
    if failures:
        return 1
    print("self-test: %d finder cases, the list's comparison and the scratch copies as expected" % len(CASES))
    return 0


def main(argv):
    if "--self-test" in argv:
        return self_test()
    if "--figures" in argv:
        rest = argv[argv.index("--figures") + 1:]
        return figures(os.path.abspath(rest[0]) if rest else ROOT)
    found = places_of(ROOT)
    if "--list" in argv:
        for p in found:
            print(p)
        return 0
    allowed = read_allowlist()
    new, gone = compare(found, allowed)
    for p in new:
        print("colour written out (use the palette, KitTheme.<name>; qml/controls/README.md): " + p)
    for p in gone:
        print("allowed colour no longer there (take it out of tools/colour-literals-allowlist.txt): " + p)
    print("%d colours written out, %d allowed, %d new, %d gone" % (len(found), len(allowed), len(new), len(gone)))
    return 1 if new or gone else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
