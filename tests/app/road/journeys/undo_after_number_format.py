"""Undo after a number format changed: road.qw3 with its first unit's
Number 1 at 12, 1000 typed into that unit's Wattage (Edit > Undo then
offered), Setup > Show Prefs > Numbers: Number 1 "Decimal 0-3200.0", OK;
Edit > Undo is greyed and Ctrl+Z changes nothing, and File > Save keeps the
Wattage typed and Number 1 as 12.0."""
from driver import *  # noqa: F401,F403 the road's helpers, names and file readers
from undo_after_open import undo_offered

WATTAGE, NUMBER_1 = 4, 7  # the categories
SETUP_SHOW_PREFS, NUMBERS_PAGE = 7, 2  # the Setup menu's item from the top, its entry


def with_number(lines):
    """The show's lines with the first unit's Number 1 at 12: the item section
    gives the count, a blank line, then per unit its ID, External ID and fields."""
    at = lines.index("** Item Info:") + 3 + 2 + NUMBER_1
    return lines[:at] + [" 12 "] + lines[at + 1:]


def journey(road):
    road.step("start, File > Open numbers.qw3: road.qw3 with the first unit's Number 1 at 12")
    path = road.given("road.qw3", "numbers.qw3")
    with open(path, "rb") as f:
        lines = f.read().decode("cp1252").split("\r\n")
    with open(path, "wb") as f:
        f.write("\r\n".join(with_number(lines)).encode("cp1252"))
    road.start_program()
    main = road.open_show("numbers.qw3")
    before = read_show(path)["items"]
    if before[0][NUMBER_1] != 12:
        raise Failure(f"the first unit's Number 1 is {before[0][NUMBER_1]}, not 12")

    road.step("1000 typed into the first unit's Wattage: Edit > Undo offered")
    road.type_into_cell(0, COL_WATTAGE, "1000", "wattage")
    road.program.wait_for("Edit > Undo offered after the cell typed", lambda: undo_offered(road))

    road.step("Setup > Show Prefs > Numbers: Number 1 Decimal 0-3200.0, OK")
    road.choose_in_submenu(3, SETUP_SHOW_PREFS, NUMBERS_PAGE, "setup-show-prefs")
    window = road.window(re.escape("Show Preferences"))
    road.shot("numbers-page")
    # Number 1's frame at 225, 1200 twips; its second option 315, 622 inside it.
    road.screen.click(window.x + twips(225 + 315 + 600), window.y + twips(1200 + 622 + 120))
    road.shot("decimal-chosen")
    road.key_to(window, "Return")
    road.program.wait_gone(window)

    road.step("Edit > Undo greyed; Ctrl+Z changes nothing and shows no box")
    road.program.wait_for("Edit > Undo greyed", lambda: not undo_offered(road))
    road.key_to(main, "ctrl+z")
    road.shot("after-ctrl-z")
    if road.program.named(re.escape(MSGBOX_TITLE)):
        raise Failure("Ctrl+Z showed a box")

    road.step("File > Save: the Wattage typed kept, Number 1 stored as 12.0")
    saved = road.saved_items(path)
    typed = [k for k, item in enumerate(saved) if item[WATTAGE] != before[k][WATTAGE]]
    if len(typed) != 1 or saved[typed[0]][WATTAGE] != 1000:
        raise Failure(f"the Wattage typed is not kept: {[item[WATTAGE] for item in saved]}")
    if saved[0][NUMBER_1] != 120:
        raise Failure(f"the first unit's Number 1 is stored as {saved[0][NUMBER_1]}, not 120 (12.0)")
    road.quit()
