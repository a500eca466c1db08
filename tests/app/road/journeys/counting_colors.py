"""Colors: a frame label set in Color Frames, colors counted in frames (the
question once). Gel sheets and the count by hanging position are
CountingColorSheets'."""
from driver import *  # noqa: F401,F403 the road's helpers, names and file readers


def journey(road):
    main = road.begin()
    road.position_view(main, "counting")
    road.all_view(main, "all-view")
    road_color_frames(road)
    road_color_count(road)


def two_rows_typed(road):
    """Source 4 and R02 typed in the Instrument Type and Color cells of the
    first two rows of the Position sort's All view."""
    col_type, col_color = 2, 5  # the Position sort's columns
    road.step("Source 4 and R02 typed on the first two rows")
    for row in (0, 1):
        road.type_into_cell(row, col_type, "Source 4", f"color-count-type-{row}")
        road.type_into_cell(row, col_color, "R02", f"color-count-color-{row}")
    road.shot("color-count-typed")


def road_color_frames(road):
    """Setup > List Maintenance > Instrument Type: "Source 4" added. Setup > Color
    Frames...: a press on the first row's Label cell, Down to Source 4's row, "c"
    typed and Return: the grid shows the label; File > Save by the mouse writes
    label 3 (C) for Source 4 into the show file."""
    setup_color_frames, file_save, instrument_type_list = 1, FILE_SAVE_AS - 1, 2
    shown = os.path.join(road.home, road.program.main().name[len(MAIN_CAPTION):])

    road.step("Setup > List Maintenance > Instrument Type: Source 4 added")
    maint = road.list_maintenance(instrument_type_list)
    # MaintEditField at 420, 150 twips, 5100 x 360; Add New is the default button.
    road.screen.click(maint.x + twips(420 + 2550), maint.y + twips(150 + 180))
    road.screen.type("Source 4")
    road.screen.key("Return")
    road.shot("color-frames-type-added")
    road.screen.key("alt+d")
    road.program.wait_gone(maint)
    stamp = os.path.getmtime(shown)
    road.screen.key("ctrl+s")
    road.program.wait_for("Source 4 in the show saved", lambda: os.path.getmtime(shown) != stamp and
                          "Source 4" in [name for name, _ in read_types(shown)])
    row = [name for name, _ in read_types(shown)].index("Source 4")

    road.step("Setup > Color Frames...: Source 4's Label cell pressed, c and Return")
    road.choose(3, setup_color_frames)
    window = road.window("Color Frames")
    # The first row's Label cell: x 2940 to 3500 twips, rows from y 1110.
    cell = (window.x + twips(2940) + 4, window.y + twips(1110) + 2, twips(3500 - 2940) - 8, 10)
    road.screen.click(window.x + twips(3220), window.y + twips(1110) + 7)
    # Down moves the chosen cell a row, the column kept.
    for _ in range(row):
        road.screen.key("Down")
    before = region(road.shot("color-frames-chosen"), cell)
    road.screen.type("c")
    road.screen.key("Return")
    if row == 0:
        road.program.wait_for("the label C drawn in the grid", lambda: region(road.screen.grab(), cell) != before)
    road.shot("color-frames-label")

    road.step("File > Save: the show file holds label 3 for Source 4")
    stamp = os.path.getmtime(shown)
    road.choose(0, file_save)
    road.program.wait_for("label 3 for Source 4 in the show saved", lambda: os.path.getmtime(shown) != stamp and
                          dict(read_types(shown)).get("Source 4", [0, 0])[1] == 3)
    road.move_aside(road.window("Color Frames"))
    road.shot("color-frames-saved")


def road_color_count(road):
    """"Source 4" and "R02" typed in the Instrument Type and Color cells of the
    first two rows; Utilities > Counting > Color...: Report Format "Disk
    File", OK; the Counting List, OK; a file name typed; the frames question
    ("Frames Per Color Circuit") answered 1 and Enter: the file holds R02 and
    its 2 frames. A second count asks no question."""
    counting_color = 1  # the Counting submenu's entries from the top
    question = "Frames Per Color Circuit"
    two_rows_typed(road)

    def answer():
        asking = road.window(question)
        road.shot("color-count-question")
        road.screen.type("1")
        road.screen.key("Return")
        road.program.wait_gone(asking)

    def two_frames(lines):
        if road.program.named(question):
            raise Failure("the frames question came again")
        frames = [line for line in lines if line.endswith(b"\t2\t frames")]
        return b"R02" in lines and len(frames) == 2

    road.count_to_file(counting_color, "Color", "color count.txt", two_frames, after_file=answer)
    road.count_to_file(counting_color, "Color", "color count again.txt", two_frames)
