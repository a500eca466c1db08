"""A layout file kept in a folder of the user's own: File > Open Layout... of
it, a column widened in the page view and File > Save Layout; after a quit and
a new start, no box, and that file's layouts are the ones in use. Once the
file holds notes instead, the next start's box, which Enter closes, says it
is not a valid layout file, and the start leaves the file alone."""
from driver import *  # noqa: F401,F403 the road's helpers, names and file readers
from show_story import FILE_SAVE_LAYOUT, layout_edit


def journey(road):
    main = road.begin()
    road.step("a quit saving the layouts; a new start")
    road.quit(layouts_changed=True)
    main = road.start_program(notice=False)
    road.open_show("road.qw3")
    folder = os.path.join(road.work, "stage layouts")
    os.makedirs(folder)
    path = os.path.join(folder, "Stage.qwl")
    layout_edit(road, main, path)
    with open(path, "rb") as f:
        widened = f.read()
    kept = os.path.join(road.home, "Layouts", "Qwendolrake Layouts")
    with open(kept, "rb") as f:
        usual = f.read()

    road.step("a quit and a new start: no box, no margins notice")
    road.quit(layouts_changed=False)
    road.start_program(notice=False)
    road.menus_enabled()
    if road.program.named(re.escape(MSGBOX_TITLE)):
        road.shot("start-box")
        raise Failure("the start after File > Open Layout... of Stage.qwl showed a box")

    road.step("File > Save Layout writes Stage.qwl with the widened column, the Layouts folder's file untouched")
    before = os.stat(path).st_mtime_ns
    road.choose(0, FILE_SAVE_LAYOUT)
    road.program.wait_for("Stage.qwl written again", lambda: os.stat(path).st_mtime_ns != before)
    with open(path, "rb") as f:
        if f.read() != widened:
            raise Failure("Stage.qwl, written from the layouts in use, lacks the widened column")
    with open(kept, "rb") as f:
        if f.read() != usual:
            raise Failure(f"Save Layout wrote {kept}, not Stage.qwl")
    road.shot("stage-layouts-saved")

    road.step("Stage.qwl turned into notes: the next start's box closed by Enter, the notes left alone")
    road.quit(layouts_changed=False)
    notes = b"Rehearsal notes\r\n"
    with open(path, "wb") as f:
        f.write(notes)
    road.start_program(notice=True, read_notice=not_a_layout_file)
    # The usual layouts may be offered for saving: into the Layouts folder.
    road.quit()
    with open(path, "rb") as f:
        if f.read() != notes:
            raise Failure("the quit wrote into Stage.qwl, which holds notes, not layouts")


def not_a_layout_file(box, image):
    """The box is the layout reader's for a file that is not a layout file:
    its stop icon and "Sorry!", the path (on two lines when long) and "is not
    a valid layout file", not the five lines or more of a file outside the
    Layouts folder, whose icon is the warning's."""
    corner = [image.pixel(x, y) for x in range(box.x, box.x + min(box.width, 90))
              for y in range(box.y, box.y + min(box.height, 90))]
    red = sum(1 for r, g, b in corner if r > 150 and g < 90 and b < 90)
    # The text stands right of the icon and above the OK button.
    lines = runs([y for y in range(box.y + 4, box.y + box.height - 50)
                  if any(dark(image.lum(x, y)) for x in range(box.x + 70, box.x + box.width - 8))], 1)
    if red < 20 or len(lines) > 4:
        raise Failure(f"the start's box does not say Stage.qwl is not a valid layout file "
                      f"({len(lines)} lines of text, {red} red pixels of a stop icon)")
