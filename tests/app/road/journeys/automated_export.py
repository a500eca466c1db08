"""File > Export > Data...: a Purpose that begins with a quote typed, the
show exported as a tab file whose cells Python's csv module reads as the
worksheet holds them, the export kept as an automated action through the
offer, and replayed from File > Automated into a second file equal to the
first; the show saved before File > Exit."""
import csv

from driver import *  # noqa: F401,F403 the road's helpers, names and file readers

FILE_EXPORT, EXPORT_DATA, FILE_AUTOMATED = 6, 1, 7  # the File menu's and the Export submenu's items from the top
COL_PURPOSE = 5
PURPOSE = '"Hero" special'


def journey(road):
    road.begin()
    road.step("a Purpose typed that begins with a quote")
    road.type_into_cell(0, COL_PURPOSE, PURPOSE, "purpose")
    first = os.path.join(road.home, "first.tab")
    again = os.path.join(road.home, "again.tab")

    road.step("File > Export > Data...: the Export Field Order window, OK by Enter")
    road.choose_in_submenu(0, FILE_EXPORT, EXPORT_DATA, "export", 3)
    window = road.window(re.escape("Export Field Order & Options"))
    road.shot("export-field-order")
    road.key_to(window, "Return")
    road.program.wait_gone(window)

    road.step("the file named in Export File; Yes to the offer, the action named Daily")
    road.file_dialog("Export File", first)
    road.program.wait_for("first.tab written", lambda: os.path.exists(first))
    with open(first, encoding="cp1252", newline="") as f:
        cells = [cell for row in csv.reader(f, dialect="excel-tab") for cell in row]
    if PURPOSE not in cells:
        raise Failure(f"Python's csv module reads no cell {PURPOSE!r} in the export: {cells[:60]!r}")
    road.answer_notice("automate-offer")
    road.file_dialog("Save Automated Action", "Daily")
    road.answer_notice("automated-notice")
    kept = os.path.join(road.home, "Auto", "Daily.qwa")
    road.program.wait_for("Auto/Daily.qwa written", lambda: os.path.exists(kept))

    road.step("File > Automated > Daily.qwa: the Save File dialog, another name; the same file written")
    road.choose_in_submenu(0, FILE_AUTOMATED, 0, "automated", 1)
    road.file_dialog("Save File", again)
    written = road.program.wait_for("again.tab written", lambda: os.path.exists(again) and open(again, "rb").read())
    with open(first, "rb") as f:
        wanted = f.read()
    if written != wanted or wanted.count(b"\r\n") < 2:
        raise Failure(f"the replayed export differs from the first: {written[:200]!r} / {wanted[:200]!r}")
    road.step("File > Save by Ctrl+S: the typed Purpose kept, so that File > Exit asks of no show")
    shown = road.shown_path()
    road.key_to(road.program.main(), "ctrl+s")
    road.program.wait_for("the show saved", lambda: PURPOSE.encode() in open(shown, "rb").read())
    road.menus_enabled()
    road.quit()
