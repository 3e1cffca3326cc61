"""What the guards of the QML tree share: which characters of a line of QML
or JavaScript are code, and the tree's documents.

A line is read left to right with the block comment state carried from the
line before; each character is code, a quote that opens or closes a string,
the inside of a string, or part of a comment.
"""

import os

CODE, QUOTE, STRING, COMMENT = range(4)


def classify(line, in_comment):
    """The kind of every character of line, and whether a block comment is
    still open after it."""
    kinds = [COMMENT] * len(line)
    i = 0
    quote = None
    while i < len(line):
        c = line[i]
        if in_comment:
            if line.startswith("*/", i):
                in_comment = False
                i += 2
            else:
                i += 1
            continue
        if quote:
            if c == "\\":
                kinds[i : i + 2] = [STRING] * len(kinds[i : i + 2])
                i += 2
                continue
            if c == quote:
                quote = None
                kinds[i] = QUOTE
            else:
                kinds[i] = STRING
            i += 1
            continue
        if line.startswith("//", i):
            break
        if line.startswith("/*", i):
            in_comment = True
            i += 2
            continue
        if c in "\"'`":
            quote = c
            kinds[i] = QUOTE
        else:
            kinds[i] = CODE
        i += 1
    return kinds, in_comment


def code_spans(text):
    """Yields (line number, line, mask): mask[i] is True where line[i] is code
    (not a comment, a quote nor inside a string)."""
    in_comment = False
    for number, line in enumerate(text.split("\n"), 1):
        kinds, in_comment = classify(line, in_comment)
        yield number, line, [k == CODE for k in kinds]


def strip(line, in_comment, string_fill=None):
    """The line without its comments, and whether a block comment is still
    open after it. A string keeps its quotes; its inside is dropped, or with
    string_fill each of its characters becomes that character (so that
    braces in strings do not count)."""
    kinds, in_comment = classify(line, in_comment)
    out = []
    for c, k in zip(line, kinds):
        if k in (CODE, QUOTE):
            out.append(c)
        elif k == STRING and string_fill is not None:
            out.append(string_fill)
    return "".join(out), in_comment


def code_lines(text, string_fill=None):
    """Yields (raw line, line stripped as strip() does)."""
    in_comment = False
    for raw in text.split("\n"):
        line, in_comment = strip(raw, in_comment, string_fill)
        yield raw, line


def tree_documents(root, suffixes=(".qml",)):
    """{path relative to root: text} of every document under root/qml."""
    docs = {}
    for folder, _, files in os.walk(os.path.join(root, "qml")):
        for f in files:
            if f.endswith(suffixes):
                p = os.path.join(folder, f)
                with open(p, encoding="utf-8") as fh:
                    docs[os.path.relpath(p, root)] = fh.read()
    return docs
