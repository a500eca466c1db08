"""Windows and keys: a cell's value taken back by Ctrl+Z, the worksheet
redrawn after Search & Replace, a name typed at once into the chooser,
the Reports window brought forward by Worksheet Count, a new window below
the main window's menu bar, the wheel and Escape."""
from driver import *  # noqa: F401,F403 the road's helpers, names and file readers


def journey(road):
    road.four_units_show("keys.qw3")
    road.step("start, File > Open keys.qw3 (four units on one position)")
    road.start_program()
    main = road.open_show("keys.qw3")
    road.program.wait_for("the four rows shown", lambda: road.rows_with_positions(road.screen.grab(), main) == 4)
    ctrl_z_after_a_value(road, main)
    search_redraws(road, main)
    chooser_takes_keys_at_once(road, main)
    count_brings_reports_forward(road, main)
    new_window_and_escape(road, main)


def saved(road, name, test):
    """Ctrl+S, then the show file once test holds for it."""
    path = road.shown_path()
    road.screen.key("ctrl+s")
    return road.program.wait_for(name, lambda: (lambda show: show if test(show) else None)(read_show(path)))


def channels(show):
    return [item[FIELD_CHANNEL] for item in show["items"]]


def ctrl_z_after_a_value(road, main):
    """77 typed into the first Channel cell and Return, then Ctrl+Z: the
    command is undone, not the edit line's text."""
    first = channels(read_show(road.shown_path()))[0]
    road.step("channel 77 typed into the first row, Ctrl+Z: the channel as it was in the show saved")
    road.type_into_cell(0, COL_CHANNEL, "77", "undo-typed")
    saved(road, "channel 77 saved", lambda show: 770 in channels(show))
    road.screen.key("ctrl+z")
    saved(road, "the channel taken back by Ctrl+Z", lambda show: 770 not in channels(show) and first in channels(show))
    road.shot("ctrl-z-undone")


def search_redraws(road, main):
    """Edit > Search & Replace renames the position; the worksheet shows the
    new name as the window goes, with no press on All."""
    edit_search = 13
    road.step("Edit > Search & Replace renames the position: the worksheet shows it without All")
    x, y, dividers = road.cell_at(main, 0, COL_POSITION)
    box = (dividers[COL_POSITION] + 2, y - 5, dividers[COL_POSITION + 1] - dividers[COL_POSITION] - 4, 10)
    before = region(road.screen.grab(), box)
    position = read_show(road.shown_path())["items"][0][FIELD_POSITION]
    road.choose(1, edit_search)
    window = road.window("Search & Replace")
    for top in (180, 1890):  # the Search for and Replace pickers, 2500 x 315 twips at 1530
        road.field_menu_choice(window.x + twips(1530 + 1250), window.y + twips(top + 157),
                               f"keys-category {top}", 12, 21)  # Position
    # SearchText at 2385, 915 twips, ReplaceText at 2385, 2385, both 3945 x 360.
    for top, text in ((915, "FOH"), (2385, "Wide Catwalk")):
        road.screen.click(window.x + twips(2385 + 1970), window.y + twips(top + 180))
        road.screen.type(text)
    road.shot("keys-search-typed")
    road.screen.key("Return")  # "&Search && Replace"
    road.answer_notice("keys-search-success")
    road.program.wait_gone(window)
    road.program.wait_for("the renamed position drawn on the worksheet",
                          lambda: region(road.screen.grab(), box) != before)
    road.shot("search-redrawn")
    saved(road, "the position renamed in the show saved", lambda show: "Wide Catwalk" in show["phrases"] and all(
        item[FIELD_POSITION] != position for item in show["items"][:4]))


def chooser_takes_keys_at_once(road, main):
    """The Pos button; "Wide Catwalk" typed at once, without a click into the
    name chooser's box; Return: the position's four rows."""
    road.step("the Pos button, \"Wide Catwalk\" typed at once into the name chooser, Return: its four rows")
    before = {w.id for w in road.program.windows()}
    # ViewBtn11, "Pos", at 1890, 30 twips, 640 x 280.
    road.screen.click(main.x + twips(1890 + 320), road.client_origin(main)[1] + twips(30 + 140))
    chooser = road.program.wait_for("the name chooser", lambda: next(
        (w for w in road.program.windows() if w.id not in before and w.width > 200), None))
    road.screen.type("Wide Catwalk")
    road.shot("chooser-typed-at-once")
    road.screen.key("Return")
    road.program.wait_gone(chooser)
    def four_rows():
        try:
            return road.rows_with_positions(road.screen.grab(), main, 0) == 4
        except Failure:
            return False  # no grid: no row listed yet
    road.program.wait_for("the position's four rows", four_rows)
    road.shot("chooser-position-view")


def count_brings_reports_forward(road, main):
    """Utilities > Worksheet Count, the main window clicked (the Reports
    window behind it), Worksheet Count again: the Reports window is active."""
    utilities_worksheet_count = 1
    road.step("Utilities > Worksheet Count with the Reports window behind the main window brings it forward")
    road.choose(2, utilities_worksheet_count)
    reports = road.window("Reports")
    road.move_aside(reports)
    # The "View:" label of the main window: a click there makes it active.
    left, top = road.client_origin(main)
    road.screen.click(left + 40, top + 52)
    road.program.wait_for("the main window active", lambda: road.screen.active().startswith(MAIN_CAPTION))
    road.choose(2, utilities_worksheet_count)
    road.program.wait_for("the Reports window active", lambda: road.screen.active() == "Reports")
    road.shot("count-reports-forward")


def new_window_and_escape(road, main):
    """Rearrange Hookup opens below the main window's menu bar and Escape
    presses its Cancel; System Setup, which has no Cancel button, stays open
    on Escape and closes by its OK."""
    utilities_rearrange, setup_control_systems = 6, 2
    road.step("Utilities > Rearrange Hookup opens below the main window's menu bar; Escape closes it")
    road.choose(2, utilities_rearrange)
    window = road.window("Rearrange Hookup")
    menu_bottom = road.menu_bar(road.program.main())[1]
    if window.y < menu_bottom:
        raise Failure(f"Rearrange Hookup opened over the main window's menu bar: {window}, the bar ends at {menu_bottom}")
    road.screen.key("Escape")
    road.program.wait_gone(window)

    road.step("Setup > Control Systems..., Escape: the window stays open; OK closes it")
    road.choose(3, setup_control_systems)
    window = road.window("System Setup")
    # SysPositionBtn at 465, 2595 twips, 1875 x 240: its box at the left.
    box = (window.x + twips(465 + 100) - 8, window.y + twips(2595 + 120) - 8, 17, 17)
    unticked = region(road.screen.grab(), box)
    road.key_to(window, "Escape")
    # A press after the Escape ticks the box: the window took the Escape
    # and stayed open. A second press leaves the show's flags as they were.
    road.screen.click(box[0] + 8, box[1] + 8)
    ticked = road.program.wait_for("Position ticked after Escape", lambda: (
        lambda shown: shown if shown != unticked else None)(region(road.screen.grab(), box)))
    road.shot("control-systems-after-escape")
    road.screen.click(box[0] + 8, box[1] + 8)
    road.program.wait_for("Position unticked", lambda: region(road.screen.grab(), box) != ticked)
    road.screen.click(window.x + twips(4950 + 660), window.y + twips(3435 + 157))  # OK
    road.program.wait_gone(window)
