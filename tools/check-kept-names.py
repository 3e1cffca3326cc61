#!/usr/bin/env python3
"""Names other documents and tests rely on, and the kit's catalogue.

Without arguments: every document listed in KEPT below still has, for each
of its names, an element with that id, an element (or a kit control's inner
part) with that objectName, or a property of that name, as the table says.
Where a kit control draws a part that a screen once drew itself, the screen
keeps the old name on what plays that part now (qml/controls/README.md,
"Names that stay"); this fails when one of them is renamed or dropped.

--catalogue: every control of the kit (qml/controls/Kit*.qml and Kit*.js,
and the kit's settings under the screens' names in KIT_SETTINGS) has a section of its own in qml/controls/README.md, and the section of a
kit control names each property and signal declared on the control's root.

--self-test: runs the catalogue check over sample catalogues.

Exits 1 and prints what is missing.
"""

import os
import re
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
QML = os.path.join(ROOT, "qml")
CONTROLS = os.path.join(QML, "controls")

# document: {"ids": [...], "objects": [...], "properties": [...]}
KEPT = {
    "CustomButtonWhiteBorder": {
        "ids": ["btRoot"],
        "objects": ["txtButtonlabel"],
        "properties": ["bgCustomBtn", "txtButtonlabel", "textSize"],
    },
    "DLLimitFunctionPwd": {
        "ids": ["okInputPWDBtn", "cancelInputPWDBtn"],
        "objects": ["txtInputPWDOk", "txtInputPWDCancel"],
        "properties": ["bgOkInputPWDBtn", "txtInputPWDOk", "bgCancelInputPWDBtn", "txtInputPWDCancel"],
    },
    "DLDeviceSettingSystemChannel": {
        "ids": ["rxResetBtn", "recManualThresholdS"],
        "objects": ["tmIncrThreshold", "tmDecrThreshold"],
        "properties": ["bgRXResetBtn", "tmIncrThreshold"],
    },
    "DLDeviceListTagBar": {"ids": ["selectTag"], "properties": ["bgSelectTag"]},
    "MonitorTagFilter": {"ids": ["selectTag"], "objects": ["txtSelectTag"], "properties": ["bgSelectTag"]},
    # The window keeps its Close button and its background by name; the
    # button and the Add TX Power popup live in documents of their own.
    "DLDeviceProfiles": {"properties": ["bgCloseBtn", "closeBtn"]},
    "DLDeviceProfilesCommands": {"ids": ["closeBtn"]},
    "DLDeviceProfilesAddTxPower": {"ids": ["btnOKAddTXPower"], "objects": ["txtBtnOKAddTXPower"]},
    "MonitorPageMenu": {
        "ids": ["btnMonitor"],
        "objects": ["img_openMonitorPageList", "txtMonitorItem"],
        "properties": ["img_openMonitorPageList", "txtMonitorChoosen"],
    },
    "MonitorSortMenu": {"ids": ["btnSort"], "objects": ["txtSortItem"], "properties": ["txtSortChoosen"]},
    "DLDeviceListChannelRow": {"objects": ["btnChannelTagItem", "colorItem01"]},
    "FCChannelListRow": {"objects": ["btnChannelTagItem", "colorItem01"]},
    "DLDeviceListUnitRow": {"objects": ["btnUnitTagItem", "colorItemUnit"]},
    "CustomSelectRxWindow": {
        "ids": ["recUnitTagItem", "btnTagItem01"],
        "objects": ["btnChannelTagItem", "colorItem01", "btnUnitTagItem", "colorItemUnit"],
    },
    "SWImportChannel": {"ids": ["closeBtn"], "objects": ["colorItem01"], "properties": ["bgCloseBtn"]},
    "DLMonitorSetting": {"ids": ["btnSave"], "objects": ["txtBtnSave"], "properties": ["bgSave", "txtBtnSave"]},
    "DLQuickCheck": {"ids": ["closeBtn"], "properties": ["bgCloseBtn"]},
    "DLDeviceSettingFrame": {"ids": ["closeBtn"], "properties": ["bgCloseBtn"]},
}


def documents():
    found = {}
    for folder, _, files in os.walk(QML):
        for name in files:
            if name.endswith(".qml"):
                found[name[:-4]] = os.path.join(folder, name)
    return found


def code_only(text):
    """The text without comments, so that a name left in a comment does not count."""
    text = re.sub(r"/\*.*?\*/", "", text, flags=re.S)
    return re.sub(r"(^|\s)//[^\n]*", r"\1", text)


def missing_names(document, text, kept):
    code = code_only(text)
    missing = []
    for name in kept.get("ids", []):
        if not re.search(r"\bid:\s*" + re.escape(name) + r"\s*$", code, re.M):
            missing.append("%s: no element with the id %s" % (document, name))
    for name in kept.get("objects", []):
        if not re.search(r"\b\w*[nN]ame:\s*\"" + re.escape(name) + r"\"", code):
            missing.append("%s: no element named %s (objectName)" % (document, name))
    for name in kept.get("properties", []):
        if not re.search(r"\bproperty\s+[\w.]+\s+" + re.escape(name) + r"\s*:", code):
            missing.append("%s: no property %s" % (document, name))
    return missing


