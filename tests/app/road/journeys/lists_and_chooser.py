"""List Maintenance and the name chooser: names added, renamed, refused removal,
printed, reordered by a drag; the chooser's font made larger."""
from driver import *  # noqa: F401,F403 the road's helpers, names and file readers


def journey(road):
    road.four_units_show("lists.qw3")
    road.start_program()
    road.open_show("lists.qw3")
    road_list_maintenance(road)
    road_maintenance_print(road)
    road_list_order_and_fonts(road)


def road_list_maintenance(road):
    """Setup > List Maintenance > Position: a name typed into the edit field and
    Enter (Add New, the default button) lists it; Add New of the units' position
    FOH makes it the current entry, and a new name typed with Alt+U (Update)
    renames it for every unit, as the show saved shows; Alt+R (Remove) on it is
    refused with a message, as it is in use; Alt+D (Done) closes the window."""
    road.step("Setup > List Maintenance > Position opens the List Maintenance window")
    ordered = road.shown_path()
    slot = read_show(ordered)["items"][0][FIELD_POSITION]
    maint = road.list_maintenance(1)  # Position

    road.step("a typed name and Enter add it; Add New of FOH, a new name and Alt+U rename it")
    # MaintEditField at 420, 150 twips, 5100 x 360.
    road.screen.click(maint.x + twips(420 + 2550), maint.y + twips(150 + 180))
    road.screen.type("Balcony Rail")
    road.screen.key("Return")
    # Add New leaves the field's text selected: typing replaces it.
    road.screen.type("FOH")
    road.screen.key("Return")
    road.screen.type("Front of House")
    road.screen.key("alt+u")
    road.shot("maintenance-renamed")

    road.step("Alt+R on the position the units use: a message, nothing removed")
    before = {w.id for w in road.program.windows()}
    road.screen.key("alt+r")
    box = road.program.wait_for("the message that the phrase is being used", lambda: next(
        (w for w in road.program.windows() if w.id not in before and w.name == MSGBOX_TITLE), None))
    road.shot("maintenance-in-use")
    road.screen.key("Return")
    road.program.wait_gone(box)
    road.screen.key("alt+d")
    road.program.wait_gone(maint)

    road.step("the show saved: the units at the renamed position, the added name listed")
    road.screen.key("ctrl+s")

    def saved():
        show = read_show(ordered)
        return (all(item[FIELD_POSITION] == slot for item in show["items"]) and "Front of House" in show["phrases"]
                and "Balcony Rail" in show["phrases"] and "FOH" not in show["phrases"])
    road.program.wait_for("the renamed and the added position in the show saved", saved)


def road_maintenance_print(road):
    """Setup > List Maintenance > Position, Alt+P (Print): the print dialog,
    opened over the modal window, answered with a PDF file that holds the
    list's title, its Note column and the page footer's "thru"; Alt+D (Done)
    closes the window."""
    road.step("List Maintenance > Position: Print writes the list to a PDF file")
    maint = road.list_maintenance(1)  # Position
    road.screen.key("alt+p")
    text = road.print_to_pdf("position-list.pdf", "maintenance-printed")
    for word in ("POSITION", "Note", "Front of House", "thru"):
        if word not in text:
            raise Failure(f"the Position list's printout does not hold {word!r}: {text[:300]!r}")
    road.screen.key("alt+d")
    road.program.wait_gone(maint)


