#!/usr/bin/env python3
"""Prints the tests the last ctest run in a build folder failed, each with the
first lines of its output that tell why (Qt Test's FAIL!/Loc: lines, a
sanitizer's summary, a timeout), so that the end of a long log names them.

    ctest-failures.py BUILD_DIR LABEL [>> summary]
"""
import pathlib
import re
import sys

WHY = re.compile(
    r"FAIL!|XPASS|Loc: |Actual|Expected|SUMMARY: |ERROR: (Address|Leak|Thread)Sanitizer"
    r"|runtime error:|WARNING: ThreadSanitizer|Timeout|Segmentation|Aborted|QFATAL|"
    r"first failure|returned FALSE"
)
MAX_LINES = 12


def main():
    build = pathlib.Path(sys.argv[1])
    label = sys.argv[2]
    temp = build / "Testing" / "Temporary"
    failed_file = temp / "LastTestsFailed.log"
    if not failed_file.is_file():
        print(f"{label}: every test passed")
        return
    names = []
    for line in failed_file.read_text(errors="replace").splitlines():
        _, _, name = line.partition(":")
        if name:
            names.append(name.strip())
    if not names:
        print(f"{label}: every test passed")
        return
    print(f"{label}: {len(names)} failed: {' '.join(names)}")
    log = temp / "LastTest.log"
    text = log.read_text(errors="replace") if log.is_file() else ""
    for name in names:
        start = re.search(rf"^\d+/\d+ Testing: {re.escape(name)}$", text, re.M)
        if not start:
            continue
        end = text.find(f'"{name}" end time:', start.end())
        section = text[start.end() : end if end >= 0 else len(text)]
        why = [
            l.strip()
            for l in section.splitlines()
            if WHY.search(l) and not l.startswith(("Command:", "Directory:"))
        ]
        if not why:
            # No line of a known kind: the last lines of its output.
            output = section.split("Output:", 1)[-1].split("<end of output>", 1)[0]
            why = [l.strip() for l in output.splitlines() if l.strip() and not set(l.strip()) <= {"-"}][-6:]
        print(f"  {name}:")
        for line in why[:MAX_LINES] or ["(its output is empty; see LastTest.log)"]:
            print(f"    {line[:300]}")


if __name__ == "__main__":
    main()
