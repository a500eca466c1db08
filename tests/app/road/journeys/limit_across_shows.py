"""A limit across File > Open: Utilities > Limits > Limit 1 "Position is Box
Boom" on the road's show lists its two Box Boom units; File > Open of a show
whose Position names stand in each other's slots lists its three Box Boom
units, not its FOH unit; List Maintenance renames Box Boom SR Boom: the limit
follows it, the three units still listed; File > Open of a show without it says
the limit on "SR Boom" no longer limits, and lists every unit."""
from driver import *  # noqa: F401,F403 the road's helpers, names and file readers

LIMITS_ITEM, LIMIT_1 = 0, 1  # the Utilities menu's Limits submenu and its Limit 1
POSITION = 12  # the Position category's entry in the Limits window's category menu
CATEGORIES = 21


def and_ticked(road, window):
    """Whether the "and" box (2520, 1050 twips, its square the first 180
    twips) shows its tick."""
    image = road.screen.grab()
    x, y = window.x + twips(2520), window.y + twips(1050)
    return any(dark(image.lum(x + dx, y + dy)) for dx in range(4, twips(180) - 3) for dy in range(4, twips(255) - 4))


def journey(road):
    road.read_texts()
    main = road.begin()
    road.units_shown(main, 4, "road-show")

    road.step("Utilities > Limits > Limit 1: and Position is \"Box Boom\", OK: the two Box Boom units")
    road.choose_in_submenu(2, LIMITS_ITEM, LIMIT_1, "limits")
    window = road.window("Limits")
    road.press(window, (120 + 120, 600 + 270, 1900, 255))  # "Any kind", in the Kinds frame
    # The category field at 3480, 1035 twips, 2500 wide.
    road.field_menu_choice(window.x + twips(3480 + 1250), window.y + twips(1035 + 150), "category", POSITION,
                           CATEGORIES)
    if not and_ticked(road, window):
        road.press(window, (2520, 1050, 855, 255))
    road.program.wait_for("\"and\" ticked", lambda: and_ticked(road, window))
    road.press(window, (3480, 1470, 2500, 255))  # "is"
    road.press(window, (3480, 2595, 2500, 315))  # the text
    road.screen.type("Box Boom")
    road.shot("limit-typed")
    road.press(window, (4525, 3735, 1455, 375))  # OK
    road.program.wait_gone(window)
    road.units_shown(main, 2, "limited-road-show")

    road.step("File > Open swapped.qw3, Box Boom in FOH's slot: its three Box Boom units listed")
    road.given("swapped.qw3")
    main = road.open_show("swapped.qw3")
    road.units_shown(main, 3, "limited-swapped-show")
    if road.program.named(re.escape(MSGBOX_TITLE)):
        raise Failure("the limit found in the show opened gave a box")

    road.step("List Maintenance > Position: Box Boom renamed SR Boom by Update: the limit follows it, its "
              "three units still listed, nothing told")
    maint = road.list_maintenance(1)  # Position
    # MaintEditField at 420, 150 twips, 5100 x 360: Add New of Box Boom makes it the current entry.
    road.screen.click(maint.x + twips(420 + 2550), maint.y + twips(150 + 180))
    road.screen.type("Box Boom")
    road.screen.key("Return")
    road.screen.type("SR Boom")
    road.screen.key("alt+u")
    road.shot("maintenance-renamed")
    road.screen.key("alt+d")
    road.program.wait_gone(maint)
    road.no_box_after("the rename")
    road.units_shown(main, 3, "limited-renamed")

    road.step("File > Open tower.qw3, no SR Boom: told the limit no longer limits; every unit listed")
    road.given("tower.qw3")
    road.choose(0, FILE_OPEN)
    road.file_dialog("Open a File", "tower.qw3")
    road.no_to_saving()  # the rename changed swapped.qw3
    box = road.message_box("limit ended")
    road.box_read_and_closed(box, "This show has no Position\n\"SR Boom\",\nso \"Limit 1\" no longer limits\n"
                             "the worksheet, printouts and reports.", "limit-ended")
    main = road.program.window(re.escape(MAIN_CAPTION + "tower.qw3"))
    road.units_shown(main, 4, "unlimited-tower-show")
    road.quit()
