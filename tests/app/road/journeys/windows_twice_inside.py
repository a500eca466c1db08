"""The windows that windows open from inside themselves, each opened twice in
one run of the program and closed in turn by its button, Escape and the window
manager's close: the Printouts window's range window, name chooser, Page
Number, Cheat Sheet Setup and 2-Column Focus Charts Setup; Dimmer Details,
DMX Universes and System Setup over the Dimmers window; the Counting List; the
name chooser and List Maintenance of Adding Units; the print dialog of List
Maintenance. The program lives through every opening, and the show saved at
the end opens again."""
from driver import *  # noqa: F401,F403 the road's helpers, names and file readers

# The Printouts window's buttons and its kinds' list (print/PrintChoicesWnd):
# a row of the list a pitch of its font (about 17 pixels) from 915 twips
# down, the "All" column at 2760 twips, "Partial" at 3660.
PRINT_CANCEL = (6255, 3330, 1575, 375)
SET_PAGE = (6255, 990, 1575, 375)
CHEAT_SHEET_BOX = (210, 3540, 240, 315)
LIST_TOP, ROW_PITCH, ALL_LEFT, PARTIAL_LEFT = 915, 17, 2760, 3660
CHANNEL_ROW, DIMMER_ROW, COLOR_ROW = 1, 2, 7
# The windows they open.
RANGE = "Partial Printout Specs"
RANGE_OK, RANGE_CANCEL = (2640, 3600, 1455, 405), (840, 3600, 1455, 405)
PAGE_NUMBER, PAGE_NUMBER_OK = "Page Number", (1950, 2310, 1575, 420)
CHEAT_SETUP, CHEAT_OK = "Cheat Sheet Setup", (4020, 3810, 1335, 420)
FOCUS2_SETUP, FOCUS2_OK, FOCUS2_CANCEL = "2-Column Focus Charts Setup", (5970, 3585, 1155, 360), (4725, 3585, 1155, 360)
CHOOSER_CANCEL = (3465, 1155, 1695, 315)


def journey(road):
    road.begin("road.qw3", "inside.qw3")
    printouts_partial(road)
    printouts_page_and_sheets(road)
    dimmers_inside(road)
    counting_list(road)
    adding_units_lists(road)
    maintenance_print(road)
    items = road.saved_and_reopened("inside-saved")
    if len(items) != 4 or not items[0][FIELD_TYPE]:
        raise Failure(f"the show saved does not hold its four units with the type typed: {items}")


def printouts(road, how="File > Print..."):
    road.step(f"{how} opens the Printouts window")
    if how == "Ctrl+P":
        road.key_to(road.program.main(), "ctrl+p")
    else:
        road.choose(0, FILE_PRINT)
    return road.window("Printouts")


