#!/usr/bin/env python3
"""One licence statement and one holder, whatever file a reader opens.

    check-copyright.py --source ROOT --copyright FILE --metainfo FILE --binary FILE

The copyright file (machine-readable, Debian's copyright format 1.0) is the
reference: its "Files: *" paragraph names the holder (Copyright: YEARS HOLDER)
and the licence (License: NAME, and the statement as its text, one sentence).
From them follows the program's copyright line (one line, short enough for
the About box and the splash),

    © HOLDER. STATEMENT

which must be, word for word:
  - a paragraph of the AppStream metainfo's description, whose project_license
    is LicenseRef-NAME and whose developer_name is HOLDER;
  - every copyright line the program carries (About, splash, the controller's
    text and their translations: every text in the binary with "©" in it, in
    UTF-8, UTF-16LE or UTF-16BE), and at least one in UTF-16, as the compiled
    windows keep their texts;
and no other text of the binary may say "Copyright (C)" or "rights reserved".

Files the project did not make itself: every row of resource/data/README.md's
table that a tools/ script did not write has a "Files:" paragraph of its own,
with a Copyright and a License with its text, naming every web address the
README's section on that file gives as its source. A "Files:" pattern that
matches no file of the source tree fails too (a paragraph left behind).

--self-test: runs the checks over sample files, each spoilt in one way.

Exits 1 and prints what differs.
"""

import fnmatch
import os
import re
import sys
import tempfile
import xml.etree.ElementTree as ET

YEARS = re.compile(r"^\d{4}(?:-\d{4})?(?:, *\d{4}(?:-\d{4})?)* +")
URL = re.compile(r"https?://[^\s)>`\"']+")


def paragraphs(text):
    """The copyright file's paragraphs as lists of (field, first line, continuation lines)."""
    result, current, field = [], [], None
    for line in text.splitlines():
        if not line.strip():
            if current:
                result.append(current)
            current, field = [], None
            continue
        if line[0] in " \t":
            if field is None:
                raise ValueError("continuation line without a field: %r" % line)
            body = line.strip()
            field[2].append("" if body == "." else body)
            continue
        name, sep, value = line.partition(":")
        if not sep:
            raise ValueError("line is neither a field nor a continuation: %r" % line)
        field = (name.strip(), value.strip(), [])
        current.append(field)
    if current:
        result.append(current)
    return result


def field(paragraph, name):
    for f in paragraph:
        if f[0].lower() == name.lower():
            return f
    return None


def whole(f):
    """A field's first line and continuation lines as one text."""
    return " ".join(part for part in [f[1]] + f[2] if part)


def text_strings(data):
    """Runs of printable ASCII and "©" in the binary, read as UTF-8, UTF-16LE and UTF-16BE.

    A UTF-16BE text also reads as UTF-16LE one byte further on, short of its
    last letter; such a reading is left out."""
    found = [("UTF-8", m.group().decode("utf-8")) for m in re.finditer(rb"(?:[\x20-\x7e]|\xc2\xa9){8,}", data)]
    big = [(m.start(), m.end(), m.group().decode("utf-16-be"))
           for m in re.finditer(rb"(?:\x00[\x20-\x7e\xa9]){8,}", data)]
    found += [("UTF-16BE", text) for _, _, text in big]
    ends = {start + 1: end for start, end, _ in big}
    for m in re.finditer(rb"(?:[\x20-\x7e\xa9]\x00){8,}", data):
        end = ends.get(m.start())
        if end is not None and m.end() <= end:
            continue
        found.append(("UTF-16LE", m.group().decode("utf-16-le")))
    return found


