"""Refused show: File > Open of a show file kept as a reader's regression input
(unknown_code.qw3: the road's show with a Channel interpretation the program
never gives) shows the reader's refusal; the road's show stays on the
worksheet, named in the caption, and File > Save writes its units as they
were."""
from driver import *  # noqa: F401,F403 the road's helpers, names and file readers


def journey(road):
    main = road.begin()
    road_show = road.shown_path()
    before = read_show(road_show)["items"]

    def units_shown():
        image = road.screen.grab()
        try:
            rows = road.rows_with_positions(image, main)
        except Failure:
            return None  # no rows drawn yet
        return image if rows == len(before) else None
    road.shot("road-show", road.program.wait_for("the road's units on the worksheet", units_shown))

    road.step("File > Open unknown_code.qw3: the structure message, then the refusal")
    road.given("unknown_code.qw3")
    road.choose(0, FILE_OPEN)
    road.file_dialog("Open a File", "unknown_code.qw3")
    for name in ("structure-message", "could-not-be-opened"):
        box = road.window(re.escape(MSGBOX_TITLE))
        road.shot(name)
        road.screen.key("Return")
        road.program.wait_gone(box)

    road.step("the road's show stays: named in the caption, its units on the worksheet")
    main = road.program.window(re.escape(MAIN_CAPTION + "road.qw3"))
    road.shot("road-show-kept", road.program.wait_for("the road's units still on the worksheet", units_shown))
    if road.program.named(re.escape(MAIN_CAPTION + "unknown_code.qw3")):
        raise Failure("the caption names the refused file")

    road.step("File > Save writes the road's units as they were")
    road.file_save(road_show, before)
    road.quit()
