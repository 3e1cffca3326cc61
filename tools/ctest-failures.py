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
MAX_LINES = 12


def why_lines(section):
    why = []
    kept_last = False
    for l in section.splitlines():
        if WHERE.match(l):
            if kept_last:
                why.append(l.strip())
            kept_last = False
        elif WHY.search(l) and not l.startswith(("Command:", "Directory:")):
            why.append(l.strip())
            kept_last = True
        else:
            kept_last = False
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