def readme_outside_files(readme):
    """{file name: [source addresses]} for the README's rows not written by a tools/ script."""
    text = open(readme, encoding="utf-8").read()
    rows = re.findall(r"^\| *`([^`]+)` *\| *([^|]*?) *\|", text, re.M)
    outside = {}
    for name, made_by in rows:
        if made_by.startswith("`tools/"):
            continue
        section = re.search(r"^## +%s *$(.*?)(?=^## |\Z)" % re.escape(name), text, re.M | re.S)
        outside[name] = [u.rstrip(".,;:") for u in URL.findall(section.group(1))] if section else []
    return outside


def check(source, copyright_path, metainfo_path, binary_path):
    problems = []
    try:
        paras = paragraphs(open(copyright_path, encoding="utf-8").read())
    except ValueError as e:
        return ["the copyright file cannot be read: %s" % e]
    files_paras = [p for p in paras if field(p, "Files")]
    standalone = {}
    for p in paras:
        lic = field(p, "License")
        if lic and not field(p, "Files") and lic[2]:
            standalone[lic[1]] = " ".join(x for x in lic[2] if x)
    if not files_paras or whole(field(files_paras[0], "Files")) != "*":
        return ['the copyright file does not begin its "Files:" paragraphs with "Files: *"']
    main = files_paras[0]
    holder_field, licence_field = field(main, "Copyright"), field(main, "License")
    if not holder_field or not licence_field:
        return ['the "Files: *" paragraph lacks its Copyright or License field']
    if holder_field[2]:
        problems.append('"Files: *" names more than one holder: %s' % whole(holder_field))
    copyright_value = holder_field[1]
    holder = YEARS.sub("", copyright_value)
    if holder == copyright_value or not holder:
        problems.append('"Files: *" Copyright is not "YEARS HOLDER": %r' % copyright_value)
    licence = licence_field[1]
    statement = " ".join(x for x in licence_field[2] if x) or standalone.get(licence, "")
    if not statement:
        problems.append("the licence %s has no text" % licence)
    line = "\u00a9 %s. %s" % (holder, statement)

    # ---- the metainfo ----
    try:
        component = ET.parse(metainfo_path).getroot()
    except (ET.ParseError, OSError) as e:
        problems.append("the metainfo cannot be read: %s" % e)
        component = None
    if component is not None:
        project_licence = (component.findtext("project_license") or "").strip()
        if project_licence != "LicenseRef-" + licence:
            problems.append("the metainfo's project_license is %r, the copyright file's licence %r"
                            % (project_licence, licence))
        developer = (component.findtext("developer_name") or "").strip()
        if developer != holder:
            problems.append("the metainfo's developer_name is %r, the copyright file's holder %r" % (developer, holder))
        texts = [" ".join("".join(p.itertext()).split()) for p in component.findall("description/p")]
        if line not in texts:
            said = [t for t in texts if "Copyright" in t or "rights" in t]
            problems.append("the metainfo's description has no paragraph %r (it says %r)" % (line, said))

    # ---- the program ----
    try:
        data = open(binary_path, "rb").read()
    except OSError as e:
        problems.append("the program cannot be read: %s" % e)
        data = b""
    seen_utf16 = False
    others = {}
    for encoding, text in text_strings(data):
        at = text.find("\u00a9")
        if at >= 0:
            # The windows' sources are kept beside their compiled form: there
            # the line is a quoted text.
            if text[at:] == line or (encoding == "UTF-8" and text[at:].startswith(line + '"')):
                seen_utf16 = seen_utf16 or encoding != "UTF-8"
            else:
                others.setdefault(text[at:], set()).add(encoding)
        elif "rights reserved" in text.lower() or "Copyright (C)" in text:
            others.setdefault(text, set()).add(encoding)
    for text, encodings in sorted(others.items()):
        problems.append("the program says %r (%s), not %r" % (text, ", ".join(sorted(encodings)), line))
    if data and not seen_utf16:
        problems.append("the program's windows do not show %r (no UTF-16 text of it in the binary)" % line)

    # ---- the files the project did not make ----
    tree = []
    for folder, dirs, files in os.walk(source):
        dirs[:] = [d for d in dirs if d != ".git" and not os.path.exists(os.path.join(folder, d, "CMakeCache.txt"))]
        tree += [os.path.relpath(os.path.join(folder, f), source) for f in files]
    for p in files_paras[1:]:
        for pattern in whole(field(p, "Files")).split():
            if not any(fnmatch.fnmatchcase(path, pattern) for path in tree):
                problems.append('"Files: %s" matches no file of the source tree' % pattern)
        if not field(p, "Copyright") or not field(p, "License"):
            problems.append('"Files: %s" lacks its Copyright or License field' % whole(field(p, "Files")))
    readme = os.path.join(source, "resource", "data", "README.md")
    for name, addresses in sorted(readme_outside_files(readme).items()):
        path = "resource/data/" + name
        covering = [p for p in files_paras[1:]
                    if any(fnmatch.fnmatchcase(path, pat) for pat in whole(field(p, "Files")).split())]
        if not covering:
            problems.append('%s is not the project\'s own work (resource/data/README.md) and has no "Files:" paragraph'
                            % path)
            continue
        p = covering[-1]
        lic = field(p, "License")
        lic_text = " ".join(x for x in lic[2] if x) if lic else ""
        if lic and not lic_text:
            lic_text = standalone.get(lic[1], "")
        if not lic_text:
            problems.append('"Files:" of %s gives no terms (its License has no text)' % path)
        said = " ".join(whole(f) for f in p)
        for address in addresses:
            if address not in said:
                problems.append('"Files:" of %s does not name its source %s' % (path, address))
    return problems


