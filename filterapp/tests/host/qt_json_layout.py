#!/usr/bin/env python3
"""Prints "True" when the file holds a JSON object written in Qt's indented layout
(QJsonDocument::toJson with Indented): four blanks a level, keys sorted, ": " after each key, empty
objects and arrays opened and closed on lines of their own, a line break at the end. Prints
"False" and the first differing line otherwise."""
import json
import sys


def layout(value, level):
    inner = "    " * (level + 1)
    outer = "    " * level
    if isinstance(value, dict):
        items = [inner + json.dumps(key, ensure_ascii=False) + ": " + layout(value[key], level + 1)
                 for key in sorted(value)]
        return "{\n" + ",\n".join(items) + ("\n" if items else "") + outer + "}"
    if isinstance(value, list):
        items = [inner + layout(item, level + 1) for item in value]
        return "[\n" + ",\n".join(items) + ("\n" if items else "") + outer + "]"
    return json.dumps(value, ensure_ascii=False)


text = open(sys.argv[1], encoding="utf-8").read()
parsed = json.loads(text)
expected = layout(parsed, 0) + "\n"
if isinstance(parsed, dict) and expected == text:
    print("True")
else:
    for number, (got, want) in enumerate(zip(text.splitlines(), expected.splitlines()), 1):
        if got != want:
            print("False: line %d is %r, Qt writes %r" % (number, got, want))
            break
    else:
        print("False")
