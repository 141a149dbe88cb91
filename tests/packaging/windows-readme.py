#!/usr/bin/env python3
"""The Windows read-me holds every section that the README's Windows part
names for it, each with its heading underlined and some text, as a UTF-8
file with a BOM and CR LF line ends; the zip, when given, ships that file.
  windows-readme.py README.md README-ru.txt [ZIP]"""
import re
import sys
import zipfile


def fail(message):
    sys.exit(f"FAIL: {message}")


readme, readMe = sys.argv[1], sys.argv[2]
with open(readme, encoding="utf-8") as f:
    windowsPart = re.search(r"^## Windows\n(.*?)^## ", f.read(), re.S | re.M)
if not windowsPart:
    fail(f"{readme} has no Windows part")
listed = re.search(r"`README-ru\.txt`, in the sections (.*?)\(", windowsPart.group(1), re.S)
sections = [" ".join(s.split()) for s in re.findall(r"«(.*?)»", listed.group(1) if listed else "", re.S)]
if not sections:
    fail(f"the Windows part of {readme} names no section of README-ru.txt")

with open(readMe, "rb") as f:
    shipped = f.read()
if not shipped.startswith(b"\xef\xbb\xbf"):
    fail(f"{readMe} does not start with a BOM")
if re.search(rb"(?<!\r)\n", shipped) or not shipped.endswith(b"\r\n"):
    fail(f"{readMe} has a line that does not end in CR LF")
lines = shipped[3:].decode("utf-8").split("\r\n")
headings = [i for i in range(len(lines) - 1) if lines[i] and re.fullmatch(r"-+|=+", lines[i + 1])
            and len(lines[i + 1]) == len(lines[i])]
for section in sections:
    at = next((i for i in headings if lines[i] == section), None)
    if at is None:
        fail(f"{readMe} has no section «{section}»")
    following = [i for i in headings if i > at]
    if not any(line.strip() for line in lines[at + 2:following[0] if following else len(lines)]):
        fail(f"the section «{section}» of {readMe} is empty")

if len(sys.argv) > 3:
    with zipfile.ZipFile(sys.argv[3]) as z:
        inZip = [n for n in z.namelist() if n.endswith("/README-ru.txt")]
        if len(inZip) != 1 or z.read(inZip[0]) != shipped:
            fail(f"{sys.argv[3]} does not hold {readMe} as it is")
print(f"windows read-me: {len(sections)} sections, each with its text")
