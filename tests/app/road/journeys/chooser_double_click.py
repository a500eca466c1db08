"""A name chosen by a double click in the name chooser is undone as one chosen
by OK: a Position cell of the road's show double-clicked opens the chooser on
its name; a double click on the other name of the list puts that name into
the cell (saved by Ctrl+S); Ctrl+Z takes it back, and Ctrl+S saves the
Positions as they were."""
from driver import *  # noqa: F401,F403 the road's helpers, names and file readers

# The chooser draws its names from 120, 1580 twips of its inside, down a
# column, one row about 17 pixels.
NAMES_LEFT, NAMES_TOP = 120, 1580


def double_click(road, x, y):
    road.screen.xdo("mousemove", x, y, "click", "--repeat", 2, "--delay", 80, 1)


def positions(show):
    return [item[FIELD_POSITION] for item in show["items"]]


def saved(road, name, test):
    """Ctrl+S, then the show file once test holds for it."""
    path = road.shown_path()
    road.key_to(road.program.main(), "ctrl+s")
    return road.program.wait_for(name, lambda: (lambda show: show if test(show) else None)(read_show(path)))


def journey(road):
    main = road.begin()
    before = positions(read_show(road.shown_path()))

    road.step("the first row's Position cell clicked, then double-clicked: the name chooser on its name")
    x, y, dividers = road.cell_at(main, 0, COL_POSITION)
    cell = (dividers[COL_POSITION] + 2, y - 5, dividers[COL_POSITION + 1] - dividers[COL_POSITION] - 4, 10)
    road.screen.click(x, y)
    road.program.wait_for("the cell selected", lambda: road.cell_is_selected(road.screen.grab(), main, 0,
                                                                            COL_POSITION))
    # The chooser will hide it; the cell shows it again until the name chosen comes.
    shown = region(road.screen.grab(), cell)
    windows = {w.id for w in road.program.windows()}
    double_click(road, x, y)
    chooser = road.program.wait_for("the name chooser", lambda: next(
        (w for w in road.program.windows() if w.id not in windows and w.width > 200), None))
    road.shot("chooser-opened")

    road.step("a double click on the name the cell does not hold: the cell takes it once the chooser is gone")
    # The cell's own name is drawn chosen (inverted): the other is the row without ink behind it.
    left = chooser.x + twips(NAMES_LEFT) + 4
    rows = [chooser.y + twips(NAMES_TOP) + 8, chooser.y + twips(NAMES_TOP) + 25]
    road.painted(chooser, "chooser-painted")

    def other_row():
        image = road.screen.grab()
        inked = [dark(image.lum(left, r)) for r in rows]
        return rows[inked.index(False)] if inked.count(True) == 1 else None
    other = road.program.wait_for("the cell's own name drawn chosen in the chooser", other_row)
    double_click(road, left + 20, other)
    road.program.wait_gone(chooser)
    road.program.wait_for("the cell showing the name chosen", lambda: region(road.screen.grab(), cell) != shown)
    road.shot("name-chosen")
    chosen = saved(road, "the name chosen saved", lambda show: positions(show) != before)
    changed = [k for k, (a, b) in enumerate(zip(positions(chosen), before)) if a != b]
    if len(changed) != 1:
        raise Failure(f"the double click changed the Position of units {changed}, not one")

    road.step("Ctrl+Z takes the name back; Ctrl+S saves the Positions as they were")
    road.key_to(road.program.main(), "ctrl+z")
    saved(road, "the Positions as they were", lambda show: positions(show) == before)
    road.shot("undone")
    road.quit()
