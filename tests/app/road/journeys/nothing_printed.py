"""File > Print of a kind with nothing in it: the road's show, which has no
marks, its Marks Listing chosen All in the Printouts window, OK, the print
dialog answered with a PDF file: the margins notices closed, one box says
there is nothing to print (read through the accessibility bus), Enter, no
box after, and no PDF file is written."""
from driver import *  # noqa: F401,F403 the road's helpers, names and file readers

NOTHING = "Sorry!\nNothing to print!"


def journey(road):
    road.read_texts()
    road.begin()

    road.step("File > Print, the Marks Listing (the list's first row) chosen All, OK")
    road.choose(0, FILE_PRINT)
    printouts = road.window("Printouts")
    # The list of kinds starts at 915 twips, one row about 17 pixels; the
    # All column of its first row, the Marks Listing.
    road.screen.click(printouts.x + twips(2760 + 440), printouts.y + twips(915) + 8)
    road.shot("marks-listing-chosen")
    road.screen.click(printouts.x + twips(6255 + 787), printouts.y + twips(3825 + 187))  # OK

    road.step("the print dialog answered with marks.pdf: after the margins notices, one box says nothing printed")
    pdf = os.path.join(road.work, "marks.pdf")
    dialog = road.window("Print")
    road.key_to(dialog, "alt+f", "ctrl+a")
    road.screen.type(pdf)
    road.screen.key("shift+Home")
    road.program.wait_for("the output file box holding the path typed", lambda: road.primary_selection() == pdf)
    road.shot("dialog-typed")
    road.screen.key("Return")
    road.program.wait_gone(dialog)
    seen = []
    while True:
        box = road.program.wait_for("the next box", lambda: [
            b for b in road.program.named(re.escape(MSGBOX_TITLE)) if b.id not in seen])[0]
        seen.append(box.id)
        text = road.program.wait_for("the box's text", lambda: "\n".join(
            road.accessible.window_texts(box.name)).replace("\r\n", "\n"), 10)
        if NOTHING in text:
            road.box_read_and_closed(box, NOTHING, "nothing-printed")
            break
        if "margin" not in text.lower():
            raise Failure(f"a box came that is neither a margins notice nor the nothing printed: {text!r}")
        road.shot(f"notice-{len(seen)}")
        road.key_to(box, "Return")
        road.program.wait_gone(box)
    road.no_box_after("the box saying nothing was printed")
    for path in (pdf, os.path.join(road.home, "Printout.pdf")):
        if os.path.exists(path):
            raise Failure(f"{path} was written for a printout with nothing in it")
    road.quit()
