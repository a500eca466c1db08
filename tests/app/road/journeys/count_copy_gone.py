"""A count whose copy of the show is gone: show200's show; Utilities >
Counting > Instrument Types to a disk file, and while the Counting List
stands, a folder made where the count's copy of the show was; the list's OK
writes the count, then the one box that the copy could not be read back and
the show is as it was comes first, with no error window or other box before
it; Enter, and no box after; File > Save keeps every unit as it was."""
from driver import *  # noqa: F401,F403 the road's helpers, names and file readers

COUNTING_TYPES = 0  # the Counting submenu's entries from the top


def journey(road):
    shown = road.given("show200.qw3")
    before = read_show(shown)["items"]
    road.read_texts()
    road.step("start, File > Open show200.qw3")
    road.start_program()
    road.open_show("show200.qw3")

    def copy_made_a_folder():
        road.window("Counting List")
        copies = [name for name in os.listdir(road.home) if name.startswith("QW Temp")]
        if len(copies) != 1:
            raise Failure(f"not one copy of the show in the program folder while the count lists: {copies}")
        road.step(f"{copies[0]}, the count's copy of the show, made a folder while the Counting List stands")
        path = os.path.join(road.home, copies[0])
        os.remove(path)
        os.mkdir(path)

    def told_once():
        road.step("the first box: the copy could not be read back, the show as it was; no error window")
        box = road.message_box("box of the copy")
        if road.program.named(re.escape(ERROR_TITLE)):
            raise Failure("the error window came with the box of the copy")
        road.box_read_and_closed(box, "The copy of your show could not be read back,\nso the show is as it was before.",
                                 "copy-not-read")

    road.count_to_file(COUNTING_TYPES, "Instrument Types", "types.txt",
                       lambda lines: lines[0] == b"INSTRUMENT TYPE COUNT",
                       before_list=copy_made_a_folder, after_file=told_once)
    road.no_box_after("the count had ended")
    if road.program.named(re.escape(ERROR_TITLE)):
        raise Failure("the error window came after the count")

    road.step("File > Save: every unit as it was")
    items = road.saved_items(shown)
    if items != before:
        raise Failure(f"the count changed the show: {len(items)} units saved of {len(before)}")
    road.quit()
