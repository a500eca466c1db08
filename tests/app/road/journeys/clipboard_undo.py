"""The clipboard and Undo: cells copied to the system clipboard, text pasted from
it and taken back, the clipboard shown."""
from driver import *  # noqa: F401,F403 the road's helpers, names and file readers


def journey(road):
    road.begin()
    clipboard(road)


def clipboard(road):
    """Cells copied by Ctrl+C reach the system clipboard as tab-separated lines;
    text with LF line ends put there by another program is pasted by Edit > Paste
    into two selected cells; Edit > Undo takes the paste back; Edit > Show
    Clipboard shows the clipboard's text."""
    import csv
    import io
    edit_undo, edit_paste, edit_show_clipboard = 0, 3, 17  # Edit menu items from the top
    if not shutil.which("xclip"):
        raise Failure("xclip is missing (scripts/setup installs it)")
    shown = road.shown_path()
    before = read_show(shown)["items"]

    road.step("Ctrl+C copies two rows' cells, chosen by a click and a Shift+click, to the system clipboard")
    road.select_block((0, COL_CHANNEL), (1, COL_UNIT), "copy")
    road.screen.key("ctrl+c")
    text = road.program.wait_for("the copied cells on the clipboard",
                                 lambda: (lambda t: t if t.count("\r\n") == 2 else None)(road.clipboard_text()))
    if not text.endswith("\r\n") or text.count("\n") != 2:
        raise Failure(f"the clipboard holds {text!r}, not two lines ending in CR LF")
    rows = list(csv.reader(io.StringIO(text, newline=""), dialect="excel-tab"))
    # Channel, Position and Unit of an item with no value but the ones typed.
    items = {("", "FOH", "3"), ("12", "FOH", ""), ("", "Box Boom", "")}
    if len(rows) != 2 or any(tuple(row) not in items for row in rows):
        raise Failure(f"the clipboard's cells read {rows}, not two rows of {sorted(items)}")

    road.step("text with LF line ends from another program: Edit > Paste writes it into two selected cells")
    owner = road.put_on_clipboard(b"500\n600\n")
    try:
        main = road.program.main()
        image = road.shot("paste-before")
        cells = [road.cell(image, main, row, COL_WATTAGE) for row in (0, 1)]
        boxes = [(d[COL_WATTAGE] + 2, y - 5, d[COL_WATTAGE + 1] - d[COL_WATTAGE] - 4, 10) for _, y, d in cells]
        old = [region(image, box) for box in boxes]
        road.select_block((0, COL_WATTAGE), (1, COL_WATTAGE), "paste")
        road.choose(1, edit_paste)
        road.program.wait_for("the pasted cells drawn", lambda: all(
            region(road.screen.grab(), box) != cell for box, cell in zip(boxes, old)))
        road.shot("pasted")
        road.screen.key("ctrl+s")

        def pasted_saved():
            items = read_show(shown)["items"]
            # The two rows' items hold 500 and 600; the others are as they were.
            changed = [k for k, item in enumerate(items) if item != before[k]]
            return len(changed) == 2 and sorted(items[k][FIELD_WATTAGE] for k in changed) == [500, 600]
        road.program.wait_for("the pasted values saved", pasted_saved)
    finally:
        owner.kill()
        owner.wait()

    road.step("Edit > Undo shows the old values again")
    road.choose(1, edit_undo)
    road.shot("undone", road.program.wait_for("the old values drawn again", lambda: (
        lambda image: image if [region(image, box) for box in boxes] == old else None)(road.screen.grab())))
    road.screen.key("ctrl+s")
    road.program.wait_for("the show saved as before the paste", lambda: read_show(shown)["items"] == before)

    road.step("Edit > Show Clipboard shows the clipboard's text")
    clip = road.put_on_clipboard(b"Road clip\n")
    try:
        road.choose(1, edit_show_clipboard)
        window = road.window("Windows Clipboard")
        image = road.shot("show-clipboard")
        # ClipWndTxt at 15, 0: its first line's text.
        line = (window.x + twips(15) + 4, window.y + 4, twips(1500), 14)
        if not any(dark(px) for row in region(image, line) for px in row[::3]):
            raise Failure("the Windows Clipboard window shows no text")
    finally:
        clip.kill()
        clip.wait()
    # Out of the main window's way; the quit closes it.
    road.screen.xdo("windowmove", window.id, 1024 - window.width, 768 - window.height)
    road.program.wait_for("the Windows Clipboard window moved aside", lambda: any(
        w.id == window.id and w.x + w.width >= 1020 for w in road.program.windows()))
    road.shot("clipboard-window-aside")