def list_cell(road, window, row, left):
    """A click on a row of the kinds' list, in the column from left twips."""
    road.screen.click(window.x + twips(left + 440), window.y + twips(LIST_TOP) + ROW_PITCH * row + ROW_PITCH // 2)


def partial(road, window, row, caption, way, button, what):
    road.step(f"Partial on the {what}: the {caption} window, closed by {way}")
    list_cell(road, window, row, PARTIAL_LEFT)
    road.close_by(road.window(re.escape(caption)), way, button)


def printouts_partial(road):
    """Partial on the Channel Hookup, OK; on the Dimmer Hookup, the range
    window again (Escape, then the window manager's close); the Printouts
    window cancelled and opened again, Partial on the Channel Hookup again,
    where a key typed at once lands in Starting Number, as at the first opening;
    Partial on the Color Hookup twice opens the name chooser on the colors."""
    window = printouts(road)
    partial(road, window, CHANNEL_ROW, RANGE, BY_BUTTON, RANGE_OK, "Channel Hookup")
    partial(road, window, DIMMER_ROW, RANGE, BY_ESCAPE, None, "Dimmer Hookup")
    partial(road, window, DIMMER_ROW, RANGE, BY_MANAGER, None, "Dimmer Hookup")
    road.close_by(window, BY_BUTTON, PRINT_CANCEL)
    window = printouts(road)
    road.step("Partial on the Channel Hookup again: a key typed at once lands in Starting Number")
    list_cell(road, window, CHANNEL_ROW, PARTIAL_LEFT)
    range_window = road.window(re.escape(RANGE))
    # Its text selected as at the first opening, "x" replaces it: OK then
    # finds no channel in it and says so, the window staying open.
    road.key_to(range_window, "x")
    road.press(range_window, RANGE_OK)
    road.answer_notice("starting-number-typed")
    road.close_by(road.window(re.escape(RANGE)), BY_BUTTON, RANGE_CANCEL)
    partial(road, window, COLOR_ROW, "Color Choose List", BY_BUTTON, CHOOSER_CANCEL, "Color Hookup")
    partial(road, window, COLOR_ROW, "Color Choose List", BY_ESCAPE, None, "Color Hookup")
    road.close_by(window, BY_ESCAPE)


def printouts_page_and_sheets(road):
    """Set Page# twice; Cheat Sheet... ticked, its setup closed, unticked and
    ticked again; the Printouts window closed by the window manager, Ctrl+P,
    the box ticked again; the Focus Charts' "All" twice."""
    window = printouts(road)
    for way in (BY_BUTTON, BY_MANAGER):
        road.step(f"Set Page#: the Page Number window, closed by {way}")
        road.press(window, SET_PAGE)
        road.close_by(road.window(re.escape(PAGE_NUMBER)), way, PAGE_NUMBER_OK)

    road.step("Cheat Sheet... ticked: its setup, closed by its OK; the box unticked")
    road.press(window, CHEAT_SHEET_BOX)
    road.close_by(road.window(re.escape(CHEAT_SETUP)), BY_BUTTON, CHEAT_OK)
    road.press(window, CHEAT_SHEET_BOX)
    # Escape, its Cancel, unticks the box again.
    road.step("Cheat Sheet... ticked again: its setup, closed by Escape")
    road.press(window, CHEAT_SHEET_BOX)
    road.close_by(road.window(re.escape(CHEAT_SETUP)), BY_ESCAPE)
    road.close_by(window, BY_MANAGER)
    window = printouts(road, "Ctrl+P")
    road.step("Cheat Sheet... ticked in the Printouts window opened again: its setup, closed by the window manager")
    road.press(window, CHEAT_SHEET_BOX)
    road.close_by(road.window(re.escape(CHEAT_SETUP)), BY_MANAGER)

    road.step("the Printouts list scrolled to the focus charts")
    # PrintChoicesBar at 5385, 885, 270 x 2265 twips: its down arrow,
    # clicked until the focus charts (row 18, the bar's maximum) stand
    # on the list's first row.
    for _ in range(17):
        road.screen.click(window.x + twips(5385 + 135), window.y + twips(885 + 2265) - 8)
        time.sleep(0.05)
    road.shot("focus-charts-scrolled")
    # Cancel takes the choice back, so All opens the setup again.
    for way, button in ((BY_BUTTON, FOCUS2_CANCEL), (BY_ESCAPE, None), (BY_BUTTON, FOCUS2_OK)):
        road.step(f"All on the focus charts: their setup, closed by {way}")
        list_cell(road, window, 0, ALL_LEFT)
        road.close_by(road.window(re.escape(FOCUS2_SETUP)), way, button)
    road.close_by(window, BY_BUTTON, PRINT_CANCEL)


def dimmers_inside(road):
    """Setup > Dimmers...: View Details... twice; over the Dimmers window
    Setup > DMX Universes... and Setup > Control Systems... twice each; Done."""
    setup_systems, setup_dimmers, setup_dmx = 2, 3, 4
    road.step("Setup > Dimmers... opens the Dimmers window")
    dimmers = road.opened_by(lambda: road.choose(3, setup_dimmers), "Dimmers", "Setup > Dimmers...")
    for _ in range(2):
        road.step("View Details...: Dimmer Details, closed by the window manager")
        details = road.opened_by(lambda: road.press(dimmers, (4380, 4455, 2880, 300)), "Dimmer Details",
                                 "View Details...")
        road.close_by(details, BY_MANAGER)
    for item, caption, ok in ((setup_dmx, "DMX Universes", (4920, 3870, 1485, 360)),
                              (setup_systems, "System Setup", (4950, 3435, 1320, 315))):
        for way in (BY_BUTTON, BY_MANAGER):
            road.step(f"over the Dimmers window, Setup item {item}: {caption}, closed by {way}")
            road.close_by(road.opened_by(lambda: road.choose(3, item), caption, caption), way, ok)
    road.step("the Dimmers window's Done")
    road.close_by(road.program.window("Dimmers"), BY_BUTTON, (4380, 4845, 2880, 300))


def counting_list(road):
    """Utilities > Counting > Instrument Types..., OK: the Counting List, three
    times, closed by its Cancel, Escape and the window manager's close."""
    utilities_counting, type_column = 2, 3
    road.step("Leko typed as the first unit's type, a thing to count")
    road.type_into_cell(0, type_column, "Leko", "type-typed")
    road.menus_enabled()
    for way in (BY_BUTTON, BY_ESCAPE, BY_MANAGER):
        road.step(f"Utilities > Counting > Instrument Types..., OK: the Counting List, closed by {way}")
        counting = road.opened_by(lambda: road.choose_in_submenu(2, utilities_counting, 0, "counting", 7), "Counting",
                                  "Counting > Instrument Types...")
        listing = road.opened_by(lambda: road.press(counting, (5460, 3630, 1425, 375)), "Counting List",
                                 "the Counting window's OK")
        road.close_by(listing, way, (5175, 3225, 1680, 405))
        road.menus_enabled(20)


def adding_units_lists(road):
    """Edit > Add Items...: List... opens the name chooser, its Maintenance
    List Maintenance, twice each; Done."""
    road.step("Edit > Add Items... opens Adding Units")
    adding = road.opened_by(lambda: road.choose(1, EDIT_ADD_ITEMS), "Adding Units", "Edit > Add Items...")
    chooser = re.compile(".*Choose List")
    # List... takes the list of the field with the focus: the Position box,
    # the second row of the fields.
    road.screen.click(adding.x + 230, adding.y + 42)
    for maintenance_way, chooser_way in ((BY_BUTTON, BY_BUTTON), (BY_MANAGER, BY_ESCAPE)):
        road.step(f"List...: the name chooser; Maintenance: List Maintenance, closed by {maintenance_way}; "
                  f"the chooser closed by {chooser_way}")
        window = road.opened_by(lambda: road.press(adding, (5355, 255, 1485, 330)), chooser, "List...")
        maintenance = road.opened_by(lambda: road.press(window, (1770, 1155, 1695, 315)), "List Maintenance",
                                     "Maintenance")
        road.close_by(maintenance, maintenance_way, (6510, 5850, 1920, 300))
        window = road.program.window(chooser.pattern)
        road.close_by(window, chooser_way, (3465, 1155, 1695, 315))
    road.step("Adding Units' Done")
    road.close_by(adding, BY_BUTTON, (5370, 2610, 1485, 330))


def maintenance_print(road):
    """Setup > List Maintenance > Position: Print twice, its dialog closed by
    Escape and by the window manager; Done."""
    road.step("Setup > List Maintenance > Position opens List Maintenance")
    maintenance = road.list_maintenance(1)
    for way in (BY_ESCAPE, BY_MANAGER):
        road.step(f"Print: the print dialog, closed by {way}")
        road.close_by(road.opened_by(lambda: road.key_to(maintenance, "alt+p"), "Print", "Print"), way)
    road.close_by(maintenance, BY_BUTTON, (6510, 5850, 1920, 300))
