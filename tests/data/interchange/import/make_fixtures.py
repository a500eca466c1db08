#!/usr/bin/env python3
"""Writes the delimited files of other programs that the import tests read:
Python's csv.writer with minimal quoting, its line ends with and without a
final one, a UTF-8 byte-order mark, quoted commas, quotes doubled and runs
of quotes, and a tab file."""
import csv
import io

HEADER = ["Channel", "Dimmer", "Unit#", "Wattage", "Purpose", "Position", "Instrument Type",
          "Color", "Template", "Circuit Name", "Text 1", "Text 2"]
ROWS = [
    ["1", "101", "1", "575", "Front, warm", "1st Electric", "Source Four", "R02", "", "A", 'He said "go"', "x"],
    ["2", "102", "2", "750", 'Say "hi", then go', "FOH", "Par 64", "L201", "R7873", "B", "a,b,c", "y"],
    ["12", "7", "3", "1000", "Back", "Box Boom", "Fresnel", "", "", "C", "Café", 'z ""wide""'],
]
# Tab files carry no quotes: their fields are taken as they stand.
TAB_ROWS = [
    ["1", "101", "1", "575", "Front, warm", "1st Electric", "Source Four", "R02", "", "A", "He said go", "x"],
    ["12", "7", "3", "1000", "Back", "Box Boom", "Fresnel", "", "", "C", "Café", "z"],
]


def write(name, rows, ending, final=True, bom=False, delimiter=","):
    buf = io.StringIO()
    writer = csv.writer(buf, lineterminator=ending, delimiter=delimiter)
    writer.writerow(HEADER)
    writer.writerows(rows)
    text = buf.getvalue()
    if not final:
        text = text[: -len(ending)]
    data = text.encode("utf-8")
    if bom:
        data = b"\xef\xbb\xbf" + data
    with open(name, "wb") as out:
        out.write(data)


write("python_crlf.csv", ROWS, "\r\n")
write("python_lf.csv", ROWS, "\n")
write("python_lf_no_final_end.csv", ROWS, "\n", final=False)
write("python_crlf_no_final_end.csv", ROWS, "\r\n", final=False)
write("python_bom_crlf.csv", ROWS, "\r\n", bom=True)
write("python_tab.txt", TAB_ROWS, "\n", delimiter="\t")
