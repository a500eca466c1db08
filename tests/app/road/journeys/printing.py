"""Printing to PDF files: the Channel Hookup in part, the Cheat Sheet set up by
dragging (the wheel over its excluded list scrolls that list alone), the focus
charts paired side by side, Print Setup; the margins the first job fitted are
noted no more, nor once saved and opened again."""
from driver import *  # noqa: F401,F403 the road's helpers, names and file readers


def journey(road):
    road.begin()
    road.step("a Channel Hookup printed in part takes its range in the range window")
    road.choose(0, FILE_PRINT)
    printouts = road.window("Printouts")
    # The list of kinds starts at 915 twips, one row a pitch of the list's
    # font (about 17 pixels); the Channel Hookup is its second row. Half
    # way down that row stays inside it for any pitch from 13 to 24 pixels.
    row_y = printouts.y + twips(915) + 25
    partial_x = printouts.x + twips(3660 + 440)
    road.screen.click(partial_x, row_y)
    range_window = road.window("Partial Printout .*")  # the range window, by its caption
    road.shot("partial-range")
    # StartNumFld at 2400, 630 and OK at 2640, 3600 twips. The range is
    # typed high to low; Tab selects the ending number's whole text, so
    # typing replaces it (else the range would leave channel 12 out and
    # print nothing).
    road.screen.click(range_window.x + twips(2400 + 727), range_window.y + twips(630 + 172))
    road.screen.key("ctrl+a")
    road.screen.type("15")
    road.screen.key("Tab")
    road.screen.type("11")
    road.shot("partial-range-typed")
    road.screen.click(range_window.x + twips(2640 + 727), range_window.y + twips(3600 + 202))  # OK
    road.program.wait_gone(range_window)
    road.program.wait_for("the Channel Hookup chosen in part", lambda: any(
        dark(road.screen.grab().lum(x, y)) for x in range(partial_x - 25, partial_x + 25)
        for y in range(row_y - 5, row_y + 5)))
    road.shot("partial-chosen")
    road.print_chosen(printouts, "partial.pdf", "partial-printed")

    road.step("File > Print, Cheat Sheet... set up by dragging (the wheel scrolls the list under the pointer), "
              "prints the cheat sheet to a PDF; the margins the first job fitted are not noted again")
    road.choose(0, FILE_PRINT)
    printouts = road.window("Printouts")
    cheat_sheet_dragged(road, printouts, wheel=True)
    road.print_chosen(printouts, "cheat.pdf", "cheat-sheet-printed", "This is NOT a hookup", fitted=True)

    road.step("the Printouts list scrolled to the focus charts opens their setup; a drag pairs the positions")
    road.choose(0, FILE_PRINT)
    printouts = road.window("Printouts")
    # PrintChoicesBar at 5385, 885, 270 x 2265 twips: its down arrow,
    # clicked until the focus charts (row 18, the bar's maximum) stand
    # on the list's first row.
    for _ in range(17):
        road.screen.click(printouts.x + twips(5385 + 135), printouts.y + twips(885 + 2265) - 8)
        time.sleep(0.05)
    road.shot("focus-charts-scrolled")
    road.screen.click(printouts.x + twips(2760 + 440), printouts.y + twips(915) + 8)  # All
    setup = road.window("2-Column Focus Charts Setup")
    road.shot("focus2-setup-opened")
    # Both positions stand in the Left Column (from 75 twips), one a row
    # from 1155 twips down; the second is dragged onto the first row of
    # the Right Column (from 2310), beside the first.
    top = setup.y + twips(1155)
    drag(road, (setup.x + twips(75) + 60, top + 25), (setup.x + twips(2310) + 60, top + 8))
    road.shot("focus2-setup-dragged")
    road.screen.click(setup.x + twips(5970 + 577), setup.y + twips(3585 + 180))  # OK
    road.program.wait_gone(setup)
    road.shot("focus-charts-chosen")
    road.print_chosen(printouts, "focus.pdf", "focus-charts-printed", "Focus Charts", fitted=True)
    text = subprocess.run(["pdftotext", "-layout", os.path.join(road.work, "focus.pdf"), "-"],
                          capture_output=True, text=True).stdout
    # Side by side: both positions' titles on one line of the first page.
    if not any("FOH" in line and "Box Boom" in line for line in text.split("\f")[0].splitlines()):
        raise Failure(f"focus.pdf does not show FOH beside Box Boom: {text[:400]!r}")
    # The pairs belong to the show: Save As writes one row, FOH beside Box Boom.
    road.choose(0, FILE_SAVE_AS)
    road.file_dialog("Save File", "paired.qw3")
    paired = os.path.join(road.home, "paired.qw3")
    road.program.wait_for("paired.qw3 written", lambda: os.path.exists(paired))
    road.program.window(re.escape(MAIN_CAPTION + "paired.qw3"))
    lines = show_lines(paired)
    at = lines.index("** 2 Focus Charts:")
    last = int(lines[at + 1])
    left = [int(v) for v in lines[at + 2:at + 3 + last]]
    right = [int(v) for v in lines[at + 3 + last:at + 4 + 2 * last]]
    if left[0] != 1 or right[0] != 1 or right[1] <= 0 or right[1] == left[1]:
        raise Failure(f"paired.qw3 holds the focus chart pairs {left} / {right}")


    road.step("File > Print Setup... in the worksheet opens the print-setup dialog; OK keeps the printer")
    road.choose(0, FILE_PRINT_SETUP)
    dialog = road.window("Print Setup")
    road.shot("print-setup")
    files = set(os.listdir(road.work)) | set(os.listdir(road.home))
    road.screen.key("Return")  # OK, the default button
    road.program.wait_gone(dialog)
    # A set-up dialog asks nothing and prints nothing.
    if road.program.named("Print Setup"):
        raise Failure("Print Setup asked a question after its OK")
    written = (set(os.listdir(road.work)) | set(os.listdir(road.home))) - files
    if written:
        raise Failure(f"Print Setup wrote {sorted(written)}")
    # The margins are checked against the printer chosen; printing has
    # fitted them already, so no notice should follow, but one is answered.
    for box in road.program.named(re.escape(MSGBOX_TITLE)):
        road.shot("print-setup-notice")
        road.screen.key("Return")
        road.program.wait_gone(box)
    if not road.program.alive():
        raise Failure(f"the program ended (code {road.program.process.returncode}) after Print Setup")
    road.shot("print-setup-closed")

    road.step("a quit saving the layouts the printing fitted; a new start and File > Open Layout of them bring "
              "no margins notice")
    road.quit(layouts_changed=True)
    road.start_program(notice=False)
    road.choose(0, FILE_OPEN_LAYOUT)
    road.file_dialog("Open a Layout File", os.path.join(road.home, "Layouts", "Qwendolrake Layouts"))
    # "opened successfully" is the one box: a margins notice would come before it.
    opened = road.window(re.escape(MSGBOX_TITLE))
    road.shot("layouts-opened")
    road.screen.key("Return")
    road.program.wait_gone(opened)
    road.menus_enabled()
    boxes = road.program.named(re.escape(MSGBOX_TITLE))
    if boxes:
        road.shot("open-layout-second-box")
        raise Failure(f"File > Open Layout of the layouts saved noted their margins: {boxes}")


