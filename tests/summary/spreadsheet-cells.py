#!/usr/bin/env python3
# Reads a CSV file as a spreadsheet set to a list separator and a decimal
# point reads it: one row a line, its cells separated by U+001F, each "n:" and
# the number for a cell the spreadsheet takes as a number, "t:" and the text
# otherwise. A file without a UTF-8 byte order mark is refused.
#   spreadsheet-cells.py FILE SEPARATOR DECIMAL-POINT
import csv
import re
import sys

path, separator, point = sys.argv[1], sys.argv[2], sys.argv[3]
number = re.compile(r"-?[0-9]+(" + re.escape(point) + r"[0-9]+)?")
with open(path, "rb") as raw:
    if not raw.read(3) == b"\xef\xbb\xbf":
        sys.exit("no byte order mark")
with open(path, encoding="utf-8-sig", newline="") as f:
    for row in csv.reader(f, delimiter=separator, quotechar='"', strict=True):
        cells = ["n:%r" % float(c.replace(point, ".")) if number.fullmatch(c) else "t:" + c for c in row]
        print("\x1f".join(cells))
