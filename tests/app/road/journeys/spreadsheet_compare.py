"""Spreadsheet Compare: a comma file of 200 units a spreadsheet wrote
imported into a new show (File > Import Data..., Suggest Matches, the first
record skipped), saved, then compared by File > Compare... with that file and
with the electrician's copy of it, and with that copy given an External ID
column (which the Matching Methods window scans for repeated IDs before the
comparison reads the file), each through the Importing window, the Matching
Methods window and the File Compare window (every report to a disk file): the
first reports no change, the others exactly the ten units the copy changes,
each under its category; File > Exit then asks nothing."""
import csv
import shutil

from compare_report_file import FILE_COMPARE, reports_to_file
from driver import *  # noqa: F401,F403 the road's helpers, names and file readers
from import_data import FILE_IMPORT_DATA

# The Matching Methods window's OK, its middle in twips (TextMerge presses Enter there instead).
MATCH_OK = (6045 + 780, 4125 + 187)

FIXTURES = os.path.join(SHOWS, "..", "..", "interchange", "compare")
SHOW = "imported.qw3"
# The electrician's changes by the heading they come under: the Unit# of each unit.
CHANGES = {
    "Color Changes:": ["1", "6", "2", "7", "21", "20"],
    "Channel Changes:": ["3", "11"],
    "Purpose Changes:": ["6", "1"],
}
PARTS = ("ADDED ITEMS:", "DELETED ITEMS:", "SOFT PATCH CHANGES:", "ITEMS WITH CHANGES:")


def journey(road):
    for name in ("show200.csv", "show200-elec.csv"):
        shutil.copy(os.path.join(FIXTURES, name), os.path.join(road.home, name))

    road.step("a first start and File > Exit: the layouts saved, so that the last quit has nothing to ask of them")
    road.start_program()
    road.quit(layouts_changed=True)

    road.step("start on an empty show; File > Import Data... of show200.csv, the comma note closed")
    road.start_program()
    road.choose(0, FILE_IMPORT_DATA)
    road.file_dialog("Open a File", "show200.csv")
    road.answer_notice("comma-note")
    road.step("the Importing window: Suggest Matches, Do not import first record, OK; the offer to automate declined")
    import_window(road, "import")
    road.answer_notice("import-added")
    decline_offer(road, "import")

    road.step(f"File > Save As {SHOW}")
    road.choose(0, FILE_SAVE_AS)
    road.file_dialog("Save File", SHOW)
    shown = os.path.join(road.home, SHOW)
    show = road.program.wait_for(f"{SHOW} written", lambda: os.path.exists(shown) and read_show(shown))
    if len(show["items"]) != 200:
        raise Failure(f"the show saved holds {len(show['items'])} units, not the file's 200")
    road.program.window(re.escape(MAIN_CAPTION + SHOW))
    with open(shown, "rb") as f:
        show_bytes = f.read()

    report = compare(road, "show200.csv", "own-report.txt")
    if any(part in report for part in PARTS) or "Changes:" in report:
        raise Failure(f"the show compared with the file it was imported from reports changes: {report[:1200]!r}")

    expect_changes(compare(road, "show200-elec.csv", "elec-report.txt"))
    with open(os.path.join(road.home, "show200-elec.csv"), encoding="cp1252", newline="") as f:
        rows = list(csv.reader(f))
    with open(os.path.join(road.home, "show200-ids.csv"), "w", encoding="cp1252", newline="") as f:
        writer = csv.writer(f, lineterminator="\r\n")
        writer.writerow(rows[0] + ["External ID"])
        writer.writerows(row + [f"E{n}"] for n, row in enumerate(rows[1:], 1))
    expect_changes(compare(road, "show200-ids.csv", "ids-report.txt"))

    road.step("File > Exit asks nothing: the comparisons left the show as it was")
    road.quit(layouts_changed=False)
    with open(shown, "rb") as f:
        if f.read() != show_bytes:
            raise Failure("the show's file was written")


def expect_changes(report):
    """The electrician's ten units, each under its category, and nothing added or deleted."""
    headings = sorted(line for line in report.splitlines() if line.endswith(" Changes:"))
    if headings != sorted(CHANGES):
        raise Failure(f"the changes come under {headings}, not {sorted(CHANGES)}: {report[:1200]!r}")
    for heading, units in CHANGES.items():
        rows = section_units(report, heading)
        if sorted(rows) != sorted(units):
            raise Failure(f"under {heading!r} the report lists the units {rows}, not {units}")
    if "ADDED ITEMS:" in report or "DELETED ITEMS:" in report:
        raise Failure(f"the electrician's copy reports units added or deleted: {report[:1200]!r}")


def compare(road, name, report_name):
    """File > Compare... of the comma file through the Importing window
    (Suggest Matches, the first record skipped) and the Matching Methods
    window; every report to a disk file, the offer to automate declined: the
    report's text."""
    road.step(f"File > Compare... of {name}: the Importing window, Suggest Matches, Do not import first record, OK")
    road.choose(0, FILE_COMPARE)
    road.file_dialog("Open a File", name)
    import_window(road, report_name)

    road.step("the Matching Methods window: OK")
    methods = road.window("Matching Methods")
    road.screen.click(methods.x + twips(MATCH_OK[0]), methods.y + twips(MATCH_OK[1]))
    road.program.wait_gone(methods)

    report = reports_to_file(road, road.window("File Compare"), report_name)
    road.step("the offer to automate declined")
    decline_offer(road, report_name)
    return report


def import_window(road, name):
    """The Importing window: Suggest Matches, "Do not import first record", OK
    (the controls import_data.py clicks)."""
    window = road.window("Importing")
    road.screen.click(window.x + twips(6480 + 1065), window.y + twips(3480 + 165))
    road.screen.click(window.x + twips(2805 + 120), window.y + twips(3960 + 135))
    road.shot(f"{name}-suggested")
    road.screen.click(window.x + twips(6900 + 600), window.y + twips(4650 + 165))
    road.program.wait_gone(window)


def decline_offer(road, name):
    offer = road.program.wait_for("the offer to automate", lambda: road.program.named(re.escape(MSGBOX_TITLE)))[0]
    road.shot(f"{name}-offer")
    road.key_to(offer, "Escape")  # No
    road.program.wait_gone(offer)


def section_units(report, heading):
    """The Unit# of each row under a heading of the report file: its column
    header first ("Unit" among the columns), then a row a line, up to a blank line."""
    lines = report.splitlines()
    at = lines.index(heading)
    unit = lines[at + 1].split("\t").index("Unit")
    rows = []
    for line in lines[at + 2:]:
        if not line.strip():
            break
        rows.append(line.split("\t")[unit].strip())
    return rows
