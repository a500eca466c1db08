"""Counting to files: templates."""
from driver import *  # noqa: F401,F403 the road's helpers, names and file readers


def journey(road):
    main = road.begin()
    road.position_view(main, "counting")
    road_template_count(road)


def road_template_count(road):
    """The All button; "Source 4" typed into the Instrument Type cell and
    "Leaves" into the Template cell of the first row; Utilities > Counting >
    Templates...: Report Format "Disk File", OK; the Counting List, OK; a
    file name typed: the file holds "TEMPLATE COUNT", "Leaves" and "Source 4"
    with its tally."""
    counting_templates = 2  # the Counting submenu's entries from the top
    # The worksheet's columns in the View "All" by then: Position, Unit#,
    # Instrument Type, Wattage, Purpose, Color, Template.
    type_column, template_column = 2, 6
    road.all_view(road.program.main(), "template-all-view")
    road.step("Source 4 and Leaves typed into the first row's Instrument Type and Template cells")
    road.type_into_cell(0, type_column, "Source 4", "type-source4")
    road.type_into_cell(0, template_column, "Leaves", "template-leaves")
    road.shot("template-typed")
    lines = road.count_to_file(counting_templates, "Templates", "template count.txt",
                               [b"TEMPLATE COUNT", b"Leaves"])
    if not any(line.startswith(b"\tSource 4\t") and line.endswith(b"\t1\t template") for line in lines):
        raise Failure(f"no line of 1 template for Source 4 in the template count: {lines}")
