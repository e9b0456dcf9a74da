"""Prints the value plistlib reads from each XML property-list file named, one line a file, in the
form the XML reader's test prints its own: `unreadable` where plistlib raises.

  true false            booleans
  -5                    integers
  1.5 inf nan           reals, as printf's %.17g prints them
  "a\\n"                strings: \\" \\\\ \\n \\r \\t, other control characters as \\xHH, the rest as is
  <00ff>                data, in hexadecimal
  @-31.0                dates: seconds since 2001-01-01 00:00:00 UTC, %.17g
  [a, b]  {"k": v}      arrays; dictionaries with their keys in the order of their UTF-8 bytes
"""
import datetime
import plistlib
import sys

ESCAPES = {'"': '\\"', "\\": "\\\\", "\n": "\\n", "\r": "\\r", "\t": "\\t"}
EPOCH = datetime.datetime(2001, 1, 1)


def quoted(text):
    out = []
    for c in text:
        out.append(ESCAPES.get(c) or (f"\\x{ord(c):02x}" if ord(c) < 0x20 else c))
    return '"' + "".join(out) + '"'


def dump(value):
    if isinstance(value, bool):
        return "true" if value else "false"
    if isinstance(value, int):
        return str(value)
    if isinstance(value, float):
        return "%.17g" % value
    if isinstance(value, str):
        return quoted(value)
    if isinstance(value, bytes):
        return "<" + value.hex() + ">"
    if isinstance(value, datetime.datetime):
        return "@%.17g" % (value - EPOCH).total_seconds()
    if isinstance(value, list):
        return "[" + ", ".join(dump(item) for item in value) + "]"
    if isinstance(value, dict):
        keys = sorted(value, key=lambda key: key.encode("utf-8"))
        return "{" + ", ".join(f"{quoted(key)}: {dump(value[key])}" for key in keys) + "}"
    return "unreadable"  # None: a list without a value


for path in sys.argv[1:]:
    with open(path, "rb") as file:
        try:
            line = dump(plistlib.load(file, fmt=plistlib.FMT_XML))
        except Exception:  # plistlib raises whatever its parts raise
            line = "unreadable"
    sys.stdout.buffer.write(line.encode("utf-8") + b"\n")
