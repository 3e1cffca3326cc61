#!/usr/bin/env python3
"""Failures that speak, traces that say something.

Fails on
- an SPL_TRACE line (debug level, off in a default run) whose text says that
  something failed, was refused or could not be done: such a failure goes out
  with SPL_WARN (common/tracewarning.h), naming what failed; the few traces
  below that repeat a failure told elsewhere are listed in ALLOWED with why;
- a numbered leftover: an SPL_TRACE or a console.log/info/debug of qml/ whose
  whole text is a word and a number ("Error 01", "onclicked 9", "refresh1").

  check-failure-traces.py              # the sources of the tree
  check-failure-traces.py --self-test  # the finder itself, on made-up lines
"""

import os
import re
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
CPP_FOLDERS = ["app", "common", "communication", "coordination", "datamanager", "files", "ktcalclib",
               "ktlib", "model", "storage"]
QML_FOLDERS = ["qml"]

FAILURE_WORDS = re.compile(
    r"\b(error|errors|fail|fails|failed|failure|refused|refuse|cannot|can't|could not|couldn't|"
    r"invalid|not stored|not saved|not (a )?numbers?|no numbers?|not written|not read)\b", re.IGNORECASE)
# A text that is only a word (or a dotted name) and a number.
NUMBERED = re.compile(r"^\s*[A-Za-z_#][\w.#]*(\s+[A-Za-z_][\w.]*)*\s*\d+\s*$")

# Traces below warning level that say "failed" on purpose: (file, part of the
# text, why it is no warning).
ALLOWED = [
    ("communication/connectioncontroller.cpp", "socket error ",
     "the unit's presence watch warns of the lost connection"),
    ("communication/connectioncontroller.cpp", "already told with its request",
     "the refusal was warned with its request"),
    ("communication/communicationmanager.cpp", "without sending it",
     "a command the program itself holds back; its caller tells why"),
    ("communication/devicereplyrouter.cpp", " pending replies dropped",
     "the handlers of the refused command report the refusal"),
    ("datamanager/datamanager_presence.cpp", "the unit's notifications are cut",
     "the warning just above tells the same failure"),
    ("files/filemanager_walktest.cpp", "importWalkTest: file cannot be read",
     "the read of the file warned why"),
    ("datamanager/datamanager_alerts.cpp", "writeStrToLogFile: the line was not written",
     "the write of the log file warned why"),
    ("datamanager/datamanager_import.cpp", "the file check refused",
     "the check of the file warned why"),
    # A unit's refusal (NAK) is warned where its answer comes in, with the
    # command and the code (ConnectionController); the handlers trace it again.
    ("app/appcontroller_devicewrites.cpp", "Error ", "a unit's refusal, warned as it came in"),
    ("app/appcontroller_walktest.cpp", "Error of startBodyWalkTesk is: ", "a unit's refusal, warned as it came in"),
    ("datamanager/datamanager_coordination.cpp", "Error from changeChannelFrequency is: ",
     "a unit's refusal, warned as it came in"),
    ("datamanager/datamanager_multipoint.cpp", "Error from changeChannelFrequency is: ",
     "a unit's refusal, warned as it came in"),
    ("datamanager/datamanager_commands.cpp", " refused with ", "a unit's refusal, warned as it came in"),
    ("datamanager/datamanager_monitor.cpp", "Error ", "a unit's refusal, warned as it came in"),
    ("datamanager/datamanager_scanreplies.cpp", "Error ", "a unit's refusal, warned as it came in"),
    ("storage/databasemanager_tvchannel.cpp", "TV-channel settings not read: ",
     "the quiet read before the repair; the read after it tells what it could not"),
    ("storage/databasemanager_tvchannel.cpp", "TV-channel settings read failed: ",
     "the quiet read before the repair; the read after it tells what it could not"),
    ("app/appcontroller_startup.cpp", "a Deploy's refused write",
     "a unit's refusal, warned as it came in and told in the Deploy's result"),
    ("model/devicesettingapplier.cpp", "Error from ", "a unit's refusal, warned as it came in"),
    # The readers of a file, value by value: the file is refused, and the box
    # that says so is what the user gets; these name the value for a trace run.
    ("communication/connectioncontroller_parsers.cpp", ": invalid ", "a reply parser's detail"),
    ("model/monitorchannel_json.cpp", "monitor tile: key ", "a reader's detail of a refused file"),
    ("files/filemanager_channellist.cpp", "importChannelList refused: ", "a reader's detail of a refused file"),
    ("files/filemanager_modelprofile.cpp", "importModelProfile - check failed: ", "a reader's detail of a refused file"),
    ("app/extractcontroller.cpp", "Extraction failed:", "the update that ends with it tells the user"),
    ("storage/datafolderlock.cpp", "no lock file in ",
     "the start-up warns that data.db cannot be written there"),
    ("app/appcontroller_profiles.cpp", "switchToFullMode refused",
     "the user is asked for the edit-lock password"),
    ("files/filemanager_monitor.cpp", "currentPage invalid, 1 is used",
     "the value is mended, the file is read"),
    ("datamanager/datamanager_monitor.cpp", "monitor name refused",
     "a typed name the field refuses in front of the user"),
    ("datamanager/datamanager_monitor.cpp", "name refused (characters)",
     "a typed name the field refuses in front of the user"),
]

