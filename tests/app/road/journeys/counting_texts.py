"""Counting to files: Text 1, instrument types (and the Worksheet Count)."""
from driver import *  # noqa: F401,F403 the road's helpers, names and file readers


def journey(road):
    main = road.begin()
    road.position_view(main, "counting")
    road_counting(road)
    road_instrument_type_count(road)


def road_counting(road):
    """The Text 1 column put on the worksheet; "A", "A", "B" typed in it on
    the first three rows; Utilities > Counting > Text 1: the Counting window, Report Format "Disk
    File", OK; the Counting List, OK; a file name typed in "Save Report as
    File": the file holds the count of A and B and the total."""
    counting_text1 = 3  # the Counting submenu's entries from the top
    main = road.program.main()
    road.all_view(main, "all-view")

    road.step("Setup > Worksheet Columns: the Text 1 box ticked, OK: Text 1 is the worksheet's last column")
    road.choose(3, -1)
    window = road.window("Worksheet Columns")
    # WorkCat(17), Text 1, fifth in the third column of boxes at 4680, 2220 twips.
    road.screen.click(window.x + twips(4680 + 100), window.y + twips(2220 + 150))
    road.shot("work-columns-text1-ticked")
    road.screen.key("Return")
    road.program.wait_gone(window)

    road.step("A, A, B typed in the Text 1 column of the first three rows")
    dividers, _, _ = road.grid(road.shot("before-text1"), main)
    text1 = len(dividers) - 2  # the last column
    for row, text in enumerate(["A", "A", "B"]):
        road.type_into_cell(row, text1, text, f"text1-{row}")
    road.shot("text1-typed")

    road.count_to_file(counting_text1, "Text 1", "text1 count.txt",
                       [b"TEXT 1 COUNT", b"2\t A", b"1\t B", b"3\t TOTAL"])


def road_instrument_type_count(road):
    """"Source 4" typed into the Instrument Type column of the first two rows;
    Utilities > Counting > Instrument Types...: the Counting window, Report
    Format "Disk File", OK; the Counting List, OK; a file name typed in "Save
    Report as File": the file holds the Source 4 line and the lights total.
    Then Utilities > Worksheet Count opens the Reports window."""
    utilities_worksheet_count, counting_types = 1, 0
    col_type = 2  # the worksheet's columns in the View "All" by then: Position, Unit#, Instrument Type
    main = road.program.main()
    road.all_view(main, "types-all-view")

    road.step("Source 4 typed into the Instrument Type column of the first two rows")
    for row in range(2):
        road.type_into_cell(row, col_type, "Source 4", f"type-{row}")
    road.shot("types-typed")

    road.count_to_file(counting_types, "Instrument Types", "types count.txt",
                       [b"INSTRUMENT TYPE COUNT", b"2\t Source 4", b"TOTAL LIGHTS:2"])

    road.step("Utilities > Worksheet Count opens the Reports window with the count")
    road.choose(2, utilities_worksheet_count)
    reports = road.window("Reports")

    road.report_shown(reports, "worksheet-count")
    road.move_aside(reports)
