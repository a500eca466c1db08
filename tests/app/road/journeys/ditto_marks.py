"""Ditto marks: a tab file typed by hand, quoting nothing, whose Text 1 is a
ditto mark (a quote alone) in its first and third records, imported through
File > Import Data... and Suggest Matches: four units, and the show saved by
Save As holds each record's own cells, the ditto marks as typed."""
from driver import *  # noqa: F401,F403 the road's helpers, names and file readers
from import_data import import_suggested, saved_rows

FILE_IMPORT_DATA = 5
# The categories of the columns after Channel: Position, Text 1, Purpose.
LIST_COLUMNS = (12, 17, 11)
ROWS = [["Channel", "Position", "Text 1", "Purpose"],
        ["6", "Truss 1", '"', "Front warm"],
        ["7", "Box Boom", "x", "Back"],
        ["8", "Truss 1", '"', 'Say "hi"'],
        ["9", "Box Boom", '6" Fresnel', "Side"]]


def journey(road):
    with open(os.path.join(road.home, "dittos.txt"), "wb") as f:
        f.write("".join("\t".join(row) + "\r\n" for row in ROWS).encode("cp1252"))

    road.step("start on an empty show; File > Import Data..., dittos.txt typed, Enter")
    main = road.start_program()
    road.choose(0, FILE_IMPORT_DATA)
    road.file_dialog("Open a File", "dittos.txt")
    import_suggested(road, main, len(ROWS) - 1)

    road.step("Save As: four units, each record's cells as typed")
    got = saved_rows(road, "dittos.qw3", LIST_COLUMNS)
    if got != ROWS[1:]:
        raise Failure(f"the saved show holds {got}, not the records as typed {ROWS[1:]}")
    road.quit()