def check_names():
    found = documents()
    missing = []
    for document, kept in sorted(KEPT.items()):
        path = found.get(document)
        if path is None:
            missing.append("%s: no such document" % document)
            continue
        with open(path, encoding="utf-8") as f:
            missing += missing_names(document, f.read(), kept)
    return missing


SECTION = re.compile(r"^## (\S+)[ \t]*\n(.*?)(?=^## |\Z)", re.M | re.S)
ROOT_PROPERTY = re.compile(r"^    (?:(?:readonly|default|required)\s+)*property\s+[A-Za-z_][\w.<>]*\s+([A-Za-z_]\w*)", re.M)
ROOT_SIGNAL = re.compile(r"^    signal\s+([A-Za-z_]\w*)", re.M)


# Settings of kit controls that keep a name the screens know and have a
# section of their own.
KIT_SETTINGS = ("CustomButtonWhiteBorder",)


def catalogue_faults(controls_dir, catalogue):
    """What the catalogue misses: a kit document (Kit*.qml, Kit*.js) without
    a section of its own, and a property or signal of a kit control (declared
    on its root) that its section does not name in backquotes."""
    sections = {m.group(1): m.group(2) for m in SECTION.finditer(catalogue)}
    faults = []
    for name in sorted(os.listdir(controls_dir)):
        stem, ext = os.path.splitext(name)
        if not (stem.startswith("Kit") or stem in KIT_SETTINGS) or ext not in (".qml", ".js"):
            continue
        title = stem if ext == ".qml" else name
        if title not in sections:
            faults.append("qml/controls/README.md: no section for %s" % name)
            continue
        if ext != ".qml":
            continue
        with open(os.path.join(controls_dir, name), encoding="utf-8") as f:
            text = f.read()
        for what, pattern in (("property", ROOT_PROPERTY), ("signal", ROOT_SIGNAL)):
            for member in pattern.findall(text):
                if not re.search(r"`[^`\n]*\b%s\b[^`\n]*`" % re.escape(member), sections[title]):
                    faults.append("qml/controls/README.md: the section %s does not list its %s %s" % (title, what, member))
    return faults


def check_catalogue():
    with open(os.path.join(CONTROLS, "README.md"), encoding="utf-8") as f:
        return catalogue_faults(CONTROLS, f.read())


KIT_SAMPLE = """import QtQuick 2.15
Item {
    id: kitSample
    property bool up: true
    readonly property alias label: kitSampleLabel
    signal picked(int index)
    Text { id: kitSampleLabel; property int inner: 0 }
}
"""

# The catalogue check: (case, kit documents, catalogue, faults expected).
CATALOGUE_CASES = [
    ("every member listed", {"KitSample.qml": KIT_SAMPLE, "KitHelp.js": "", "Other.qml": KIT_SAMPLE},
     "## KitSample\n| `up` | true | |\n| `label` (read only) | |\nSignal: `picked(index)`.\n## KitHelp.js\n", []),
    ("a kit control without a section", {"KitSample.qml": KIT_SAMPLE}, "## KitOther\n`up` `label` `picked`\n",
     ["qml/controls/README.md: no section for KitSample.qml"]),
    ("a kit script without a section", {"KitHelp.js": ""}, "## KitHelp\n",
     ["qml/controls/README.md: no section for KitHelp.js"]),
    ("a kit setting without a section", {"CustomButtonWhiteBorder.qml": KIT_SAMPLE},
     "## KitSample\n`up` `label` `picked`\n", ["qml/controls/README.md: no section for CustomButtonWhiteBorder.qml"]),
    ("a property and a signal listed only in another section", {"KitSample.qml": KIT_SAMPLE},
     "## KitSample\n| `up` | true |\n## KitNext\n`label` `picked`\n",
     ["qml/controls/README.md: the section KitSample does not list its property label",
      "qml/controls/README.md: the section KitSample does not list its signal picked"]),
    ("a name only inside a longer one", {"KitSample.qml": KIT_SAMPLE}, "## KitSample\n`upright` `label` `picked`\n",
     ["qml/controls/README.md: the section KitSample does not list its property up"]),
]


def self_test():
    import shutil
    import tempfile
    failures = []
    for case, files, catalogue, expected in CATALOGUE_CASES:
        scratch = tempfile.mkdtemp()
        try:
            for name, text in files.items():
                with open(os.path.join(scratch, name), "w", encoding="utf-8") as f:
                    f.write(text)
            got = catalogue_faults(scratch, catalogue)
        finally:
            shutil.rmtree(scratch)
        if got != expected:
            failures.append("%s: expected %s, got %s" % (case, expected, got))
    for f in failures:
        print("self-test: " + f)
    if not failures:
        print("self-test: %d catalogues as expected" % len(CATALOGUE_CASES))
    return 1 if failures else 0


def main():
    if "--self-test" in sys.argv[1:]:
        return self_test()
    missing = check_catalogue() if "--catalogue" in sys.argv[1:] else check_names()
    for line in missing:
        print(line)
    return 1 if missing else 0


if __name__ == "__main__":
    sys.exit(main())
