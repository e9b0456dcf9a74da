"""Prints the value plistlib reads from each XML property-list file named, one line a file, in the
form the XML reader's test prints its own: `unreadable` where plistlib raises.

  true false            booleans
  -5                    integers
  1.5 inf nan           reals, as printf's %.17g prints them
  "a\\n"                strings: \\" \\\\ \\n \\r \\t, other control characters as \\xHH, the rest as is
  <00ff>                data, in hexadecimal
  @-31.0                dates: seconds since 2001-01-01 00:00:00 UTC, %.17g
  [a, b]  {"k": v}      arrays; dictionaries with their keys in the order of their UTF-8 bytes

With --serve it reads the paths from standard input instead, one a line, and answers each at once,
after a first line `ready`. With --forms-read-as-before it also takes the forms the store reads as it
always has and plistlib does not: blanks before the XML declaration, blanks or a sign around a
hexadecimal integer, a hexadecimal real, blanks around a date, and a date's fields of fewer digits
(a year from 0). Otherwise each value is plistlib's own.
"""
import datetime
import io
import plistlib
import re
import sys

ESCAPES = {'"': '\\"', "\\": "\\\\", "\n": "\\n", "\r": "\\r", "\t": "\\t"}
EPOCH = datetime.datetime(2001, 1, 1)


def quoted(text):
    out = []
    for c in text:
        out.append(ESCAPES.get(c) or (f"\\x{ord(c):02x}" if ord(c) < 0x20 else c))
    return '"' + "".join(out) + '"'


class EarlierDate:
    """A date plistlib's datetime cannot hold (before year 1), as seconds since 2001."""

    def __init__(self, seconds):
        self.seconds = seconds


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
    if isinstance(value, EarlierDate):
        return "@%.17g" % value.seconds
    if isinstance(value, list):
        return "[" + ", ".join(dump(item) for item in value) + "]"
    if isinstance(value, dict):
        keys = sorted(value, key=lambda key: key.encode("utf-8"))
        return "{" + ", ".join(f"{quoted(key)}: {dump(value[key])}" for key in keys) + "}"
    return "unreadable"  # None: a list without a value


BLANKS = " \t\r\n"
LOOSE_DATE = re.compile(r"(\d{1,4})-(\d{1,2})-(\d{1,2})(?:T(\d{1,2})(?::(\d{1,2})(?::(\d{1,2}))?)?)?Z", re.ASCII)
FOUR_CENTURIES = 146097 * 86400  # seconds: the Gregorian calendar repeats after 400 years


class ReadAsBefore(plistlib._PlistParser):
    """plistlib's XML reader, taking also the forms the store reads as it always has."""

    def end_integer(self):
        raw = self.get_data()
        text = raw.strip(BLANKS)
        sign = text[:1] if text[:1] in ("+", "-") else ""
        digits = text[len(sign):]
        if digits[:2] not in ("0x", "0X"):
            self.add_object(int(raw))
            return
        magnitude = int(digits[2:], 16)
        self.add_object(-magnitude if sign == "-" else magnitude)

    def end_real(self):
        raw = self.get_data()
        try:
            self.add_object(float(raw))
        except ValueError:
            self.add_object(float.fromhex(raw.strip(BLANKS)))

    def end_date(self):
        raw = self.get_data()
        try:
            self.add_object(plistlib._date_from_string(raw))
            return
        except Exception:
            match = LOOSE_DATE.fullmatch(raw.strip(BLANKS))
            if not match:
                raise
        year, *rest = (int(field or 0) for field in match.groups())
        later = datetime.datetime(year + 400, *rest)
        self.add_object(EarlierDate((later - EPOCH).total_seconds() - FOUR_CENTURIES))


def without_blanks_before_declaration(data):
    rest = data[3:] if data.startswith(b"\xef\xbb\xbf") else data
    stripped = rest.lstrip(BLANKS.encode())
    return stripped if stripped != rest and stripped.startswith(b"<?xml") else data


def read(path, read_as_before):
    with open(path, "rb") as file:
        data = file.read()
    try:
        if read_as_before:
            return dump(ReadAsBefore(dict_type=dict).parse(io.BytesIO(without_blanks_before_declaration(data))))
        return dump(plistlib.loads(data, fmt=plistlib.FMT_XML))
    except Exception:  # plistlib raises whatever its parts raise
        return "unreadable"


def answer(line):
    sys.stdout.buffer.write(line.encode("utf-8") + b"\n")


options = {"--serve", "--forms-read-as-before"}
read_as_before = "--forms-read-as-before" in sys.argv
if "--serve" in sys.argv:
    answer("ready")
    sys.stdout.flush()
    for path in sys.stdin.buffer:
        answer(read(path.rstrip(b"\n"), read_as_before))
        sys.stdout.flush()
else:
    for path in sys.argv[1:]:
        if path not in options:
            answer(read(path, read_as_before))
