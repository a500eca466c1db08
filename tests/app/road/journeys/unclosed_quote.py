"""A comma file whose quote opened in its third record never closes: File >
Merge... of it is refused at once, before any window asks about it (no
Importing window): the box names the record and that nothing was merged
(read through the accessibility bus), Enter, no box after; File > Compare...
of it the same, nothing compared; the show saved holds its units as they
were."""
from driver import *  # noqa: F401,F403 the road's helpers, names and file readers

FILE_COMPARE = 4  # the File menu's items from the top
RECORDS = b'Position,Unit#,Channel\r\nFOH,1,5\r\nFOH,2,"6\r\nBox Boom,1,7\r\n'


def refused(road, what, shot):
    box = road.message_box(f"refusal of the {what}")
    road.box_read_and_closed(box, f"Sorry!\nThe quote opened in record 3 is never closed.\nNothing was {what}.",
                             shot)
    if road.program.named("Importing"):
        raise Failure(f"the Importing window opened for a file the {what[:-1]} refuses")
    road.no_box_after(f"the {what[:-1]} refused")


def journey(road):
    road.read_texts()
    road.begin()
    before = read_show(road.shown_path())["items"]
    with open(os.path.join(road.home, "unclosed.csv"), "wb") as f:
        f.write(RECORDS)

    road.step("File > Merge... of unclosed.csv: refused at once, naming record 3; Enter")
    road.choose(0, FILE_MERGE)
    road.file_dialog("Open a File to Merge", "unclosed.csv")
    refused(road, "merged", "merge-refused")

    road.step("File > Compare... of unclosed.csv: refused at once the same way; Enter")
    road.choose(0, FILE_COMPARE)
    road.file_dialog("Open a File", "unclosed.csv")
    refused(road, "compared", "compare-refused")

    road.step("File > Save: the units as they were")
    items = road.saved_items(road.shown_path())
    if items != before:
        raise Failure(f"the refused file changed the units: {items} (before {before})")
    road.quit()
