"""Spreadsheet paste: three cells copied from a spreadsheet, the first
holding a line break (quoted, as spreadsheets put it on the clipboard),
pasted by Edit > Paste into three selected Position cells and then into
four: no box either time, three units take one cell each, the fourth
selected keeps its Position, and no unit is added."""
from driver import *  # noqa: F401,F403 the road's helpers, names and file readers

EDIT_PASTE = 3


def positions(path):
    """Each item's Position name, in item order."""
    names = {slot: text for text, slot in list_slots(show_sections(path), FIELD_POSITION - 11)}
    return [names.get(item[FIELD_POSITION], "") for item in read_show(path)["items"]]


def paste(road, shown, rows, data, cells, name):
    """The Position cells of the first rows chosen, the spreadsheet's bytes
    put on the clipboard and Edit > Paste: the three cells saved in three
    units, the others as they were."""
    before = positions(shown)
    road.select_block((0, COL_POSITION), (rows - 1, COL_POSITION), name)
    owner = road.put_on_clipboard(data)
    try:
        road.choose(1, EDIT_PASTE)
        road.screen.key("ctrl+s")

        def saved():
            if road.program.named(re.escape(MSGBOX_TITLE)):
                raise Failure("the paste showed a box")
            now = positions(shown)
            changed = sorted(p for p, was in zip(now, before) if p != was)
            return now if len(now) == len(before) and changed == sorted(cells) else None
        road.shot(f"pasted-{name}", road.program.wait_for(f"the three cells saved in three units ({name})", lambda: (
            saved() and road.screen.grab())))
    finally:
        owner.kill()
        owner.wait()


def journey(road):
    road.begin()
    shown = road.shown_path()

    road.step("three spreadsheet cells, the first with a line break, pasted into three selected cells")
    paste(road, shown, 3, b'"Front\r\nwarm"\r\nSide\r\nBack\r\n', ["Front warm", "Side", "Back"], "three")

    road.step("three spreadsheet cells pasted into four selected cells: the fourth kept")
    paste(road, shown, 4, b'"Truss\n1"\nBoom\nTower\n', ["Truss 1", "Boom", "Tower"], "four")
    road.quit()
