"""Every window the File and Edit menus open, each opened twice in one run of
the program and closed in turn by its button (Cancel, OK or Done), Escape and
the window manager's close, each way it offers; then Clone and Balance in a
Position View, and in the page view Margins, Layout Options and Layout
Duplicating. The program lives through every opening, and the show saved at
the end opens again with its units. The table of the menus' windows serves
windows_twice_utilities (Utilities and Help) and windows_twice_setup (Setup)."""
from driver import *  # noqa: F401,F403 the road's helpers, names and file readers

FILE_EXPORT, FILE_PRINT_SETUP = 6, 13
ALL_WAYS = (BY_BUTTON, BY_ESCAPE, BY_MANAGER)
NO_ESCAPE = (BY_BUTTON, BY_MANAGER)  # no Cancel button: Escape presses nothing
MANAGED = (BY_MANAGER,)  # no button to close it
BUTTON_ONLY = (BY_BUTTON,)  # its close box refused: only its button keeps what it shows
# Each window as the menus reach it: the menu and its item from the top, the
# entries of the item's submenu it is opened by (one for each opening, None
# for an item without one; a window of several entries by two of them), its caption (None: it has none), its button's
# place in twips (left, top, width, height) and the ways out it offers.
MENU_WINDOWS = [
    (0, FILE_OPEN, (None, None), "Open a File", None, (BY_ESCAPE, BY_MANAGER)),
    (0, FILE_EXPORT, (1, 1), "Export Field Order & Options", (5115, 4410, 1515, 345), ALL_WAYS),
    (0, FILE_EXPORT, (2, 2), "Export Patch", (3360, 1920, 1350, 405), ALL_WAYS),
    (0, FILE_PRINT_SETUP, (None, None), "Print Setup", None, (BY_ESCAPE, BY_MANAGER)),
    (0, FILE_PRINT, (None, None), "Printouts", (6255, 3330, 1575, 375), ALL_WAYS),
    (1, EDIT_ADD_ITEMS, (None, None), "Adding Units", (5370, 2610, 1485, 330), NO_ESCAPE),
    (1, 13, (None, None), "Search & Replace", (165, 4935, 1620, 435), ALL_WAYS),
    (1, 14, (None, None), "Renumber", (6135, 1320, 1065, 360), ALL_WAYS),
    (1, 17, (None, None), "Windows Clipboard", None, MANAGED),
    (2, 0, (1, 2), "Limits", (2880, 3735, 1455, 375), ALL_WAYS),
    # Worksheet Count and Loads & Channels both show the Reports window.
    (2, 1, (None,), "Reports", None, MANAGED),
    (2, 4, (None,), "Reports", None, MANAGED),
    (2, 2, (0, 3), "Counting", (5475, 3105, 1425, 375), ALL_WAYS),
    (2, 3, (None, None), "Error Checking", (6030, 3750, 1050, 315), ALL_WAYS),
    (2, 5, (None, None), "Technical Reports", (5655, 3075, 1380, 345), ALL_WAYS),
    (2, 6, (None, None), "Rearrange Hookup", (6240, 3135, 1230, 360), ALL_WAYS),
    (2, 7, (None, None), "Automatic Dimmer Assigning", (6705, 3915, 1500, 420), ALL_WAYS),
    (2, 8, (None, None), "Free Space", None, MANAGED),
    (3, 0, (1, 3), "List Maintenance", (6510, 5850, 1920, 300), NO_ESCAPE),
    (3, 1, (None, None), "Color Frames", None, MANAGED),
    (3, 2, (None, None), "System Setup", (4950, 3435, 1320, 315), NO_ESCAPE),
    (3, 3, (None, None), "Dimmers", (4380, 4845, 2880, 300), NO_ESCAPE),
    (3, 4, (None, None), "DMX Universes", (4920, 3870, 1485, 360), NO_ESCAPE),
    (3, 5, (None, None), SHOW_TITLE_CAPTION, None, MANAGED),
    (3, 6, (None, None), "Notes & Marks", None, MANAGED),
    (3, 7, (0, 3), "Show Preferences", (5385, 195, 1260, 330), BUTTON_ONLY),
    (3, 8, (0, 2), "Qwendolrake Preferences", (5595, 75, 1260, 330), BUTTON_ONLY),
    (3, 9, (None, None), None, (5310, 3585, 1350, 375), NO_ESCAPE),  # Toolbar...
    (3, 10, (None, None), "Sorting Order", (6735, 3840, 1065, 360), BUTTON_ONLY),
    (3, 11, (None, None), "Worksheet Flags & Colors", (5685, 3705, 1215, 375), BUTTON_ONLY),
    (3, 12, (None, None), "Worksheet Columns", (5625, 3780, 1215, 375), BUTTON_ONLY),
    (4, 0, (None, None), "Qwendolrake Help", None, (BY_ESCAPE, BY_MANAGER)),
    (4, 1, (None, None), None, (5790, 3675, 1320, 315), NO_ESCAPE),  # About Qwendolrake...
]


