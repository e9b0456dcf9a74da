"""Prints every leaf of a property-list file, one per line: key path (JSON), type name, repr.

An independent reader for the tests: it checks that a file this system writes is a property list
any platform reader takes, with booleans, integers, reals and strings kept apart."""
import json
import plistlib
import sys


def leaves(value, path):
    if isinstance(value, dict):
        for key in sorted(value):
            yield from leaves(value[key], path + [key])
    elif isinstance(value, list):
        for index, item in enumerate(value):
            yield from leaves(item, path + [index])
    else:
        yield path, type(value).__name__, repr(value)


with open(sys.argv[1], "rb") as file:
    root = plistlib.load(file)
for path, kind, text in leaves(root, []):
    print(f"{json.dumps(path, ensure_ascii=False)}\t{kind}\t{text}")
