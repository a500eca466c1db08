"""Import Data: a comma file written by Python's csv.writer (a quoted comma,
doubled quotes, LF ends) imported through File > Import Data... and Suggest
Matches; the show saved by Save As holds Python's values."""
import csv
import io

from driver import *  # noqa: F401,F403 the road's helpers, names and file readers

FILE_IMPORT_DATA = 5
# The categories of the columns after Channel: Position, Purpose, Text 1.
CHANNEL = 1
LIST_COLUMNS = (12, 11, 17)
ROWS = [["Channel", "Position", "Purpose", "Text 1"],
        ["5", "Truss 1", "Front, warm", 'He said "go"'],
        ["6", "Truss 1", 'Say "hi"', "plain"],
        ["7", "Box Boom", "Back", "a,b"]]


def journey(road):
    main = import_rows(road, "python.csv", ROWS, "\n")
    import_suggested(road, main, 3)

    road.step("Save As: the show holds Python's values")
    got = saved_rows(road, "imported.qw3", LIST_COLUMNS)
    if got != ROWS[1:]:
        raise Failure(f"the saved show holds {got}, not Python's {ROWS[1:]}")
    road.quit()


def saved_rows(road, name, list_columns):
    """The show saved by Save As under the name: each item as its channel
    (stored ten times the number) and the names of its slots in the lists of
    the given columns."""
    road.choose(0, FILE_SAVE_AS)
    road.file_dialog("Save File", name)
    saved = os.path.join(road.home, name)
    show = road.program.wait_for(f"{name} written", lambda: os.path.exists(saved) and read_show(saved))
    sections = show_sections(saved)
    names = {c: {slot: text for text, slot in list_slots(sections, c - 11)} for c in list_columns}
    return [[str(item[CHANNEL] // 10)] + [names[c].get(item[c], "") for c in list_columns] for item in show["items"]]


def import_rows(road, name, rows, line_end):
    """The rows written by Python's csv.writer to the named file; the program
    started on an empty show, File > Import Data... of the file and its comma
    note closed: the main window."""
    text = io.StringIO()
    csv.writer(text, lineterminator=line_end).writerows(rows)
    with open(os.path.join(road.home, name), "wb") as f:
        f.write(text.getvalue().encode("cp1252"))

    road.step(f"start on an empty show; File > Import Data..., {name} typed, Enter, the comma note closed")
    main = road.start_program()
    road.choose(0, FILE_IMPORT_DATA)
    road.file_dialog("Open a File", name)
    road.answer_notice("comma-note")
    return main


def import_suggested(road, main, units):
    """The Importing window: Suggest Matches, "Do not import first record",
    OK; the note of the items added closed and the offer to automate
    declined: the worksheet shows the units imported."""
    road.step("the Importing window: Suggest Matches, Do not import first record, OK; the offer to automate declined")
    window = road.suggested_ok()
    road.answer_notice("import-added")
    road.program.wait_gone(window)
    offer = road.program.wait_for("the offer to automate", lambda: road.program.named(re.escape(MSGBOX_TITLE)))[0]
    road.shot("automate-offer")
    road.key_to(offer, "Escape")  # No
    road.program.wait_gone(offer)
    road.units_shown(main, units, "imported")
