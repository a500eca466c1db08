"""Colors counted in gel sheets and by hanging position."""
from counting_colors import two_rows_typed
from driver import *  # noqa: F401,F403 the road's helpers, names and file readers


def journey(road):
    main = road.begin()
    road.position_view(main, "counting")
    road.all_view(main, "all-view")
    two_rows_typed(road)
    road_color_sheets(road)


def road_color_sheets(road):
    """Utilities > Counting > Color..., "Count Sheets", Report Format "Disk
    File", OK; the Counting List, OK; a file name typed; the frames-per-circuit
    and frames-per-sheet questions answered by Enter (1 and 6 preset): the
    file holds "1 sheet  of R02" for the two R02 frames. Counted by hanging
    position instead (the positions' Counting List, then the colors'), every
    R02 block stands under its position's name."""
    counting_color = 1  # the Counting submenu's entries from the top
    count_sheets, by_position = 2, 1  # the Counting window's options

    def answer():
        for kind in ("circuit", "sheet"):
            asking = road.window("Frames Per Color Circuit")
            road.shot(f"color-sheets-{kind}-question")
            road.screen.key("Return")
            road.program.wait_gone(asking)

    road.count_to_file(counting_color, "Color", "color sheets.txt",
                       [b"COLOR COUNT", b"1\t sheet  of \tR02", b"1\t Total"],
                       method=count_sheets, after_file=answer)

    def under_positions(lines):
        # A heading is a line alone between empty lines; a color's name is
        # followed by its frame lines.
        heading, blocks = None, []
        for i, line in enumerate(lines[1:-1], 1):
            if line and b"\t" not in line and lines[i - 1] == b"" and lines[i + 1] == b"":
                heading = line
            if line == b"R02":
                blocks.append(heading)
        return bool(blocks) and None not in blocks

    lines = road.count_to_file(counting_color, "Color", "color positions.txt", under_positions,
                               method=by_position, lists=2)
    if b"\tTotal:\t\t\t2\t frames" not in lines and b"\tTotal:\t\t\t1\t frames" not in lines:
        raise Failure(f"no total of R02's frames under a position: {lines}")
