"""Every window the Setup and Help menus open, each opened twice in one run of
the program (a window with several entries by two or more of them) and closed
in turn by its button, Escape and the window manager's close, each way it
offers; then in the page view Margins, Layout Options and Layout Duplicating.
The program lives through every opening, and the show saved at the end opens
again."""
from driver import *  # noqa: F401,F403 the road's helpers, names and file readers
from windows_twice import ALL_WAYS, MENU_WINDOWS, Ways, menu_windows, twice_step


def journey(road):
    main = road.begin("road.qw3", "setup.qw3")
    before = read_show(road.shown_path())["items"]
    ways = Ways()
    menu_windows(road, ways, [row for row in MENU_WINDOWS if row[0] >= 3])
    page_view_windows(road, main, ways)
    if road.saved_and_reopened("setup-saved") != before:
        raise Failure("the units changed")


def page_view_windows(road, main, ways):
    """The Layout tab: Paperwork > Margins and Layout Options, Edit > Clone...
    (Layout Duplicating), twice each; the Worksheet tab goes back."""
    road.step("the Layout tab shows the page")
    left, top = road.client_origin(main)
    road.screen.click(left + LAYOUT_TAB_X, top + TABS_Y)
    road.program.wait_for("the Paperwork menu on the menu bar", road.titles_shown(main, len(PAGE_MENU_TITLES)))
    margins_cancel = (7140, 240, 1200, 420)
    for item, title, count, caption, button in (
            (PAPERWORK_MARGINS, "Paperwork", PAPERWORK_ITEMS, "Margins", margins_cancel),
            (PAPERWORK_OPTIONS, "Paperwork", PAPERWORK_ITEMS, "Layout Options", (5280, 4800, 1320, 420)),
            (EDIT_CLONE, "Edit", EDIT_ITEMS, "Layout Duplicating", (5280, 3030, 1455, 375))):
        for _ in range(2):
            twice_step(road, ways, lambda: road.paperwork(main, item, caption, title, count), f"{title} > {caption}",
                       caption, button, ALL_WAYS)
    road.step("the Worksheet tab goes back to the worksheet")
    road.screen.click(left + WORKSHEET_TAB_X, top + TABS_Y)
    road.program.wait_for("the worksheet's menus", road.titles_shown(main, len(MENU_TITLES)))
