"""Undo after File > Import Data...: road.qw3 open, 1000 typed into its first
unit's Wattage (Edit > Undo then offered), File > Import Data... of a comma
file of three records with No to saving the show first; Edit > Undo is greyed
and Ctrl+Z changes nothing, and File > Save keeps the seven units with the
Wattage typed."""
import csv
import io

from driver import *  # noqa: F401,F403 the road's helpers, names and file readers
from import_data import FILE_IMPORT_DATA, import_suggested
from undo_after_open import undo_offered

WATTAGE = 4  # the category
ROWS = [["Channel", "Position"], ["201", "Pipe 9"], ["202", "Pipe 9"], ["203", "Pipe 9"]]


def journey(road):
    main = road.begin()
    show = road.shown_path()
    before = read_show(show)["items"]

    road.step("1000 typed into the first unit's Wattage: Edit > Undo offered")
    road.type_into_cell(0, COL_WATTAGE, "1000", "wattage")
    road.program.wait_for("Edit > Undo offered after the cell typed", lambda: undo_offered(road))

    road.step("File > Import Data... of three records, No to saving road.qw3, the comma note closed")
    text = io.StringIO()
    csv.writer(text, lineterminator="\r\n").writerows(ROWS)
    with open(os.path.join(road.home, "three.csv"), "wb") as f:
        f.write(text.getvalue().encode("cp1252"))
    road.choose(0, FILE_IMPORT_DATA)
    road.file_dialog("Open a File", "three.csv")
    road.no_to_saving()
    road.answer_notice("comma-note")
    import_suggested(road, main, len(before) + 3)

    road.step("Edit > Undo greyed; Ctrl+Z changes nothing and shows no box")
    road.program.wait_for("Edit > Undo greyed", lambda: not undo_offered(road))
    road.key_to(main, "ctrl+z")
    road.units_shown(main, len(before) + 3, "after-ctrl-z")
    if road.program.named(re.escape(MSGBOX_TITLE)):
        raise Failure("Ctrl+Z showed a box")

    road.step("File > Save: the imported units and the Wattage typed are kept")
    saved = road.saved_items(show)
    if len(saved) != len(before) + 3:
        raise Failure(f"{len(saved)} units saved, not {len(before) + 3}")
    channels = sorted(item[1] for item in saved[len(before):])
    if channels != [2010, 2020, 2030]:
        raise Failure(f"the imported units hold the channels {channels}")
    typed = [k for k, item in enumerate(saved[:len(before)]) if item[WATTAGE] != before[k][WATTAGE]]
    if len(typed) != 1 or saved[typed[0]][WATTAGE] != 1000:
        raise Failure(f"the Wattage typed is not kept: {[item[WATTAGE] for item in saved]}")
    road.quit()
