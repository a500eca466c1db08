"""The Hanging Position View: a unit dragged to the top, a column widened, the
order kept across a restart."""
from driver import *  # noqa: F401,F403 the road's helpers, names and file readers


def journey(road):
    road.start_program()
    road_unit_order(road)


def road_unit_order(road):
    """The Hanging Position View of a position with four units: the third row's
    marker dragged onto the first row puts that unit first and closes the
    padlock; the order is in the show saved, and after a quit File > Open shows
    it again. A right click on the Purpose title and "Widen this column" widen
    that column on the screen."""
    road.step("four units on one position, in its Hanging Position View")
    road.four_units_show("order.qw3")
    # In the Position View: the position, the unit, the type, the wattage, the purpose.
    col_unit, col_purpose = 1, 4
    unit_order_field = 21

    def unit_cell(image, main, row):
        """The ink of the unit number, cut to its own box: the same number
        whatever the column's width."""
        _, y, dividers = road.cell(image, main, row, col_unit)
        ink = [(x, yy) for x in range(dividers[col_unit] + 2, dividers[col_unit + 1] - 2)
               for yy in range(y - 6, y + 6) if dark(image.lum(x, yy))]
        if not ink:
            return ()
        x0, y0 = min(x for x, _ in ink), min(yy for _, yy in ink)
        return tuple(sorted((x - x0, yy - y0) for x, yy in ink))

    def padlock(image, main):
        left, top = road.client_origin(main)
        return region(image, (left + TRASH_X, top + TRASH_Y, 16, 16))

    road.choose(0, FILE_OPEN)
    road.file_dialog("Open a File", "order.qw3")
    main = road.program.window(re.escape(MAIN_CAPTION + "order.qw3"))
    image = road.position_view(main, "order")
    third = unit_cell(image, main, 2)
    if unit_cell(image, main, 0) == third:
        raise Failure("the first and third rows of the Position View look alike")
    opened = padlock(image, main)

    road.step("the third row's marker dragged onto the first row: that unit first, the padlock closed")
    dividers, first_top, pitch = road.grid(image, main)
    x = road.client_origin(main)[0] + 5
    start, end = first_top + 2 * pitch + pitch // 2, first_top + pitch // 2
    road.screen.move(x, start)
    road.screen.xdo("mousedown", "1")
    for step in range(1, 6):
        road.screen.move(x, start + (end - start) * step // 5)
        time.sleep(0.05)
    road.screen.xdo("mouseup", "1")

    def reordered():
        image = road.screen.grab()
        return image if unit_cell(image, main, 0) == third and padlock(image, main) != opened else None
    image = road.program.wait_for("the third unit on the first row and the padlock closed", reordered)
    road.shot("unit-order-dragged", image)
    closed = padlock(image, main)

    road.step("a right click on the Purpose title, then Widen this column, widens it")
    road.type_into_cell(0, col_purpose, "Downstage special for the long scene", "purpose")
    image = road.shot("purpose-typed")
    dividers, first_top, pitch = road.grid(image, main)
    width = dividers[col_purpose + 1] - dividers[col_purpose]
    before = {w.id for w in road.program.windows()}
    road.screen.xdo("mousemove", (dividers[col_purpose] + dividers[col_purpose + 1]) // 2, first_top - pitch // 2,
                    "click", 3)
    popup = road.program.wait_for("the worksheet's context menu", lambda: next(
        (w for w in road.program.windows() if w.id not in before), None))
    items = road.menu_items(popup, "context-menu", 4)
    road.screen.click(popup.x + popup.width // 3, items[1])  # Widen this column
    road.program.wait_gone(popup)

    def widened():
        image = road.screen.grab()
        try:
            shown = road.grid(image, main)[0]
        except Failure:
            return None
        return image if shown[col_purpose + 1] - shown[col_purpose] > width else None
    road.shot("purpose-widened", road.program.wait_for("the Purpose column wider", widened))

    road.step("Save As, quit, start again and File > Open: the same unit order, locked")
    road.choose(0, FILE_SAVE_AS)
    road.file_dialog("Save File", "ordered.qw3")
    ordered = os.path.join(road.home, "ordered.qw3")
    road.program.wait_for("ordered.qw3 written", lambda: os.path.exists(ordered))
    road.program.window(re.escape(MAIN_CAPTION + "ordered.qw3"))
    orders = [item[unit_order_field] for item in read_show(ordered)["items"]]
    if orders != [2, 3, 1, 4]:
        raise Failure(f"ordered.qw3 holds the unit orders {orders}, not [2, 3, 1, 4]")
    road.quit()
    road.program = Program(road.screen, road.args.program, road.home, road.userhome,
                           os.path.join(road.work, "program.log"))
    started = road.program.wait_for("the main window or a notice", lambda: road.program.named(
        re.escape(MSGBOX_TITLE)) or road.program.named(re.escape(MAIN_CAPTION) + ".*"), 60)
    if started[0].name == MSGBOX_TITLE:
        road.key_to(started[0], "Return")
        road.program.wait_gone(started[0])
    road.program.main(60)
    road.choose(0, FILE_OPEN)
    road.file_dialog("Open a File", "ordered.qw3")
    main = road.program.window(re.escape(MAIN_CAPTION + "ordered.qw3"))
    image = road.position_view(main, "reopened")
    if unit_cell(image, main, 0) != third or padlock(image, main) != closed:
        raise Failure("after File > Open the Position View shows another order or the padlock open")