STRING = re.compile(r'"((?:[^"\\]|\\.)*)"')


def statements(text, start):
    """Each statement from `start` to its ';' with its first line number."""
    for match in re.finditer(start, text):
        end = match.end()
        quoted = False
        while end < len(text) and (quoted or text[end] != ";"):
            if text[end] == "\\" and quoted:
                end += 1
            elif text[end] == '"':
                quoted = not quoted
            end += 1
        yield text.count("\n", 0, match.start()) + 1, text[match.start():end]


def cpp_findings(path, text):
    out = []
    for line, statement in statements(text, r"\bSPL_TRACE\b"):
        literals = STRING.findall(statement)
        words = " ".join(literals)
        if FAILURE_WORDS.search(words):
            if not any(path.endswith(f) and part in words for f, part, _ in ALLOWED):
                out.append((line, "failure traced below warning level: " + words.strip()))
        operands = [o.strip() for o in statement.split("<<")[1:]]
        if len(literals) == 1 and len(operands) == 1 and NUMBERED.match(literals[0]):
            out.append((line, "numbered trace: " + literals[0]))
    return out


CONSOLE = re.compile(r"\bconsole\.(log|info|debug)\(\s*\"((?:[^\"\\]|\\.)*)\"\s*\)")


def qml_findings(text):
    out = []
    for match in CONSOLE.finditer(text):
        if NUMBERED.match(match.group(2)):
            out.append((text.count("\n", 0, match.start()) + 1, "numbered console." + match.group(1) + ": "
                        + match.group(2)))
    return out


def sources(folders, endings):
    for folder in folders:
        for base, _, names in os.walk(os.path.join(ROOT, folder)):
            for name in sorted(names):
                if name.endswith(endings):
                    path = os.path.join(base, name)
                    yield os.path.relpath(path, ROOT), open(path, encoding="utf-8").read()


def check_tree():
    found = []
    for path, text in sources(CPP_FOLDERS, (".cpp", ".h")):
        found += [(path, line, what) for line, what in cpp_findings(path, text)]
    for path, text in sources(QML_FOLDERS, (".qml", ".js")):
        found += [(path, line, what) for line, what in qml_findings(text)]
    for path, line, what in found:
        print("%s:%d: %s" % (path, line, what))
    if found:
        print("%d finding(s): a failure goes out with SPL_WARN naming what failed; a trace says what it "
              "traces in words" % len(found))
        return 1
    print("no failure below warning level, no numbered trace")
    return 0


def self_test():
    cases = [
        ('SPL_TRACE << "Error 01";', 2),  # a failure word and a number
        ('SPL_TRACE << "Info 07";', 1),
        ('SPL_TRACE << "cannot open " << path;', 1),
        ('SPL_TRACE << "data.db could not be opened";', 1),
        ('SPL_TRACE << "TV channel setting not stored: "\n              << name;', 1),
        ('SPL_TRACE << "the lock " << pid\n  << " cannot be removed";', 1),
        ('SPL_WARN << "Error 01";', 0),
        ('SPL_TRACE << "detail profile: " << name;', 0),
        ('SPL_TRACE << "groupNo " << groupNo;', 0),
        ('SPL_TRACE << "requestDataFromDevice - gprch";', 0),
        ('SPL_TRACE << "socket error " << int(error) << " on " << ip;', 0),  # allowed in its file
        ('SPL_TRACE << "a; b" << x << " failed";', 1),  # a ';' inside a text ends nothing
    ]
    failures = 0
    for text, expected in cases:
        got = len(cpp_findings("communication/connectioncontroller.cpp", text))
        if got != expected:
            print("C++ %r: %d finding(s), %d expected" % (text, got, expected))
            failures += 1
    if len(cpp_findings("app/other.cpp", 'SPL_TRACE << "socket error " << ip;')) != 1:
        print("an allowance holds outside its own file")
        failures += 1
    qml = [
        ('console.log("onclicked 9")', 1),
        ('console.debug("appController.deviceListCategory 7")', 1),
        ('console.log("refresh1")', 1),
        ('console.log("lock onClicked 1")', 1),
        ('console.log("the scan found " + count)', 0),
        ('console.log("tx_Power on screen = " + power)', 0),
        ('console.log("ready")', 0),
    ]
    for text, expected in qml:
        got = len(qml_findings(text))
        if got != expected:
            print("QML %r: %d finding(s), %d expected" % (text, got, expected))
            failures += 1
    print("self-test: %d failure(s)" % failures)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(self_test() if "--self-test" in sys.argv else check_tree())
