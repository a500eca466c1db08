#!/usr/bin/env python3
"""Reads a tab- or comma-delimited file as a spreadsheet program would,
through Python's csv module, and prints every record: a line "ROW" and then
one line per field, each after a ">" (so an empty field shows), each line
break of a field one blank, as the program keeps a cell."""
import csv
import re
import sys


def main():
    path, kind = sys.argv[1], sys.argv[2]
    out = sys.stdout.buffer
    with open(path, encoding="cp1252", newline="") as f:
        if kind == "tab":
            rows = csv.reader(f, delimiter="\t", quoting=csv.QUOTE_NONE)
        elif kind == "excel-tab":
            rows = csv.reader(f, dialect="excel-tab")
        else:
            rows = csv.reader(f)
        for row in rows:
            out.write(b"ROW\n")
            for field in row:
                field = re.sub("\r\n|\n|\r", " ", field)
                out.write(b">" + field.encode("cp1252") + b"\n")


main()