# ---- self-test ----

GOOD_COPYRIGHT = """Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/
Upstream-Name: Sample

Files: *
Copyright: 2026-2027 Maker
License: proprietary
 All rights reserved; not to be passed on.

Files: resource/data/Table.txt
Copyright: none
Comment: Converted from https://example.org/table.zip.
License: public-domain
 A work of a government, not protected.
"""
GOOD_LINE = "\u00a9 Maker. All rights reserved; not to be passed on."
GOOD_METAINFO = """<?xml version="1.0" encoding="UTF-8"?>
<component type="desktop-application">
  <id>org.example.sample</id>
  <project_license>LicenseRef-proprietary</project_license>
  <developer_name>Maker</developer_name>
  <description>
    <p>A sample.</p>
    <p>\u00a9 Maker.
       All rights reserved; not to be passed on.</p>
  </description>
</component>
"""
GOOD_README = """| File | Made by |
|---|---|
| `Profiles.json` | `tools/gen-profiles.py` |
| `Table.txt` | converted, see below |

## Table.txt

### Sources

1. The table, https://example.org/table.zip; public domain.
"""


def good_binary(line=GOOD_LINE):
    return (b"\x7fELF\x00" + line.encode("utf-16-le") + b"\x00\x00" + b"recCopyRight\x00"
            + line.encode("utf-8") + b"\x00" + b"\x01\x02" + line.encode("utf-16-be") + b"\x00\x00")