class Ways:
    """The ways out taken in turn: each opening the next of those its window
    offers, so that a window's two openings close by two ways."""

    def __init__(self):
        self.count = 0

    def next(self, offered):
        self.count += 1
        return offered[self.count % len(offered)]


def journey(road):
    main, ways, before = twice_through_menus(road, "menus", (0, 1))
    position_view_windows(road, main, ways)
    page_view_windows(road, main, ways)
    saved_as_before(road, "menus", before)


def twice_through_menus(road, name, menus):
    """A start on the road's show, the first Channel cell selected (for the
    commands that act on a selection), then the windows of those menus twice
    each: the main window, the ways out taken and the show's units."""
    main = road.begin("road.qw3", f"{name}.qw3")
    before = read_show(road.shown_path())["items"]
    road.step("the first Channel cell selected")
    road.screen.click(*road.cell_at(main, 0, COL_CHANNEL)[:2])
    road.program.wait_for("the cell selected", lambda: road.cell_is_selected(road.screen.grab(), main, 0, COL_CHANNEL))
    ways = Ways()
    menu_windows(road, ways, [row for row in MENU_WINDOWS if row[0] in menus])
    return main, ways, before


def saved_as_before(road, name, before):
    """The show saved and opened again holds its units as they were."""
    if road.saved_and_reopened(f"{name}-saved") != before:
        raise Failure("the units changed")


def menu_windows(road, ways, rows):
    """Each row's window opened by each of its entries and closed by the next way out."""
    for menu, item, entries, caption, button, offered in rows:
        for entry in entries:
            if entry is None:
                act, how = lambda: road.choose(menu, item), f"{MENU_TITLES[menu]} item {item}"
            else:
                act = lambda: road.choose_in_submenu(menu, item, entry, f"{MENU_TITLES[menu]}-{item}")
                how = f"{MENU_TITLES[menu]} item {item}, entry {entry}"
            twice_step(road, ways, act, how, caption, button, offered)


def twice_step(road, ways, act, how, caption, button, offered):
    way = ways.next(offered)
    name = caption or "its window"
    road.step(f"{how} opens {name}; closed by {way}")
    road.close_by(road.opened_by(act, caption, how), way, button)


def position_view_windows(road, main, ways):
    """The Position View of FOH: Edit > Clone... three times (Escape in Clone
    asks for the list: the name chooser, closed) and Edit > Balance... twice;
    the All button after."""
    road.position_view(main, "twice")
    clone = (1350, 2850, 1455, 360)
    for way in (BY_BUTTON, BY_MANAGER):
        twice_step(road, ways, lambda: road.choose(1, EDIT_CLONE), "Edit > Clone...", "Clone", clone, (way,))
    road.step("Escape in Clone opens the name chooser; both closed by their Cancel")
    window = road.opened_by(lambda: road.choose(1, EDIT_CLONE), "Clone", "Edit > Clone...")
    chooser = road.opened_by(lambda: road.key_to(window, "Escape"), re.compile(".*Choose List"), "Escape in Clone")
    road.close_by(chooser, BY_ESCAPE)
    road.close_by(window, BY_BUTTON, clone)
    for _ in range(2):
        twice_step(road, ways, lambda: road.choose(1, EDIT_CLONE + 1), "Edit > Balance...", "Balance",
                   (450, 3345, 1440, 300), ALL_WAYS)
    road.all_view(main, "twice-all")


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
