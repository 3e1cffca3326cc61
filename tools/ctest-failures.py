#!/usr/bin/env python3
"""Prints the tests the last ctest run in a build folder failed, each with the
first lines of its output that tell why (Qt Test's FAIL!/Loc: lines, a
sanitizer's summary, a timeout), so that the end of a long log names them.

    ctest-failures.py BUILD_DIR LABEL [>> summary]
    ctest-failures.py --self-test      # on sample logs
"""
import pathlib
import re
import sys
import tempfile

WHY = re.compile(
    r"FAIL!|XPASS|Actual|Expected|SUMMARY: |ERROR: (Address|Leak|Thread)Sanitizer"
    r"|runtime error:|WARNING: ThreadSanitizer|Timeout|Segmentation|Aborted|QFATAL|"
    r"first failure|returned FALSE"
)
# Qt Test names the place of every message on the line after it; a place is
# kept only for a line kept for its own sake, or the many warnings a journey
# prints would take the room of the failure.
WHERE = re.compile(r"^\s*Loc: ")
MAX_LINES = 20


# A line Qt Test starts a message with; a failure's message goes on over the
# lines up to the next one or its place.
MESSAGE = re.compile(r"^(PASS|FAIL!|XFAIL|XPASS|SKIP|QDEBUG|QINFO|QWARN|QCRITICAL|QFATAL|QSYSTEM|WARNING|RESULT|BPASS|BFAIL|BXPASS|BXFAIL|Totals|\*{9})\b|^\s*Loc: |^<end of output>")
MAX_GOING_ON = 6


def why_lines(section):
    why = []
    kept_last = False
    going_on = 0
    for l in section.splitlines():
        if WHERE.match(l):
            if kept_last:
                why.append(l.strip())
            kept_last = False
            going_on = 0
        elif WHY.search(l) and not l.startswith(("Command:", "Directory:")):
            why.append(l.strip())
            kept_last = True
            going_on = MAX_GOING_ON if l.startswith("FAIL!") else 0
        elif going_on and not MESSAGE.match(l):
            # The lines of a failure's message after its first.
            why.append(l.strip())
            going_on -= 1
        else:
            kept_last = False
            going_on = 0
    return why


def summary(build, label):
    lines = []
    temp = build / "Testing" / "Temporary"
    failed_file = temp / "LastTestsFailed.log"
    if not failed_file.is_file():
        return [f"{label}: every test passed"]
    names = []
    for line in failed_file.read_text(errors="replace").splitlines():
        _, _, name = line.partition(":")
        if name:
            names.append(name.strip())
    if not names:
        return [f"{label}: every test passed"]
    lines.append(f"{label}: {len(names)} failed: {' '.join(names)}")
    log = temp / "LastTest.log"
    text = log.read_text(errors="replace") if log.is_file() else ""
    for name in names:
        start = re.search(rf"^\d+/\d+ Testing: {re.escape(name)}$", text, re.M)
        if not start:
            continue
        end = text.find(f'"{name}" end time:', start.end())
        section = text[start.end() : end if end >= 0 else len(text)]
        why = why_lines(section)
        if not why:
            # No line of a known kind: the last lines of its output.
            output = section.split("Output:", 1)[-1].split("<end of output>", 1)[0]
            why = [l.strip() for l in output.splitlines() if l.strip() and not set(l.strip()) <= {"-"}][-6:]
        lines.append(f"  {name}:")
        for line in why[:MAX_LINES] or ["(its output is empty; see LastTest.log)"]:
            lines.append(f"    {line[:300]}")
    return lines


# A journey that warns at every step before it fails: the failure and its
# place must be what the summary shows.
WALK_LOG = (
    "1/1 Testing: journey_walk\n"
    "Output:\n"
    "----------------------------------------------------------\n"
    + "".join(
        f"WARNING: Walk::test_found(case) step {i}:addTag(0) (longest stall 12 ms)\n"
        f"   Loc: [tst_walk.qml(99)]\n"
        for i in range(30)
    )
    + "FAIL!  : Walk::test_found(case) the unit's level is not the walk's\n"
    "   Actual   (): 3\n"
    "   Expected (): 4\n"
    "   Loc: [tst_walk.qml(412)]\n"
    "<end of output>\n"
    '"journey_walk" end time: Jan 01 00:00 UTC\n'
)
# A failure whose message spans lines: its lines are shown with it.
LINES_LOG = (
    "1/1 Testing: journey_reopen\n"
    "Output:\n"
    "FAIL!  : Wander::test_found(case) the reopened project is the saved one; differs in:\n"
    "/device_list/0/name: \"A\" / \"B\"\n"
    "/device_list/1/name: \"C\" / \"D\"\n"
    "   Loc: [WanderSteps.qml(140)]\n"
    "QWARN  : Wander::test_found(case) something else\n"
    "<end of output>\n"
    '"journey_reopen" end time: Jan 01 00:00 UTC\n'
)
QUIET_LOG = (
    "1/1 Testing: tst_quiet\n"
    "Output:\n"
    "----------------------------------------------------------\n"
    "starting\nthe last words\n"
    "<end of output>\n"
    '"tst_quiet" end time: Jan 01 00:00 UTC\n'
)
CASES = [
    (
        "a failure after many warnings",
        "journey_walk",
        WALK_LOG,
        [
            "suite: 1 failed: journey_walk",
            "  journey_walk:",
            "    FAIL!  : Walk::test_found(case) the unit's level is not the walk's",
            "    Actual   (): 3",
            "    Expected (): 4",
            "    Loc: [tst_walk.qml(412)]",
        ],
    ),
    (
        "a failure told over several lines",
        "journey_reopen",
        LINES_LOG,
        [
            "suite: 1 failed: journey_reopen",
            "  journey_reopen:",
            "    FAIL!  : Wander::test_found(case) the reopened project is the saved one; differs in:",
            '    /device_list/0/name: "A" / "B"',
            '    /device_list/1/name: "C" / "D"',
            "    Loc: [WanderSteps.qml(140)]",
        ],
    ),
    (
        "no line of a known kind",
        "tst_quiet",
        QUIET_LOG,
        ["suite: 1 failed: tst_quiet", "  tst_quiet:", "    starting", "    the last words"],
    ),
    ("nothing failed", None, "", ["suite: every test passed"]),
]


def self_test():
    failures = 0
    for title, failed, log, expected in CASES:
        with tempfile.TemporaryDirectory() as build:
            temp = pathlib.Path(build) / "Testing" / "Temporary"
            temp.mkdir(parents=True)
            if failed:
                (temp / "LastTestsFailed.log").write_text(f"1:{failed}\n")
            (temp / "LastTest.log").write_text(log)
            got = summary(pathlib.Path(build), "suite")
        if got != expected:
            failures += 1
            print("FAIL: %s\n  expected %s\n  found    %s" % (title, expected, got))
    print("%d of %d sample cases passed" % (len(CASES) - failures, len(CASES)))
    return 1 if failures else 0


def main(argv):
    if "--self-test" in argv:
        return self_test()
    for line in summary(pathlib.Path(argv[1]), argv[2]):
        print(line)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