CASES = [
    # (name, changes, the problem's words or None)
    ("as written", {}, None),
    ("the metainfo names another holder",
     {"metainfo": GOOD_METAINFO.replace("<developer_name>Maker", "<developer_name>The developers")},
     "developer_name is 'The developers'"),
    ("the metainfo words the licence otherwise",
     {"metainfo": GOOD_METAINFO.replace("not to be passed on", "not to be shared")},
     "has no paragraph"),
    ("the metainfo says another licence",
     {"metainfo": GOOD_METAINFO.replace("LicenseRef-proprietary", "MIT")}, "project_license is 'MIT'"),
    ("the About box names the holder otherwise",
     {"binary": good_binary() + "\u00a9 2026 The developers".encode("utf-16-le") + b"\x00\x00"},
     "'\u00a9 2026 The developers' (UTF-16"),
    ("the splash keeps the old line",
     {"binary": good_binary() + "Copyright (C) Maker. All rights".encode("utf-16-le") + b"\x00\x00"},
     "'Copyright (C) Maker. All rights' (UTF-16"),
    ("a translation words it otherwise",
     {"binary": good_binary() + b"\x00\x01" + "\u00a9 Maker, 2026".encode("utf-16-be") + b"\x00\x00"},
     "'\u00a9 Maker, 2026' (UTF-16"),
    ("another text reserves the rights",
     {"binary": good_binary() + b"Maker. All rights reserved.\x00"}, "'Maker. All rights reserved.' (UTF-8)"),
    ("the windows do not carry the line", {"binary": GOOD_LINE.encode("utf-8") + b"\x00"}, "no UTF-16 text"),
    ("the copyright file names two holders",
     {"copyright": GOOD_COPYRIGHT.replace("2026-2027 Maker\n", "2026-2027 Maker\n 2026 Other\n")},
     "more than one holder"),
    ("the outside data has no paragraph",
     {"copyright": GOOD_COPYRIGHT.split("\nFiles: resource")[0] + "\n"}, "has no \"Files:\" paragraph"),
    ("the outside data's paragraph lacks its source",
     {"copyright": GOOD_COPYRIGHT.replace("Comment: Converted from https://example.org/table.zip.\n", "")},
     "does not name its source https://example.org/table.zip"),
    ("the outside data's paragraph gives no terms",
     {"copyright": GOOD_COPYRIGHT.replace(" A work of a government, not protected.\n", "")}, "gives no terms"),
    ("a paragraph for a file that is gone",
     {"copyright": GOOD_COPYRIGHT + "\nFiles: resource/data/Old.txt\nCopyright: none\nLicense: public-domain\n x\n"},
     '"Files: resource/data/Old.txt" matches no file'),
    ("a new outside file in the README",
     {"readme": GOOD_README.replace("| `Table.txt`", "| `Cities.txt` | bought in |\n| `Table.txt`")},
     "resource/data/Cities.txt is not the project's own work"),
]


def self_test():
    failures = []
    for name, changes, expected in CASES:
        with tempfile.TemporaryDirectory() as tmp:
            os.makedirs(os.path.join(tmp, "src", "resource", "data"))
            files = {
                "copyright": (os.path.join(tmp, "copyright"), changes.get("copyright", GOOD_COPYRIGHT)),
                "metainfo": (os.path.join(tmp, "metainfo.xml"), changes.get("metainfo", GOOD_METAINFO)),
                "readme": (os.path.join(tmp, "src", "resource", "data", "README.md"), changes.get("readme", GOOD_README)),
            }
            for path, text in files.values():
                open(path, "w", encoding="utf-8").write(text)
            for data_file in ("Profiles.json", "Table.txt", "Cities.txt"):
                open(os.path.join(tmp, "src", "resource", "data", data_file), "w").write("x")
            binary = os.path.join(tmp, "program")
            open(binary, "wb").write(changes.get("binary", good_binary()))
            problems = check(os.path.join(tmp, "src"), files["copyright"][0], files["metainfo"][0], binary)
        if expected is None and problems:
            failures.append("%s: expected no problem, got %s" % (name, problems))
        elif expected is not None and not any(expected in p for p in problems):
            failures.append("%s: expected a problem with %r, got %s" % (name, expected, problems))
    for f in failures:
        print("self-test: " + f)
    if not failures:
        print("self-test: %d samples as expected" % len(CASES))
    return 1 if failures else 0


def main():
    if "--self-test" in sys.argv[1:]:
        return self_test()
    args = dict(zip(sys.argv[1::2], sys.argv[2::2]))
    try:
        problems = check(args["--source"], args["--copyright"], args["--metainfo"], args["--binary"])
    except KeyError:
        print(__doc__.strip().splitlines()[2].strip())
        return 2
    for p in problems:
        print("FAIL: " + p)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
