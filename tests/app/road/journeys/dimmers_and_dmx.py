"""Dimmers and DMX: ranges typed on two systems' tabs, the Dimmer Information
Page and the DMX universes printed, Control Systems, Dimmer Details."""
from driver import *  # noqa: F401,F403 the road's helpers, names and file readers


def journey(road):
    road.begin()
    road_dimmers(road)
    road_dmx_universes(road)
    road_dimmer_tabs(road)
    dimmer_details_window(road)


def road_dimmers(road):
    """Setup > Dimmers...: 101 and +10 typed into the first range row's Start# and
    End#; with the window still open, File > Print of the Dimmer Information Page
    to a PDF file takes the row first: the page lists the range 101 to 110. File >
    Save then writes the show the row changed."""
    setup_dimmers, file_save = 3, FILE_SAVE_AS - 1
    road.step("Setup > Dimmers...: 101 and +10 typed as the first range's Start# and End#")
    road.choose(3, setup_dimmers)
    window = road.window("Dimmers")
    # StartEF at 3480, 2640 twips and EndEF at 4110, 2640, each 600 x 315.
    for left, text in ((3480, "101"), (4110, "+10")):
        road.screen.click(window.x + twips(left + 300), window.y + twips(2640 + 157))
        road.screen.type(text)
    road.shot("dimmers-typed")

    road.step("File > Print of the Dimmer Information Page, the Dimmers window open: the range 101 to 110")
    road.choose(0, FILE_PRINT)
    printouts = road.window("Printouts")
    road.tick_dimmer_page(printouts)
    road.shot("dimmer-page-chosen")
    road.print_chosen(printouts, "dimmers.pdf", "dimmers-printed", title="Dimmer Information")
    words = subprocess.run(["pdftotext", os.path.join(road.work, "dimmers.pdf"), "-"], capture_output=True,
                           text=True).stdout.split()
    if "101" not in words or "110" not in words:
        raise Failure(f"the Dimmer Information Page does not list the range 101 to 110: {words[:60]}")
    if not road.program.named("Dimmers"):
        raise Failure("the Dimmers window closed while printing")

    road.step("File > Save writes the show the range row changed")
    show = road.shown_path()
    before = os.path.getmtime(show)
    road.choose(0, file_save)
    road.program.wait_for("the show saved again", lambda: os.path.getmtime(show) != before)
    road.move_aside(road.window("Dimmers"))
    road.shot("dimmers-saved")


def road_dmx_universes(road):
    """Setup > DMX Universes...: 1 and 512 typed as universe 1 of system A, OK;
    File > Print of the Dimmer Information Page to a PDF file: its DMX universes
    page holds 512. Setup > Control Systems...: Position ticked, OK; ticked
    again when reopened. File > Save writes both into the show."""
    setup_control_systems, setup_dmx = 2, 4
    road.step("Setup > DMX Universes...: 1 and 512 typed as universe 1 of system A, OK")
    road.choose(3, setup_dmx)
    window = road.window("DMX Universes")
    # UnivStartEF(0) at 2790, 720 twips and UnivEndEF(0) at 3705, 724, each 840 x 360.
    for left, top, text in ((2790, 720, "1"), (3705, 724, "512")):
        road.screen.click(window.x + twips(left + 420), window.y + twips(top + 180))
        road.screen.key("ctrl+a")
        road.screen.type(text)
    road.shot("universes-typed")
    road.screen.click(window.x + twips(4920 + 742), window.y + twips(3870 + 180))  # OK
    # A problem found would be told before the window closes.
    road.program.wait_for("the DMX Universes window closed", lambda: road.program.named(
        re.escape(MSGBOX_TITLE)) or all(w.id != window.id for w in road.program.windows()))
    if road.program.named(re.escape(MSGBOX_TITLE)):
        road.shot("universes-message")
        raise Failure("universe 1 from 1 to 512 was reported as a problem")

    road.step("File > Print of the Dimmer Information Page: the DMX universes page holds 512")
    road.choose(0, FILE_PRINT)
    printouts = road.window("Printouts")
    road.tick_dimmer_page(printouts)
    road.print_chosen(printouts, "universes.pdf", "universes-printed", title="DMX Universes")
    text = subprocess.run(["pdftotext", os.path.join(road.work, "universes.pdf"), "-"], capture_output=True,
                          text=True).stdout
    page = text[text.upper().index("DMX UNIVERSES"):].split()
    if "512" not in page:
        raise Failure(f"the DMX universes page does not hold 512: {page[:60]}")

    road.step("Setup > Control Systems...: Position ticked, OK; still ticked when reopened")
    road.choose(3, setup_control_systems)
    window = road.window("System Setup")
    # SysPositionBtn at 465, 2595 twips, 1875 x 240: its box at the left.
    box = (window.x + twips(465 + 100) - 8, window.y + twips(2595 + 120) - 8, 17, 17)
    unticked = region(road.screen.grab(), box)
    road.screen.click(box[0] + 8, box[1] + 8)
    road.program.wait_for("Position ticked", lambda: region(road.screen.grab(), box) != unticked)
    road.shot("control-systems-ticked")
    road.screen.click(window.x + twips(4950 + 660), window.y + twips(3435 + 157))  # OK
    road.program.wait_gone(window)
    road.choose(3, setup_control_systems)
    window = road.window("System Setup")
    box = (window.x + twips(465 + 100) - 8, window.y + twips(2595 + 120) - 8, 17, 17)
    # Neither opening has the focus on the box, so a box unlike the first
    # opening's is ticked.
    road.program.wait_for("Position ticked when reopened", lambda: region(road.screen.grab(), box) != unticked)
    road.shot("control-systems-reopened")
    road.screen.click(window.x + twips(4950 + 660), window.y + twips(3435 + 157))  # OK
    road.program.wait_gone(window)

    road.step("File > Save writes the universe and the breakdown by system into the show")
    path = os.path.join(road.home, road.program.main().name[len(MAIN_CAPTION):])
    before = os.path.getmtime(path)
    road.choose(0, FILE_SAVE)
    road.program.wait_for(f"{path} saved again", lambda: os.path.getmtime(path) != before)
    lines = show_lines(path)
    universes = lines.index("** DMX Universes:")
    # The last system and universe, then each universe's first and last.
    first, last = (int(v) for v in lines[universes + 3:universes + 5])
    if (first, last) != (1, 512):
        raise Failure(f"{path}: universe 1 of system A is saved as {first} to {last}, not 1 to 512")
    control = lines.index("** Control:")
    section = lines[control + 1:next(k for k in range(control + 1, len(lines)) if lines[k].startswith("** "))]
    # The section ends with one flag per category 0 to 21.
    breakdown = [int(v) for v in section[-22:]]
    if breakdown[FIELD_POSITION] != -1:
        raise Failure(f"{path}: Position is not saved as broken down by system: {breakdown}")


