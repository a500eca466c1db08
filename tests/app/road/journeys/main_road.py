"""The main road: the menus by mouse and keys, units added, cells typed into,
a show saved, the program quit and started again, the show read back."""
from driver import *  # noqa: F401,F403 the road's helpers, names and file readers


def journey(road):
    road.step("start on a fresh program folder")
    road.start_program()
    road.shot("started")

    road.step("the menu bar shows File, Edit, Utilities, Setup and Help")
    for index, count in enumerate(MENU_ITEM_COUNTS):
        popup = road.open_menu(index)
        road.menu_items(popup, f"the {MENU_TITLES[index]} menu", count)
        road.screen.key("Escape")
        road.program.wait_gone(popup)

    # F10 is the worksheet's: it plays back its function key's text.
    road.step("the keyboard opens the menus: Alt alone, then a title's first letter; Alt with the letter")
    road.menu_by_keys(["alt", "e"], 1)
    road.menu_by_keys(["alt+s"], 3)

    road.step("Edit > Add Items adds units at two positions")
    road.program.wait_gone(road.choose(1, EDIT_ADD_ITEMS))
    adding = road.window("Adding Units")
    position = (adding.x + twips(2040 + 1410), adding.y + twips(480 + 150))  # AddingEdit(1)
    multiplier = (adding.x + twips(6495 + 217), adding.y + twips(690 + 180))  # AddQtyEF
    # LastAddedField names what was added last.
    last_added = (adding.x + twips(2055), adding.y + twips(3060), twips(3045), twips(270))
    for name in ("FOH", "Box Boom"):
        road.screen.click(*position)
        road.screen.key("ctrl+a")
        road.screen.type(name)
        road.screen.click(*multiplier)
        road.screen.key("ctrl+a")
        road.screen.type("2")
        before = road.shot(f"adding-{name}")
        road.screen.key("Return")  # Just Add is the default button
        road.program.wait_for(f"{name} added", lambda: region(road.screen.grab(), last_added)
                              != region(before, last_added))
    road.screen.click(adding.x + twips(5370 + 742), adding.y + twips(2610 + 165))  # Done
    road.program.wait_gone(adding)
    road.scroll_to_top(4)
    road.shot("added")

    road.step("clicking three cells and typing into each")
    road.type_into_cell(0, COL_UNIT, "3", "unit")
    road.type_into_cell(2, COL_WATTAGE, "750", "wattage")
    road.type_into_cell(1, COL_CHANNEL, "12", "channel")
    # What the count of rows shows for the four units, to be seen again
    # when the show is read back.
    road.four_items = road.count_box(road.shot("typed"), road.program.main())

    road.step("a 'not a valid entry' box closes with Enter, and no second one comes")
    road.type_into_cell(3, COL_CHANNEL, "abc", "invalid")
    box = road.window(re.escape(MSGBOX_TITLE))
    road.screen.key("Return")

    def closed():
        boxes = road.program.named(re.escape(MSGBOX_TITLE))
        if any(b.id != box.id for b in boxes):
            raise Failure("Enter in the box opened a second one")
        return not boxes
    road.program.wait_for("the box closed", closed)
    # A second box would come at once; a while without one is enough.
    deadline = time.monotonic() + 1.5 * road.slow
    while time.monotonic() < deadline:
        closed()
        time.sleep(0.1)
    road.shot("invalid-entry-closed")

    road.step("Setup > Show Title & Page Header: a title typed, a field's font dialog cancelled")
    road.choose(3, SETUP_SHOW_TITLE)
    title = road.window(re.escape(SHOW_TITLE_CAPTION))
    # ShowTitleEF at 240, 450 twips; HeadAEF at 240, 1650; both 345 high.
    road.screen.click(title.x + twips(240 + 900), title.y + twips(450 + 172))
    road.screen.key("ctrl+a")
    road.screen.type(SHOW_TITLE_TYPED)
    road.shot("show-title-typed")
    before = {w.id for w in road.program.windows()}
    road.screen.xdo("mousemove", title.x + twips(240 + 900), title.y + twips(1650 + 172), "click", 3)
    font = road.program.wait_for("the font dialog", lambda: next(
        (w for w in road.program.windows() if w.id not in before and w.width > 200), None))
    road.shot("show-title-font-dialog")
    road.screen.key("Escape")
    road.program.wait_gone(font)
    time.sleep(0.5 * road.slow)
    strays = [w for w in road.program.windows() if w.id not in before]
    if strays:
        raise Failure(f"a window stayed open after the font dialog was cancelled: {strays}")
    # Left open: Save As takes what it holds into the show, and the quit
    # closes it.
    road.shot("show-title-font-cancelled")

    road.step("Save As writes the show and leaves the selected cell")
    # The cell of the invalid entry stays selected.
    main = road.program.main()
    road.program.wait_for("the cell of the invalid entry still selected",
                          lambda: road.cell_is_selected(road.screen.grab(), main, 3, COL_CHANNEL))
    road.choose(0, FILE_SAVE_AS)
    # Typed without its extension: the dialog adds the kind's own.
    road.file_dialog("Save File", "road")
    road_show = os.path.join(road.home, "road.qw3")
    road.program.wait_for("road.qw3 written", lambda: os.path.exists(road_show))
    main = road.program.window(re.escape(MAIN_CAPTION + "road.qw3"))
    image = road.shot("saved")
    if road.program.named(re.escape(MSGBOX_TITLE)):
        raise Failure("a message box came with the Save As")
    if not road.cell_is_selected(image, main, 3, COL_CHANNEL):
        raise Failure("Save As moved the selected cell")
    if os.path.exists(os.path.join(road.home, "road")):
        raise Failure("Save As wrote a file without the show's extension")
    check_show(road, road_show)

    # With no layout file yet, the quit offers to save the layouts.
    road.step("quit, saving the layouts the program started with")
    road.quit(layouts_changed=True)
    layouts = os.path.join(road.home, "Layouts", "Qwendolrake Layouts")
    if not os.path.exists(layouts):
        raise Failure(f"the first quit did not save the layouts to {layouts}")

    road_show = os.path.join(road.home, "road.qw3")
    # The layouts saved at the first quit were fitted to the printer when
    # the program started with them: read at this start, nothing to note.
    road.step("start again with no margins notice; File > Open reads the show back, named in the caption, its rows "
              "on the worksheet")
    road.start_program(notice=False)
    road.choose(0, FILE_OPEN)
    road.file_dialog("Open a File", "road.qw3")
    main = road.program.window(re.escape(MAIN_CAPTION + "road.qw3"))

    def shown():
        image = road.screen.grab()
        try:
            rows = road.rows_with_positions(image, main)
        except Failure:
            return None  # no rows drawn yet
        return image if road.count_box(image, main) == road.four_items and rows == 4 else None
    road.shot("opened", road.program.wait_for("the worksheet showing the 4 items read, each with its position",
                                              shown))

    road.step("the show read back holds every value")
    road.choose(0, FILE_SAVE_AS)
    road.file_dialog("Save File", "reopened.qw3")
    reopened = os.path.join(road.home, "reopened.qw3")
    road.program.wait_for("reopened.qw3 written", lambda: os.path.exists(reopened))
    road.program.window(re.escape(MAIN_CAPTION + "reopened.qw3"))
    check_show(road, reopened)
    if read_show(reopened) != read_show(road_show):
        raise Failure("the show saved after opening road.qw3 differs from road.qw3")


