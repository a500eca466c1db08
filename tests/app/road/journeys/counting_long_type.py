"""Counting an accessory whose name is too long: show200's show with its
PAR64 MFL renamed to a name of 72 characters followed by " w/ Iris";
Utilities > Counting > Instrument Types to a disk file: the Iris of each unit
of that type is counted as "Iris for" and the type, past the 80 characters a
name holds. One box tells of the first name cut, Enter, then one box says how
many more times it came, Enter; the count file holds the type's count, and no
box comes after."""
from driver import *  # noqa: F401,F403 the road's helpers, names and file readers

TYPE_LIST = 2  # the phrase list of the Instrument Type
FIELD_TYPE = 13
BASE = "PAR64 MFL 1kW, top hat and barndoor, hung on the first electric at 22 ft"
COUNTING_TYPES = 0  # the Counting submenu's entries from the top


def journey(road):
    if len(BASE) != 72:
        raise Failure(f"the type's name is {len(BASE)} characters, not 72")
    named = BASE + " w/ Iris"
    show = os.path.join(road.home, "iris.qw3")
    write_renamed_show(os.path.join(SHOWS, "show200.qw3"), show, "PAR64 MFL", named)
    slot = dict(list_slots(show_sections(show), TYPE_LIST))[named]
    units = sum(item[FIELD_TYPE] == slot for item in read_show(show)["items"])
    if units < 2:
        raise Failure(f"{show} holds {units} units of the type: no second box to leave out")

    road.read_texts()
    road.step(f"start, File > Open iris.qw3: {units} units of the type ending in \" w/ Iris\"")
    road.start_program()
    road.open_show("iris.qw3")

    told = f"Sorry!\nThis text was too long:\nIris for {BASE}\nIt has been shortened to 80 char."

    def told_once():
        road.step("one box tells of the first Iris name cut; Enter, then one box says how often it came")
        first = road.message_box("box of the name cut")
        road.box_read_and_closed(first, f"\n{told}\n", "name-cut")
        road.box_unlike(first, "the first name cut")
        road.told_once_counted(told, units - 1, "cuts-counted")

    # The type is counted under the name before " w/ " (and its wattage), the
    # Iris as an accessory of its own under the name cut.
    typed = b"%d\t %s @ " % (units, BASE.encode("cp1252"))
    iris = b"%d\t %s" % (units, ("Iris for " + BASE)[:80].rstrip().encode("cp1252"))
    road.count_to_file(COUNTING_TYPES, "Instrument Types", "iris count.txt", lambda lines: lines[0] == (
        b"INSTRUMENT TYPE COUNT") and iris in lines and any(line.startswith(typed) for line in lines),
                       before_list=told_once)
    road.no_box_after("the count had ended")
