"""A View on a group of names follows its names: the colors R02, R119, R80 and
L201 typed on the road's four units (Color kept alphabetized, as the factory
settings keep it); the View field's Color View, R119 and R80 chosen in the name
chooser by a click and a Ctrl+click: "(Group)" lists their two units; "G250"
typed as a listed unit's Color puts a name before them in the list; Ctrl+Z:
the View lists the R119 and R80 units again, as before G250, and the show
saved holds them."""
from driver import *  # noqa: F401,F403 the road's helpers, names and file readers

COL_COLOR = 5  # the Position sort's Color column
COLORS = ["R02", "R119", "R80", "L201"]
VIEW_COLOR, VIEWS = 5, 23  # the View field's menu: the Color View, and its entries
FIELD_COLOR, COLOR_LIST = 14, 3


def journey(road):
    main = road.begin()
    road.position_view(main, "group")
    road.all_view(main, "all-view")
    shown = os.path.join(road.home, road.program.main().name[len(MAIN_CAPTION):])

    road.step("R02, R119, R80 and L201 typed as the four units' Colors")
    for row, color in enumerate(COLORS):
        road.type_into_cell(row, COL_COLOR, color, f"color-{row}")
    road.program.wait_for("the four colors in the show saved", lambda: saved_colors(road, shown, None))
    road.shot("colors-typed")

    all_rows = road.program.wait_for("the four units' rows drawn", settled(road, main, None))
    road.step("the View field's Color View; R119 and R80 chosen by a click and a Ctrl+click: their two units")
    cx, cy = road.client_origin(main)
    before = {w.id for w in road.program.windows()}
    # The View field at 1035, 360 twips, 2000 wide.
    road.field_menu_choice(cx + twips(1035 + 1000), cy + twips(360 + 120), "view", VIEW_COLOR, VIEWS)
    chooser = road.program.wait_for("the name chooser", lambda: next(
        (w for w in road.program.windows() if w.id not in before and w.width > 200), None))
    lines = road.program.wait_for("the chooser's four names", lambda: chooser_lines(road, chooser, 4))
    # In the list's order: L201, R02, R119, R80.
    road.screen.click(chooser.x + twips(600), lines[2])
    road.screen.xdo("keydown", "ctrl")
    road.screen.click(chooser.x + twips(600), lines[3])
    road.screen.xdo("keyup", "ctrl")
    road.shot("group-chosen")
    road.screen.key("Return")
    road.program.wait_gone(chooser)
    group = road.program.wait_for("the group's rows drawn", settled(road, main, all_rows))
    road.shot("group-view")

    road.step("G250 typed as the first listed unit's Color, then Ctrl+Z: the R119 and R80 units listed again")
    road.type_into_cell(0, COL_COLOR, "G250", "g250")
    road.program.wait_for("G250 in the show saved", lambda: saved_colors(road, shown, "G250"))
    road.screen.key("ctrl+z")
    try:
        road.program.wait_for("the R119 and R80 units listed as before",
                              lambda: road.worksheet_rows(main) == group, seconds=10)
    finally:
        road.shot("group-after-undo")
    if road.program.named(re.escape(MSGBOX_TITLE)):
        raise Failure("Ctrl+Z in the group View gave a box")
    road.program.wait_for("the four colors in the show saved", lambda: saved_colors(road, shown, None))


def chooser_lines(road, chooser, count):
    """The centre ys of the names in the chooser's first column (its list
    starts at 120, 1580 twips), once count of them are drawn."""
    image = road.screen.grab()
    x0, x1 = chooser.x + twips(120) + 20, chooser.x + twips(1800)
    inked = [y for y in range(chooser.y + twips(1580), chooser.y + chooser.height - twips(800))
             if any(dark(image.lum(x, y)) for x in range(x0, x1))]
    lines = [(a + b) // 2 for a, b in runs(inked, 2) if b - a >= 4]
    return lines if len(lines) == count else None


def saved_colors(road, path, extra):
    """Ctrl+S; the show saved when its units' Colors are the four typed (with
    extra in place of one when given)."""
    stamp = os.path.getmtime(path)
    road.screen.key("ctrl+s")
    deadline = time.monotonic() + 5 * road.slow
    while os.path.getmtime(path) == stamp and time.monotonic() < deadline:
        time.sleep(0.05)
    by_slot = {slot: name for name, slot in list_slots(show_sections(path), COLOR_LIST)}
    names = [by_slot.get(item[FIELD_COLOR], "") for item in read_show(path)["items"]]
    wanted = set(COLORS)
    if extra is None:
        return sorted(names) == sorted(wanted)
    return extra in names and len(set(names) & wanted) == 3
