"""Prints, for encoding names as an XML declaration may spell them, what plistlib reads from a
one-string list in that encoding holding one byte, for each of a set of bytes:

  NAME BYTE:TEXT BYTE:TEXT ...

BYTE in hexadecimal, TEXT the string read in UTF-8, in hexadecimal (nothing for an empty one), or `-`
where plistlib raises. The document is `<?xml version="1.0" encoding="NAME"?><plist><string>`, the
byte, `</string></plist>`.

The names are every codec name and alias Python knows, each also in capitals, with '-' or '.' for
'_' and with a '-' after it, and a few names Python does not know. For the first name of each codec
plistlib reads every byte is tried; for the others, a few bytes that tell the codecs apart.
"""
import codecs
import encodings
import encodings.aliases
import pkgutil
import plistlib
import re
import sys
import warnings

warnings.simplefilter("ignore")  # unicode_escape warns of escapes it does not know

EVERY_BYTE = range(256)
SOME_BYTES = (0x00, 0x09, 0x0D, 0x1B, 0x41, 0x5C, 0x7E, 0x7F, 0x80, 0x81, 0x8D, 0xA4, 0xC6, 0xD0, 0xDB, 0xF0, 0xFF)
UNKNOWN = ("bogus", "x-mac-roman", "VISCII", "KOI8-RU", "UTF-32", "mbcs", "hex", "rot13", "utf-8.", "latin.1")


def read(name, byte):
    document = (b'<?xml version="1.0" encoding="' + name.encode("ascii") + b'"?><plist><string>' +
                bytes([byte]) + b"</string></plist>")
    try:
        value = plistlib.loads(document)
    except Exception:  # whatever expat or the codec raises
        return "-"
    return value.encode("utf-8").hex() if isinstance(value, str) else "?"


def spellings(name):
    yield name
    yield name.upper()
    yield name.replace("_", "-")
    yield name.replace("_", ".")
    yield name + "-"


names = sorted(set(encodings.aliases.aliases) | {m.name for m in pkgutil.iter_modules(encodings.__path__)})
codecs_seen = set()
for base in list(names) + list(UNKNOWN):
    for name in dict.fromkeys(spellings(base)):
        if not re.fullmatch(r"[A-Za-z][A-Za-z0-9._-]*", name):
            continue  # no XML declaration names it
        try:
            codec = codecs.lookup(name).name
        except LookupError:
            codec = None
        every = codec is not None and codec not in codecs_seen and read(name, 0x61) != "-"
        if every:
            codecs_seen.add(codec)
        fields = (f"{byte:02x}:{read(name, byte)}" for byte in (EVERY_BYTE if every else SOME_BYTES))
        sys.stdout.write(name + " " + " ".join(fields) + "\n")
