#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Finds connections made without a context object.

connect(sender, signal, functor) (and the same with a connection type) lives
as long as the sender, and QTimer::singleShot(ms, functor) until it fires, so a
lambda may run after what it captures is gone. QT_NO_CONTEXTLESS_CONNECT refuses
such connects at compile time from Qt 6.7 on; the Qt this program builds with
(6.4) has no such check, so this script is it.
Usage: check-connects.py <source root>
"""
import pathlib
import re
import sys

FOLDERS = ["core", "widgets", "calculator", "theory", "exercises", "practice", "shell", "tests", "bench", "tools"]
CALL = re.compile(r"\b(connect|singleShot)\s*\(")
TIMER_TYPE = re.compile(r"^\s*(Qt::)?(Precise|Coarse|VeryCoarse)Timer\b")
CONNECTION_TYPE = re.compile(r"^\s*(Qt::)?(Auto|Direct|Queued|BlockingQueued|Unique|SingleShot)Connection\b")


def arguments(text, start):
    """Top-level arguments of the call whose '(' is at text[start - 1]."""
    depth, args, current, i = 0, [], [], start
    quote = None
    while i < len(text):
        c = text[i]
        if quote:
            current.append(c)
            if c == "\\":
                current.append(text[i + 1])
                i += 1
            elif c == quote:
                quote = None
        elif c in "\"'":
            quote = c
            current.append(c)
        elif c in "([{":
            depth += 1
            current.append(c)
        elif c in ")]}":
            if depth == 0:
                args.append("".join(current).strip())
                return args
            depth -= 1
            current.append(c)
        elif c == "," and depth == 0:
            args.append("".join(current).strip())
            current = []
        else:
            current.append(c)
        i += 1
    return args


def code_only(text):
    """text with comments and the insides of string and character literals
    blanked (newlines kept), so that neither is read as a call."""
    out, i, n = [], 0, len(text)
    blank = lambda chunk: re.sub(r"[^\n]", " ", chunk)
    while i < n:
        raw = re.match(r'R"([^()\\ ]{0,16})\(', text[i:i + 20])
        if text.startswith("//", i):
            end = text.find("\n", i)
            end = n if end < 0 else end
        elif text.startswith("/*", i):
            end = text.find("*/", i + 2)
            end = n if end < 0 else end + 2
        elif raw and (i == 0 or not (text[i - 1].isalnum() or text[i - 1] == "_")):
            close = ")" + raw.group(1) + '"'
            end = text.find(close, i + raw.end())
            end = n if end < 0 else end + len(close)
            out.append('""' + blank(text[i + 2:end - 2]) if end - i >= 4 else blank(text[i:end]))
            i = end
            continue
        elif text[i] == '"' or (text[i] == "'" and not (i > 0 and text[i - 1].isalnum())):
            # (a ' after a digit separates digits: 10'000)
            quote, end = text[i], i + 1
            while end < n and text[end] != quote and text[end] != "\n":
                end += 2 if text[end] == "\\" else 1
            end = min(end + 1, n)
            out.append(quote + blank(text[i + 1:end - 1]) + quote)
            i = end
            continue
        else:
            out.append(text[i])
            i += 1
            continue
        out.append(blank(text[i:end]))
        i = end
    return "".join(out)


def main():
    root = pathlib.Path(sys.argv[1])
    found = 0
    for folder in FOLDERS:
        for path in sorted((root / folder).glob("**/*")):
            if path.suffix not in (".cpp", ".h") or not path.is_file():
                continue
            text = code_only(path.read_text(encoding="utf-8"))
            for m in CALL.finditer(text):
                if text[max(0, m.start() - 3):m.start()] == "dis":
                    continue
                args = arguments(text, m.end())
                if m.group(1) == "singleShot":
                    if len(args) == 3 and TIMER_TYPE.match(args[1]):
                        args = args[:1] + args[2:]
                    if len(args) != 2 or args[1].startswith("SLOT("):
                        continue
                    functor = args[1]
                else:
                    if len(args) == 4 and CONNECTION_TYPE.match(args[3]):
                        args = args[:3]
                    if len(args) != 3 or args[2].startswith(("SLOT(", "SIGNAL(")):
                        continue
                    functor = args[2]
                line = text.count("\n", 0, m.start()) + 1
                print(f"{path.relative_to(root)}:{line}: {m.group(1)} without a context object: "
                      f"{' '.join(functor.split())[:60]}", file=sys.stderr)
                found += 1
    if found:
        return 1
    print("connects: every connection and timer has a context object")
    return 0


if __name__ == "__main__":
    sys.exit(main())
