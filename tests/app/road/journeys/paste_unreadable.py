"""Paste of unreadable entries: show200's show, its Channel column chosen by
a click on its title, and 200 lines of "TBD" put on the clipboard by another
program; Edit > Paste shows one box, telling of the first entry and that any
more will not be shown; Enter closes it and no other box comes; the show
saved holds every Channel empty, as a paste writes an entry its column
refuses."""
from driver import *  # noqa: F401,F403 the road's helpers, names and file readers

EDIT_PASTE = 3
LINES = 200


def journey(road):
    main = road.begin("show200.qw3")
    shown = road.shown_path()
    before = read_show(shown)["items"]
    if len(before) != LINES:
        raise Failure(f"show200.qw3 holds {len(before)} units, not {LINES}")

    road.step("a Position cell clicked, then the Channel column's title: the column chosen")
    # A title click on a column holding a selected cell clears it instead.
    road.screen.click(*road.cell_at(main, 0, COL_POSITION)[:2])
    road.program.wait_for("the first row's Position selected", lambda: road.cell_is_selected(
        road.screen.grab(), main, 0, COL_POSITION))
    x, y, _ = road.cell(road.screen.grab(), main, -1, COL_CHANNEL)  # the title above the first row
    road.screen.click(x, y)
    road.program.wait_for("the Channel column selected", lambda: all(
        road.cell_is_selected(road.screen.grab(), main, row, COL_CHANNEL) for row in range(4)))
    road.shot("channel-column")

    road.step(f"{LINES} lines of TBD on the clipboard; Edit > Paste: one box, Enter, and no other box")
    owner = road.put_on_clipboard(b"TBD\r\n" * LINES)
    try:
        road.choose(1, EDIT_PASTE)
        road.answer_notice("unreadable")
        road.no_box_after("the first TBD's")
    finally:
        owner.kill()
        owner.wait()

    road.step("Ctrl+S: every unit's Channel empty, the rest as it was")
    stamp = os.stat(shown).st_mtime_ns
    road.screen.key("ctrl+s")
    road.program.wait_for("show200.qw3 saved", lambda: os.stat(shown).st_mtime_ns != stamp)
    items = read_show(shown)["items"]
    kept = [k for k, item in enumerate(items) if item[FIELD_CHANNEL] != 0]
    if len(items) != LINES or kept:
        raise Failure(f"units {kept[:10]} kept a Channel, or the show holds {len(items)} units")
    others = [k for k, item in enumerate(items)
              if item[:FIELD_CHANNEL] + item[FIELD_CHANNEL + 1:] != before[k][:FIELD_CHANNEL] + before[k][FIELD_CHANNEL + 1:]]
    if others:
        raise Failure(f"the paste changed other fields of units {others[:10]}")
    road.quit()
