"""Spreadsheet Compare: a show of 200 units opened (the one its comma file
was imported into, dimmers assigned since) and compared by File > Compare...
with that comma file, then with the electrician's copy of it, each through the
Importing window (Suggest Matches, the first record skipped), the Matching
Methods window and the File Compare window (every report to a disk file):
the first reports no change, the second exactly the ten units the copy
changes, each in its category; File > Exit then asks nothing."""
import shutil

from compare_report_file import FILE_COMPARE, reports_to_file
from driver import *  # noqa: F401,F403 the road's helpers, names and file readers
from text_merge import MATCH_OK

FIXTURES = os.path.join(SHOWS, "..", "..", "interchange", "compare")
SHOW = "show200.qw3"
# The electrician's changes: the heading they come under, the Position and Unit#.
CHANGES = {
    "Color Changes:": [("1st Electric", "1"), ("1st Electric", "6"), ("2nd Electric", "2"), ("Box Boom SL", "7"),
                       ("FOH Truss", "21"), ("Cyc Electric", "20")],
    "Channel Changes:": [("3rd Electric", "3"), ("FOH Truss", "11")],
    "Purpose Changes:": [("4th Electric", "6"), ("Boom SR", "1")],
}
PARTS = ("ADDED ITEMS:", "DELETED ITEMS:", "SOFT PATCH CHANGES:", "ITEMS WITH CHANGES:")


def journey(road):
    for name in (SHOW, "show200.csv", "show200-elec.csv"):
        shutil.copy(os.path.join(FIXTURES, name), os.path.join(road.home, name))
    shown = os.path.join(road.home, SHOW)
    with open(shown, "rb") as f:
        show_bytes = f.read()

    road.step("a first start and File > Exit: the layouts saved, so that the last quit has nothing to ask of them")
    road.start_program()
    road.quit(layouts_changed=True)

    road.step(f"start, File > Open {SHOW}")
    road.start_program()
    road.open_show(SHOW)

    report = compare(road, "show200.csv", "own-report.txt")
    if any(part in report for part in PARTS) or "Changes:" in report:
        raise Failure(f"the show compared with the file it was imported from reports changes: {report[:1200]!r}")

    report = compare(road, "show200-elec.csv", "elec-report.txt")
    headings = sorted(line for line in report.splitlines() if line.endswith(" Changes:"))
    if headings != sorted(CHANGES):
        raise Failure(f"the changes come under {headings}, not {sorted(CHANGES)}: {report[:1200]!r}")
    for heading, units in CHANGES.items():
        rows = section_rows(report, heading)
        if sorted(rows) != sorted(units):
            raise Failure(f"under {heading!r} the report lists {rows}, not {units}")
    if "ADDED ITEMS:" in report or "DELETED ITEMS:" in report:
        raise Failure(f"the electrician's copy reports units added or deleted: {report[:1200]!r}")

    road.step("File > Exit asks nothing: the comparisons left the show as it was")
    road.quit(layouts_changed=False)
    with open(shown, "rb") as f:
        if f.read() != show_bytes:
            raise Failure("the show's file was written")


def compare(road, name, report_name):
    """File > Compare... of the comma file through the Importing window
    (Suggest Matches, the first record skipped) and the Matching Methods
    window; every report to a disk file, the offer to automate declined: the
    report's text."""
    road.step(f"File > Compare... of {name}: the Importing window, Suggest Matches, Do not import first record, OK")
    road.choose(0, FILE_COMPARE)
    road.file_dialog("Open a File", name)
    window = road.window("Importing")
    # The same controls as a plain import's (import_data.py).
    road.screen.click(window.x + twips(6480 + 1065), window.y + twips(3480 + 165))
    road.screen.click(window.x + twips(2805 + 120), window.y + twips(3960 + 135))
    road.shot(f"{report_name}-suggested")
    road.screen.click(window.x + twips(6900 + 600), window.y + twips(4650 + 165))
    road.program.wait_gone(window)

    road.step("the Matching Methods window: OK")
    methods = road.window("Matching Methods")
    road.screen.click(methods.x + twips(MATCH_OK[0]), methods.y + twips(MATCH_OK[1]))
    road.program.wait_gone(methods)

    report = reports_to_file(road, road.window("File Compare"), report_name)
    road.step("the offer to automate declined")
    offer = road.program.wait_for("the offer to automate", lambda: road.program.named(re.escape(MSGBOX_TITLE)))[0]
    road.shot(f"{report_name}-offer")
    road.key_to(offer, "Escape")  # No
    road.program.wait_gone(offer)
    return report


def section_rows(report, heading):
    """The Position and Unit# of each row under a heading of the report file:
    its column header first, then a row a line, up to a blank line."""
    lines = report.splitlines()
    at = lines.index(heading)
    header = lines[at + 1].split("\t")
    position, unit = header.index("Position"), header.index("Unit#")
    rows = []
    for line in lines[at + 2:]:
        if not line.strip():
            break
        cells = line.split("\t")
        rows.append((cells[position].strip(), cells[unit].strip()))
    return rows
