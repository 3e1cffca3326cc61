#!/usr/bin/env python3
"""Names other documents and tests rely on, and the kit's catalogue.

Without arguments: every document listed in KEPT below still has, for each
of its names, an element with that id, an element (or a kit control's inner
part) with that objectName, or a property of that name, as the table says.
Where a kit control draws a part that a screen once drew itself, the screen
keeps the old name on what plays that part now (qml/controls/README.md,
"Names that stay"); this fails when one of them is renamed or dropped.

--catalogue: every control of the kit (qml/controls/Kit*.qml and Kit*.js)
has a section of its own in qml/controls/README.md.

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


def check_catalogue():
    with open(os.path.join(CONTROLS, "README.md"), encoding="utf-8") as f:
        sections = set(re.findall(r"^#+\s+(\S+)\s*$", f.read(), re.M))
    missing = []
    for name in sorted(os.listdir(CONTROLS)):
        stem, ext = os.path.splitext(name)
        if not stem.startswith("Kit") or ext not in (".qml", ".js"):
            continue
        if stem not in sections and name not in sections:
            missing.append("qml/controls/README.md: no section for %s" % name)
    return missing


def main():
    missing = check_catalogue() if "--catalogue" in sys.argv[1:] else check_names()
    for line in missing:
        print(line)
    return 1 if missing else 0


if __name__ == "__main__":
    sys.exit(main())