def road_dimmer_tabs(road):
    """The Dimmers window, left open beside the worksheet: the C tab clicked, 1 and
    +24 typed as its first range's Start# and End#, Done. Setup > Dimmers... again
    opens on tab C with 1 and 24; File > Save writes that range under C, and A
    keeps its own first range."""
    setup_dimmers = 3
    show = road.shown_path()
    road.step("The Dimmers window's C tab, 1 and +24 typed in the first row, Done")
    window = road.window("Dimmers")
    # The tab strip stands at 360, 465 twips; C is the third tab, 152 to 223
    # pixels into the strip.
    road.screen.click(window.x + twips(360) + 188, window.y + twips(465 + 180))
    road.shot("dimmers-tab-c")
    for left, text in ((3480, "1"), (4110, "+24")):
        road.screen.click(window.x + twips(left + 300), window.y + twips(2640 + 157))
        road.screen.type(text)
    # DoneBtn at 4380, 4845 twips, 2880 x 300.
    road.screen.click(window.x + twips(4380 + 1440), window.y + twips(4845 + 150))
    road.program.wait_gone(window)

    road.step("Setup > Dimmers... again: tab C with 1 and 24; File > Save writes the range under C")
    road.choose(3, setup_dimmers)
    window = road.window("Dimmers")
    road.shot("dimmers-tab-c-again")
    before = os.path.getmtime(show)
    road.choose(0, FILE_SAVE)
    road.program.wait_for("the show saved again", lambda: os.path.getmtime(show) != before)
    ranges = read_dimmer_ranges(show)
    if ranges[2][:1] != [("", 1, 24)]:
        raise Failure(f"system C's ranges in the saved show: {ranges[2]}")
    if ranges[0][:1] != [("", 101, 110)]:
        raise Failure(f"system A's ranges in the saved show: {ranges[0]}")
    road.move_aside(window)


def dimmer_details_window(road):
    """From the Dimmers window with range 1 of system A given Start# 1 and End#
    24 (typed, not yet taken): "View Details..." opens "Dimmer Details" on it;
    dimmer 5 clicked and "Non-Dim" clicked make the range Mixed; "Print Range
    Details" to a PDF file prints "DIMMER DETAILS" with the Non-Dim dimmer."""
    road.step("View Details... opens Dimmer Details on the range typed")
    dimmers = road.window("Dimmers")
    # AddDetailsBtn at 4380, 4455 twips, 2880 x 300.
    road.screen.click(dimmers.x + twips(4380 + 1440), dimmers.y + twips(4455 + 150))
    details = road.window("Dimmer Details")
    road.shot("dimmer-details-open")

    road.step("dimmer 5 clicked, then Non-Dim: the Dimmers window shows the range Mixed")
    # The list's rows start at y 2055 twips, one row of Arial 9.75 and a
    # pixel apart; the fifth row's middle lies 4.5 rows down.
    pitch = 240 + 15
    road.screen.click(details.x + twips(400), details.y + twips(2055 + 4 * pitch + pitch // 2))
    road.shot("dimmer-details-five-selected")
    # DetailLabel2 "Non-Dim" at 2085, 525 twips, 960 x 240.
    road.screen.click(details.x + twips(2085 + 480), details.y + twips(525 + 120))
    road.shot("dimmer-details-non-dim")
    road.shot("dimmers-mixed", None)

    road.step("Print Range Details to a PDF file: DIMMER DETAILS with the Non-Dim dimmer")
    # PrintRackBtn at 4200, 2280 twips, 2775 x 300.
    road.screen.click(details.x + twips(4200 + 1387), details.y + twips(2280 + 150))
    text = road.print_to_pdf("range-details.pdf", "range-details-printed")
    for word in ("DIMMER DETAILS", "Non-Dim"):
        if word not in text:
            raise Failure(f"the range's printout does not hold {word!r}: {text[:300]!r}")
    road.move_aside(road.window("Dimmer Details"))
