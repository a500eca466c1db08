"""File > Export > Data...: the show exported as a tab file, the export kept
as an automated action through the offer, and replayed from File > Automated
into a second file equal to the first."""
from driver import *  # noqa: F401,F403 the road's helpers, names and file readers

FILE_EXPORT, EXPORT_DATA, FILE_AUTOMATED = 6, 1, 7  # the File menu's and the Export submenu's items from the top


def journey(road):
    road.begin()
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
    road.menus_enabled()
    road.quit()
