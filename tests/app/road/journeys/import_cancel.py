"""Import cancelled: on the road's show, File > Import Data... of a comma file
whose first record's Channel is "TBD", Suggest Matches and "Do not import first
record", OK; Cancel (Escape) in the "is not a valid entry" box ends the import
with no note of items added, no offer to automate and no box after; the
worksheet shows the road's four units, and File > Exit leaves the show's file
as it was (no question to save it)."""
from driver import *  # noqa: F401,F403 the road's helpers, names and file readers
from import_data import FILE_IMPORT_DATA

ROAD_UNITS = 4


def journey(road):
    main = road.begin()
    show = road.shown_path()
    with open(show, "rb") as f:
        before = f.read()
    with open(os.path.join(road.home, "tbd.csv"), "wb") as f:
        f.write(b"Channel,Purpose\r\nTBD,Front\r\n7,Back\r\n")

    road.step("File > Import Data... of tbd.csv, the comma note closed")
    road.choose(0, FILE_IMPORT_DATA)
    road.file_dialog("Open a File", "tbd.csv")
    road.answer_notice("comma-note")

    road.step("the Importing window: Suggest Matches, Do not import first record, OK")
    window = road.suggested_ok()

    road.step("Cancel (Escape) in the \"is not a valid entry\" box")
    box = road.program.wait_for("the not-valid box", lambda: road.program.named(re.escape(MSGBOX_TITLE)))[0]
    road.shot("not-valid")
    road.key_to(box, "Escape")
    road.program.wait_gone(box)
    road.program.wait_gone(window)

    road.step("no note of items added, no offer to automate; the road's units as they were")
    road.no_box_after("the import was cancelled")
    road.units_shown(main, ROAD_UNITS, "units-as-before")

    road.step("File > Exit: the show's file as it was")
    road.quit()
    with open(show, "rb") as f:
        if f.read() != before:
            raise Failure("the quit saved the show: the cancelled import had marked it changed")
