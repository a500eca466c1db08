"""Marks and notes: mark A turned on for two items, a footnote typed, both read
back after a restart."""
from driver import *  # noqa: F401,F403 the road's helpers, names and file readers


def journey(road):
    road.begin()
    road_marks_notes(road)
    road.quit()
    road.start_program()
    marks_notes_kept(road)


def road_marks_notes(road):
    """Setup > Worksheet Columns adds the Mark column. Two rows' Mark cells
    selected, Edit > Show List opens the Marks Editor; mark A's "Turn ON",
    then "&Change": both items hold mark A. Setup > Notes & Marks, footnote 1
    typed; File > Save saves it. The third run sees them again."""
    edit_show_list, setup_notes = 16, 6
    shown = road.shown_path()
    main = road.program.main()

    def columns(image):
        dividers = road.column_dividers(image, main)
        return None if dividers is None else len(dividers)

    road.step("Setup > Worksheet Columns: the Mark box ticked, OK: a Mark column on the worksheet")
    before = road.program.wait_for("the worksheet's columns", lambda: columns(road.screen.grab()))
    road.choose(3, -1)
    window = road.window("Worksheet Columns")
    # WorkCat(0), Mark, heads the first column of boxes at 240, 1020 twips.
    road.screen.click(window.x + twips(240 + 100), window.y + twips(1020 + 150))
    road.shot("work-columns-mark-ticked")
    road.screen.key("Return")
    road.program.wait_gone(window)
    image = road.program.wait_for("one column more on the worksheet", lambda: (
        lambda image: image if columns(image) == before + 1 else None)(road.screen.grab()))
    road.shot("mark-column", image)
    # The Mark column comes last, the others narrowed to make room for it.
    mark = columns(image) - 1

    road.step("two Mark cells selected, Edit > Show List: the Marks Editor; A turned on, Change")
    # The last column is drawn to the scroll bar, its cells' highlight only
    # as wide as the column's own width: the start of the cell is read.
    def selected(row):
        image = road.screen.grab()
        x, y, dividers = road.cell(image, main, row, mark)
        left = dividers[mark] + 2
        return sum(dark(image.lum(xx, yy)) for xx in range(left, left + 10) for yy in range(y - 4, y + 4)) > 60
    x, y, _ = road.cell_at(main, 0, mark)
    road.screen.click(x, y)
    road.program.wait_for("the first Mark cell selected", lambda: selected(0))
    x, y, _ = road.cell_at(main, 1, mark)
    road.screen.xdo("keydown", "shift")
    road.screen.click(x, y)
    road.screen.xdo("keyup", "shift")
    road.program.wait_for("both Mark cells selected", lambda: selected(0) and selected(1))
    road.shot("selected-mark-cells")
    road.choose(1, edit_show_list)
    window = road.window("Marks Editor")
    # Mark A's column starts at 1635 twips; its "Turn ON" button at 1020, 19 pixels high.
    road.screen.click(window.x + twips(1635 + 110), window.y + twips(1020) + 9)
    road.shot("marks-editor-a-on")
    road.screen.key("Return")  # "&Change", the default button
    road.program.wait_gone(window)
    road.screen.key("ctrl+s")

    def marked():
        items = read_show(shown)["items"]
        return sum(1 for item in items if item[FIELD_MARK] & 1) == 2
    road.program.wait_for("two items saved with mark A", marked)
    road.shot("marked")

    road.step("Setup > Notes & Marks: footnote 1 typed; File > Save saves it")
    road.choose(3, setup_notes)
    window = road.window("Notes & Marks")
    # FootEF(1) at 885, 1650 twips, 6000 x 360.
    road.screen.click(window.x + twips(885 + 3000), window.y + twips(1650 + 180))
    road.screen.type(FOOTNOTE_TYPED)
    road.shot("footnote-typed")
    # File > Save, chosen by the mouse while the Notes & Marks window keeps
    # the keyboard, takes what that window holds.
    road.choose(0, FILE_SAVE)

    def noted():
        with open(shown, "rb") as f:
            return FOOTNOTE_TYPED.encode("cp1252") in f.read()
    road.program.wait_for("the footnote saved", noted)
    road.move_aside(window)


def marks_notes_kept(road):
    """After a new start, File > Open of road.qw3, Setup > Notes & Marks; Save As
    writes what the program read back: the two items with mark A, footnote 1."""
    road.step("after the new start, File > Open road.qw3: mark A and footnote 1 read back")
    road.choose(0, FILE_OPEN)
    road.file_dialog("Open a File", "road.qw3")
    road.program.window(re.escape(MAIN_CAPTION + "road.qw3"))
    road.shot("marks-reopened")
    road.choose(3, 6)  # Notes & Marks
    road.window("Notes & Marks")
    road.shot("footnote-reopened")
    road.choose(0, FILE_SAVE_AS)
    road.file_dialog("Save File", "kept.qw3")
    kept = os.path.join(road.home, "kept.qw3")
    road.program.wait_for("kept.qw3 written", lambda: os.path.exists(kept))
    road.program.window(re.escape(MAIN_CAPTION + "kept.qw3"))
    if sum(1 for item in read_show(kept)["items"] if item[FIELD_MARK] & 1) != 2:
        raise Failure("the two items lost mark A at the reopening")
    with open(kept, "rb") as f:
        if FOOTNOTE_TYPED.encode("cp1252") not in f.read():
            raise Failure("footnote 1 was lost at the reopening")
