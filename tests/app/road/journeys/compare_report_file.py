"""Compare Report File: a Channel retyped in the road's show, then File >
Compare... of the show as it was on disk with all five report boxes ticked and
Report Format "Disk File": the report file named in the save dialog holds the
changed unit under "ITEMS WITH CHANGES:" with its change marks and under
"Channel Changes:"; the show file is untouched, no temporary file is left and
the worksheet keeps its count of units."""
from driver import *  # noqa: F401,F403 the road's helpers, names and file readers

FILE_COMPARE = 4  # the File menu's items from the top
OTHER_SHOW = "older.qw3"
REPORT = "compare-report.txt"
# The File Compare window's report boxes (left, top; 2820 x 255 twips each):
# Added Items, Deleted Items, Soft Patch Changes, Items With Changes, Changes by Category.
REPORT_BOXES = [(270, 3510), (270, 3817), (270, 4125), (3120, 3817), (3120, 4125)]
REPORT_FORMAT = (4320 + 1000, 3165 + 150)  # the Report Format field, 2000 twips wide
DISK_FILE = 3  # its menu's entries: Window, Printout, Clipboard, Disk File
COMPARE_OK = (6270 + 697, 4050 + 165)


def journey(road):
    road.begin()
    shown = road.shown_path()
    with open(shown, "rb") as f:
        show_bytes = f.read()
    older = road.given("road.qw3", OTHER_SHOW)

    road.step("a Channel retyped: the show in memory differs from the file")
    road.type_into_cell(0, COL_CHANNEL, "77", "channel")
    main = road.program.main()
    units = road.count_box(road.shot("before-compare"), main)

    road.step("File > Compare... of the show as it is on disk opens the File Compare window")
    road.choose(0, FILE_COMPARE)
    road.file_dialog("Open a File", older)
    window = road.window("File Compare")

    report = reports_to_file(road, window, REPORT)
    changes = report.find("ITEMS WITH CHANGES:")
    if changes < 0 or "(77)" not in report[changes:] or "=" * 50 not in report[changes:]:
        raise Failure(f"the report lacks the changed unit with its marks: {report[:800]!r}")
    if "Channel Changes:" not in report or "ADDED ITEMS:" in report or "DELETED ITEMS:" in report:
        raise Failure(f"the report's parts are not those of one changed channel: {report[:800]!r}")

    road.step("the show as it was: its file untouched, no temporary file, the count of units")
    road.program.wait_for("the count of units as before", lambda: road.count_box(road.screen.grab(), main) == units)
    with open(shown, "rb") as f:
        if f.read() != show_bytes:
            raise Failure("the show's file was written by the comparison")
    left = [name for name in os.listdir(road.home) if name.startswith("QW Temp")]
    if left:
        raise Failure(f"temporary files left in the program folder: {left}")
    road.shot("after-compare")


def reports_to_file(road, window, name, notice=None):
    """In the File Compare window all five report boxes ticked, Report Format
    "Disk File", OK; a notice the comparison gives first answered (when
    named); the file named in the save dialog: its text."""
    road.step("all five report boxes ticked, Report Format Disk File, OK; the report's file named")
    for left, top in REPORT_BOXES:
        road.screen.click(window.x + twips(left + 300), window.y + twips(top + 127))
    road.field_menu_choice(window.x + twips(REPORT_FORMAT[0]), window.y + twips(REPORT_FORMAT[1]),
                           "Report Format", DISK_FILE)
    road.shot("five-reports-disk-file")
    road.screen.click(window.x + twips(COMPARE_OK[0]), window.y + twips(COMPARE_OK[1]))
    road.program.wait_gone(window)
    if notice:
        road.answer_notice(notice)
    path = os.path.join(road.home, name)
    road.file_dialog("Save Report as File", path)
    road.program.wait_for(f"{name} written", lambda: os.path.exists(path) and os.path.getsize(path) > 0)
    with open(path, "rb") as f:
        return f.read().decode("cp1252")
