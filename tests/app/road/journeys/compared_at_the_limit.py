"""Compared at the limit: a comma file of 4990 units imported into a new show
(File > Import Data..., Suggest Matches, the first record skipped), then File
> Compare... of a comma file of those units and 200 more on towers the show
lacks, through the Importing window and the Matching Methods window, every
report to a disk file: one "NO MORE ITEMS CAN BE ADDED" box once the show
holds 5000 items, Enter, then the report's file: ten deleted units listed and
a line telling of the 190 records left out; the offer declined, no box after,
no progress window left and the show's 4990 units as before."""
import csv

from compare_report_file import FILE_COMPARE, reports_to_file
from driver import *  # noqa: F401,F403 the road's helpers, names and file readers
from import_data import import_rows
from spreadsheet_compare import MATCH_OK, decline_offer, import_window

UNITS = 4990
EXTRA = 200
ROOM = 5000 - UNITS
LEFT_OUT = (" %d more records matched no item and are not listed: the 5000 item limit was reached."
            % (EXTRA - ROOM))
HEADER = ["Position", "Unit#", "Channel"]


def show_rows():
    """Pipe 1 to Pipe 20, units 1 to 250 each, as far as UNITS goes."""
    return [["Pipe %d" % (k // 250 + 1), str(k % 250 + 1), str(k % 1000 + 1)] for k in range(UNITS)]


def journey(road):
    rows = show_rows()
    towers = [["Tower %d" % (k // 20 + 1), str(k % 20 + 1), str(k + 1)] for k in range(EXTRA)]
    with open(os.path.join(road.home, "with-towers.csv"), "w", newline="", encoding="cp1252") as f:
        csv.writer(f, lineterminator="\r\n").writerows([HEADER] + rows + towers)

    main = import_rows(road, "show.csv", [HEADER] + rows, "\r\n")
    road.step(f"the Importing window: Suggest Matches, Do not import first record, OK: {UNITS} units")
    window = road.suggested_ok()
    added = road.program.wait_for("the count of items added", lambda: road.program.named(re.escape(MSGBOX_TITLE)),
                                  seconds=90)[0]
    road.shot("import-added")
    road.key_to(added, "Return")
    road.program.wait_gone(added)
    road.program.wait_gone(window)
    decline_offer(road, "import")
    road.menus_enabled()
    units = road.count_box(road.shot("imported"), main)

    road.step("File > Compare... of with-towers.csv: the Importing window, Suggest Matches, the first record skipped")
    road.choose(0, FILE_COMPARE)
    road.file_dialog("Open a File", "with-towers.csv")
    import_window(road, "compare")
    road.step("the Matching Methods window: OK")
    methods = road.window("Matching Methods")
    road.screen.click(methods.x + twips(MATCH_OK[0]), methods.y + twips(MATCH_OK[1]))
    road.program.wait_gone(methods)

    report = reports_to_file(road, road.window("File Compare"), "limit-report.txt", notice="no-more-items")
    deleted = deleted_rows(report)
    if len(deleted) != ROOM:
        raise Failure(f"the Deleted Items part lists {len(deleted)} units, not {ROOM}: {report[:1500]!r}")
    if LEFT_OUT.strip() not in [line.strip() for line in report.splitlines()]:
        raise Failure(f"the report does not tell of the records left out ({LEFT_OUT!r}): {report[:1500]!r}")

    road.step("the offer to automate declined; no box after, no progress window, the show's units as before")
    decline_offer(road, "compare")
    road.no_box_after("the comparison had ended")
    others = [w for w in road.program.windows() if not w.name.startswith(MAIN_CAPTION)]
    if others:
        raise Failure(f"windows left open after the comparison: {others}")
    road.program.wait_for("the count of units as before", lambda: road.count_box(road.screen.grab(), main) == units)
    road.shot("after-compare")


def deleted_rows(report):
    """The rows under "DELETED ITEMS:" and its column header, up to a blank
    line or the line of the records left out."""
    lines = report.splitlines()
    rows = []
    for line in lines[lines.index("DELETED ITEMS:") + 2:]:
        if not line.strip() or line.strip() == LEFT_OUT.strip():
            break
        rows.append(line)
    return rows