def road_list_order_and_fonts(road):
    """Setup > List Maintenance > Position: Keep Alphabetized ticked, Done; then
    the third entry dragged by the mouse onto the first is listed first and Keep
    Alphabetized is cleared, as the show saved shows. The Position View's "Pos"
    button opens the chooser on the positions: a right click in it, "Set window
    font && size" and a size of 20 in the font dialog draw its names larger."""
    # The show open now, saved by Ctrl+S.
    shown = os.path.join(road.home, road.program.main().name[len(MAIN_CAPTION):])
    position_list = 1

    def positions(path):
        """The Position list's names in display order, and whether it is kept
        alphabetized, as the show file holds them."""
        sections = show_sections(path)
        names = [name for name, _ in list_slots(sections, position_list)]
        kept = int(sections["** Show Info:"][-2]) & (1 << position_list) != 0
        return names, kept

    def saved(kept):
        road.screen.key("alt+d")
        road.program.wait_gone(maint)
        stamp = os.path.getmtime(shown)
        road.screen.key("ctrl+s")
        road.program.wait_for("the show saved", lambda: os.path.getmtime(shown) != stamp and
                              positions(shown)[1] == kept)
        return positions(shown)[0]

    def opened():
        maint = road.list_maintenance(position_list)
        # The first click on the window only makes it the active one: it
        # goes beside the list, over the column headers.
        road.screen.click(maint.x + twips(7000), maint.y + twips(750))
        road.program.wait_for(f"{maint} active", lambda: road.screen.active() == maint.name)
        return maint

    road.step("List Maintenance > Position: Keep Alphabetized ticked sorts the list")
    maint = opened()
    # KeepAlphabetizedBtn at 6510, 5520 twips, 1905 x 255: its caption.
    box_x, box_y = maint.x + twips(6510), maint.y + twips(5520)
    def ticked():
        image = road.screen.grab()
        ink = sum(dark(image.lum(x, y)) for x in range(box_x + 3, box_x + 11) for y in range(box_y + 4, box_y + 13))
        return image if ink > 4 else None
    for _ in range(3):
        road.screen.click(box_x + twips(800), box_y + twips(127))
        deadline = time.monotonic() + 2 * road.slow
        while not ticked() and time.monotonic() < deadline:
            time.sleep(0.1)
        if ticked():
            break
    road.shot("list-order-kept", road.program.wait_for("Keep Alphabetized ticked", ticked))
    names = saved(True)
    if len(names) < 3:
        raise Failure(f"the Position list holds {names}: fewer than three names to reorder")

    road.step("the third position dragged onto the first: listed first, Keep Alphabetized cleared")
    maint = opened()
    image = road.screen.grab()
    # The rows' grey dividers give the pitch: the list starts 960 twips down.
    x = maint.x + twips(3000)
    dividers = [y for y in range(maint.y + twips(960), maint.y + twips(5235))
                if image.pixel(x, y) == (192, 192, 192)]
    if len(dividers) < 3:
        raise Failure("no row dividers found in the List Maintenance list")
    pitch = dividers[1] - dividers[0]
    top = maint.y + twips(960)
    start, end = top + 2 * pitch + pitch // 2, top + pitch // 2
    name_x = maint.x + twips(2000)
    road.screen.move(name_x, start)
    road.screen.xdo("mousedown", "1")
    for step in range(1, 6):
        road.screen.move(name_x, start + (end - start) * step // 5)
        time.sleep(0.05)
    road.screen.xdo("mouseup", "1")
    road.shot("list-order-dragged")
    reordered = saved(False)
    if reordered != [names[2], names[0], names[1]] + names[3:]:
        raise Failure(f"after the drag the positions read {reordered}, not the third of {names} first")

    road.step("the chooser on the positions: its window font made larger")
    main = road.program.main()
    before = {w.id for w in road.program.windows()}
    # ViewBtn11, "Pos", at 1890, 30 twips, 640 x 280.
    road.screen.click(main.x + twips(1890 + 320), road.client_origin(main)[1] + twips(30 + 140))
    chooser = road.program.wait_for("the name chooser", lambda: next(
        (w for w in road.program.windows() if w.id not in before and w.width > 200), None))

    def ink(image):
        # The names, between the buttons and the scroll bar.
        return sum(1 for y in range(chooser.y + twips(1500), chooser.y + chooser.height - twips(700))
                   for x in range(chooser.x + twips(100), chooser.x + chooser.width - twips(100))
                   if dark(image.lum(x, y)))
    # A window just mapped shows black: the names are read once two looks
    # in a row find the same ink, less than half the box.
    last = [None]

    def names_drawn():
        image = road.screen.grab()
        found = ink(image)
        alike, last[0] = found == last[0], found
        whole = (chooser.height - twips(2200)) * (chooser.width - twips(200))
        return image if alike and 0 < found < whole // 2 else None
    small = ink(road.shot("chooser-font-before", road.program.wait_for("the chooser's names drawn", names_drawn)))
    before = {w.id for w in road.program.windows()}
    road.screen.xdo("mousemove", chooser.x + twips(3000), chooser.y + twips(2200), "click", 3)
    popup = road.program.wait_for("the chooser's context menu", lambda: next(
        (w for w in road.program.windows() if w.id not in before), None))
    items = road.menu_items(popup, "chooser-context-menu", 1)
    road.screen.click(popup.x + popup.width // 3, items[0])  # Set window font & size
    road.program.wait_gone(popup)
    font = road.program.wait_for("the font dialog", lambda: next(
        (w for w in road.program.windows() if w.id not in before and w.width > 200), None))
    road.screen.key("alt+s")
    road.screen.key("ctrl+a")
    road.screen.type("20")
    road.shot("chooser-font-dialog")
    road.screen.key("Return")
    road.program.wait_gone(font)
    image = road.program.wait_for("the names drawn larger", lambda: (
        lambda image: image if ink(image) > small * 1.3 else None)(road.screen.grab()))
    road.shot("chooser-font-larger", image)
    road.screen.key("Escape")
    road.program.wait_gone(chooser)
