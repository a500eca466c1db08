#!/usr/bin/env python3
"""Writes the delimited files of other programs that the import tests read:
Python's csv.writer with minimal quoting, its line ends with and without a
final one, a UTF-8 byte-order mark, quoted commas, quotes doubled and runs
of quotes, and a tab file; and cells holding line breaks (LF and CR LF, in
the first, a middle and the last field), written as spreadsheets write them,
in comma and tab files with either record end, and one such file cut short
inside its last quote."""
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


# Cells of several lines: Purpose first, Text 1 in the middle, Text 2 last.
MULTI_HEADER = ["Purpose", "Position", "Unit#", "Channel", "Text 1", "Color", "Text 2"]
MULTI_ROWS = [
    ["Area 3\nwarm", "1st Electric", "1", "1", "x", "R02", "a"],
    ['Say "hi"\r\nnow', "1st Electric", "2", "2", "b, c", "L201", "b"],
    ["Back", "Box Boom", "1", "3", 'one\n"two"', "R119", "c"],
    ["Wash", "Box Boom", "2", "4", "d", "L120", "last\r\nline"],
    ["Special", "FOH", "1", "5", "e", "R02", "Café"],
]


def write_multi(name, ending, delimiter):
    buf = io.StringIO(newline="")
    writer = csv.writer(buf, lineterminator=ending, delimiter=delimiter)
    writer.writerow(MULTI_HEADER)
    writer.writerows(MULTI_ROWS)
    return buf.getvalue()


def save(name, text):
    with open(name, "wb") as out:
        out.write(text.encode("utf-8"))


save("multiline_crlf.csv", write_multi("multiline_crlf.csv", "\r\n", ","))
save("multiline_lf.csv", write_multi("multiline_lf.csv", "\n", ","))
save("multiline_crlf.tab", write_multi("multiline_crlf.tab", "\r\n", "\t"))
save("multiline_lf.tab", write_multi("multiline_lf.tab", "\n", "\t"))
# Record 7 opens a quote that the file never closes.
save("unclosed_quote.csv", write_multi("unclosed_quote.csv", "\n", ",") + 'Late,FOH,2,6,f,R02,"never\nclosed\n')
