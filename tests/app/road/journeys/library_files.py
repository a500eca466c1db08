"""Library files and phase templates: rows saved to a library, read back as new
units and pasted into a selected cell; a range's phases saved as a template in
Dimmer Details and laid on the next range."""
from driver import *  # noqa: F401,F403 the road's helpers, names and file readers


def journey(road):
    road.start_program()
    road_library(road)


def road_library(road):
    """Library files and phase templates. Two rows chosen with the mouse are saved
    by File > Save As Library...; with nothing selected the "L&ib" button reads that
    file back, quantity 2 typed: four new units hold the saved values; Edit > Use
    Library... with one cell selected pastes into it alone. In Dimmer Details a
    phase set on range 1 is saved by "Save as Phase Template...", and laid on range
    2 by "Next Range >" and "Use Phase Template...": the saved show holds both."""
    file_save_as_library, edit_use_library, setup_dimmers = 12, 12, 3
    road.step("two rows chosen with the mouse, File > Save As Library..., a name typed")
    road.four_units_show("lib.qw3")
    show = os.path.join(road.home, "lib.qw3")
    library = os.path.join(road.home, "Library", "two.qwb")

    def saved(count):
        before = os.path.getmtime(show)
        road.choose(0, FILE_SAVE)
        road.program.wait_for("lib.qw3 saved", lambda: os.path.getmtime(show) != before)
        items = read_show(show)["items"]
        if len(items) != count:
            raise Failure(f"lib.qw3 holds {len(items)} units, not {count}")
        return items

    main = road.open_show("lib.qw3")
    before = read_show(show)["items"]
    road.select_block((0, COL_CHANNEL), (1, COL_WATTAGE), "library-rows")
    road.choose(0, file_save_as_library)
    road.file_dialog("Save selected units as Library", "two")
    road.program.wait_for("the library written", lambda: os.path.exists(library))
    with open(library, "rb") as f:
        lines = f.read().split(b"\r\n")
    if lines[:3] != [b"Qwendolrake 3 for Windows Library File", b"Ver 3", b"2/8/99"] or lines[4] != b" 2 ":
        raise Failure(f"the library file begins {lines[:5]}")
    if lines.count(b"*Sys*") != 2 or lines.count(b"-End-") != 2 or b"750w" not in lines or b"FOH" not in lines:
        raise Failure(f"the library file's blocks: {lines}")

    road.step("nothing selected, the L&ib button, that file, quantity 2: four new units")
    # The show is open already: its caption does not change, but the read
    # clears the two rows' selection, which shows that it has ended.
    selected = road.worksheet_rows(main)
    main = road.open_show("lib.qw3")
    road.program.wait_for("the show read again, nothing selected", lambda: road.worksheet_rows(main) not in (None, selected))
    cx, cy = road.client_origin(main)
    # DisplayLibBtn at 6315, 735 twips, 840 x 315.
    road.screen.click(cx + twips(6315 + 420), cy + twips(735 + 157))
    road.file_dialog("Open a Library", library)
    box = road.window(re.escape(MSGBOX_TITLE))
    road.screen.key("ctrl+a")
    road.screen.type("2")
    road.shot("library-quantity")
    road.screen.key("Return")
    road.program.wait_gone(box)
    road.shot("library-appended")

    road.step("Edit > Use Library... with the Unit cell of channel 12's row selected: it alone takes unit 1")
    # The new rows stand below the four, which stand by channel: channel 12 last.
    road.scroll_to_top(4)
    x, y, _ = road.cell_at(main, 3, COL_UNIT)
    road.screen.click(x, y)
    road.program.wait_for("the cell selected", lambda: road.cell_is_selected(road.screen.grab(), main, 3, COL_UNIT))
    road.choose(1, edit_use_library)
    road.file_dialog("Open a Library", library)
    road.shot("library-pasted")

    road.step("Setup > Dimmers...: ranges 1 to 3 and 11 to 13; View Details..., dimmer 1 made phase B")
    road.choose(3, setup_dimmers)
    dimmers = road.window("Dimmers")
    for start, end in (("1", "+3"), ("11", "+3")):
        # StartEF at 3480, 2640 twips and EndEF at 4110, 2640, each 600 x 315;
        # "+3" makes a range of three.
        for left, text in ((3480, start), (4110, end)):
            road.screen.click(dimmers.x + twips(left + 300), dimmers.y + twips(2640 + 157))
            road.screen.key("ctrl+a")
            road.screen.type(text)
        road.screen.key("Down")  # the row taken, the next range's row shown
    road.screen.key("Home")
    # Dimmer Details opens where the Dimmers window stands: that one moves aside.
    road.move_aside(dimmers)
    dimmers = road.window("Dimmers")
    # AddDetailsBtn at 4380, 4455 twips, 2880 x 300.
    road.screen.click(dimmers.x + twips(4380 + 1440), dimmers.y + twips(4455 + 150))
    details = road.window("Dimmer Details")
    pitch = 240 + 15
    road.screen.click(details.x + twips(400), details.y + twips(2055 + pitch // 2))
    # The phase label "B" at 3105, 1095 twips, 960 x 240.
    road.screen.click(details.x + twips(3105 + 480), details.y + twips(1095 + 120))
    road.shot("details-phase-b")

    road.step("Save as Phase Template..., a name typed; Next Range >, Use Phase Template... of it")
    template = os.path.join(road.home, "Phases", "front.qwp")
    # SaveRackTBtn at 4200, 3255 twips, UseRackTBtn at 4200, 2580, NextRackBtn at
    # 5595, 105, each 300 high.
    road.screen.click(details.x + twips(4200 + 1387), details.y + twips(3255 + 150))
    road.file_dialog("Save Phase Template", "front")
    road.program.wait_for("the template written", lambda: os.path.exists(template))
    with open(template, "rb") as f:
        if f.read() != b"Qwendolrake V3 PHASE TEMPLATE FILE 9/23/96\r\n 3 \r\n 2 \r\n 0 \r\n 0 \r\n":
            raise Failure("the phase template's bytes")
    road.screen.click(details.x + twips(5595 + 775), details.y + twips(105 + 150))
    road.shot("details-next-range")
    road.screen.click(details.x + twips(4200 + 1387), details.y + twips(2580 + 150))
    road.file_dialog("Use a Phase Template", template)
    # RackTempTxt at 4200, 2930 twips, 2775 x 300: the template's name, not its path.
    x, y, width, height = details.x + twips(4200), details.y + twips(2930), twips(2775), twips(300)

    def name_shown():
        image = road.screen.grab()
        words = text_groups(image, y, y + height, x, x + width)
        return image if len(words) == 1 and words[0][1] - words[0][0] < twips(1200) else None
    road.shot("details-template-used", road.program.wait_for("the template's name under Use Phase Template...",
                                                             name_shown))
    items = saved(8)
    # The first two rows were units 1 and 3, appended twice in turn.
    for new, old in ((4, 0), (5, 2), (6, 0), (7, 2)):
        for field in (FIELD_CHANNEL, FIELD_UNIT, FIELD_WATTAGE, FIELD_POSITION):
            if items[new][field] != before[old][field]:
                raise Failure(f"new unit {new} field {field} holds {items[new][field]}, not {before[old][field]}")
    want = [list(item) for item in before]
    want[1][FIELD_UNIT] = before[0][FIELD_UNIT]
    if items[:4] != want:
        raise Failure(f"the first four units after pasting: {items[:4]}, not {want}")
    phases = read_dimmer_phases(show)
    if phases.get(1) != 2 or phases.get(11) != 2 or phases.get(12) != 0:
        raise Failure(f"the dimmers' phases in the saved show: {phases}")
    road.move_aside(road.window("Dimmer Details"))