def cheat_sheet_dragged(road, printouts, wheel=False):
    """The Printouts window's "Cheat Sheet..." opens its setup, where Channel
    and Dimmer are dragged into the included list (and, with wheel, the
    wheel turned over the excluded list); OK leaves the box ticked."""
    road.screen.click(printouts.x + twips(210) + 8, printouts.y + twips(3540 + 157))  # "Cheat Sheet..."
    setup = road.window("Cheat Sheet Setup")
    road.shot("cheat-setup-opened")
    # The lists' rows start at 1470 twips; 25 pixels down is inside the
    # second row for any row pitch from 13 to 25 pixels. The excluded list
    # (from 2910 twips) holds every category in code order: its second row,
    # Channel, then Dimmer, each dragged to the included list (from 225).
    top = setup.y + twips(1470)
    for target in (8, 25):
        drag(road, (setup.x + twips(2910) + 60, top + 25), (setup.x + twips(225) + 60, top + target))
    road.shot("cheat-setup-dragged")
    if wheel:
        wheel_scrolls_excluded_alone(road, setup)
    road.screen.click(setup.x + twips(4020 + 667), setup.y + twips(3810 + 210))  # OK
    road.program.wait_gone(setup)
    road.shot("cheat-sheet-ticked")


def wheel_scrolls_excluded_alone(road, setup):
    """A notch of the wheel over the excluded list (19 rows, more than it
    shows) scrolls it; the included list, two rows with a bar of its own,
    stays as it was."""
    top, height = setup.y + twips(1470), twips(3495 - 1470)
    included = (setup.x + twips(225), top, twips(2370 - 225), height)
    excluded = (setup.x + twips(2910), top, twips(5055 - 2910), height)
    image = road.screen.grab()
    before_included, before_excluded = region(image, included), region(image, excluded)
    road.screen.move(setup.x + twips(2910) + 60, top + 60)
    road.screen.xdo("click", "5")
    image = road.program.wait_for("the excluded list scrolled by the wheel", lambda: (
        lambda shown: shown if region(shown, excluded) != before_excluded else None)(road.screen.grab()))
    road.shot("cheat-setup-wheel")
    if region(image, included) != before_included:
        raise Failure("the wheel over the excluded list scrolled the included list too")


def drag(road, start, end):
    """A drag with the mouse from start to end in five moves; the list drawn
    again after the drop."""
    road.screen.move(*start)
    road.screen.xdo("mousedown", "1")
    for step in range(1, 6):
        road.screen.move(start[0] + (end[0] - start[0]) * step // 5, start[1] + (end[1] - start[1]) * step // 5)
        time.sleep(0.05)
    road.screen.xdo("mouseup", "1")
    time.sleep(0.3 * road.slow)
