"""Spreadsheet cells: a comma file whose cells hold line breaks, written as
spreadsheets write them (Python's csv.writer: LF and CR LF inside quoted
cells of the first, a middle and the last column, doubled quotes, CR LF
record ends; the first heading wrapped, so that the file's first line holds
no comma), imported through File > Import Data... and Suggest Matches: the
Importing window, every record one unit, and the show saved by Save As
holds each cell whole, its line breaks as blanks."""
from driver import *  # noqa: F401,F403 the road's helpers, names and file readers
from import_data import import_rows, import_suggested, saved_rows

# The categories of the columns after Channel: Purpose, Position, Text 1, Text 2.
LIST_COLUMNS = (11, 12, 17, 18)
ROWS = [["Purpose\n(what for)", "Channel", "Position", "Text 1", "Text 2"],
        ["Area 3\nwarm", "5", "Truss 1", "plain", "x"],
        ['Say "hi"\r\nnow', "6", "Truss 1", 'one\n"two"', "y"],
        ["Back", "7", "Box Boom", "a, b", "last\r\nline"],
        ["Special", "8", "Box Boom", "z", "end"]]


def journey(road):
    # Purpose leads the file; the saved items list Channel first.
    rows = [[row[1], row[0]] + row[2:] for row in ROWS]
    main = import_rows(road, "cells.csv", ROWS, "\r\n")
    import_suggested(road, main, len(ROWS) - 1)

    road.step("Save As: each record one unit, its cells whole")
    got = saved_rows(road, "cells.qw3", LIST_COLUMNS)
    want = [[re.sub("\r\n|\n|\r", " ", cell) for cell in row] for row in rows[1:]]
    if got != want:
        raise Failure(f"the saved show holds {got}, not the spreadsheet's cells {want}")
    road.quit()