def check_show(road, path):
    show = read_show(path)
    items = show["items"]
    if len(items) != 4:
        raise Failure(f"{path}: {len(items)} items, not 4")
    positions = [item[FIELD_POSITION] for item in items]
    # The channel is stored in tenths.
    want = {(0, FIELD_UNIT): 3, (1, FIELD_CHANNEL): 120, (2, FIELD_WATTAGE): 750}
    for (item, field), value in want.items():
        if items[item][field] != value:
            raise Failure(f"{path}: item {item} field {field} holds {items[item][field]}, not {value}")
    for item, fields in enumerate(items):
        for field in (FIELD_CHANNEL, FIELD_UNIT, FIELD_WATTAGE):
            if (item, field) not in want and fields[field] != 0:
                raise Failure(f"{path}: item {item} field {field} holds {fields[field]}, typed nowhere")
    if positions[0] != positions[1] or positions[2] != positions[3] or positions[0] == positions[2]:
        raise Failure(f"{path}: the positions of the items are {positions}")
    with open(path, "rb") as f:
        if SHOW_TITLE_TYPED.encode() not in f.read():
            raise Failure(f"{path}: the show title typed is not in the file")
    if "FOH" not in show["phrases"] or "Box Boom" not in show["phrases"]:
        raise Failure(f"{path}: the position names are not among the phrases: {show['phrases']}")
