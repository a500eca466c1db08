"""A start on an empty show: Help > Qwendolrake Help shows the help's contents
and Escape closes it; Utilities > Free Space shows 5000 items free and 0 in
use, and 4999 and 1 once Edit > Add Items has added a unit, which the show
saved holds."""
from driver import *  # noqa: F401,F403 the road's helpers, names and file readers

UTILITIES_FREE_SPACE, HELP_CONTENTS = 8, 0  # menu items from the top


def journey(road):
    road.step("a start; Help > Qwendolrake Help shows the help's contents, Escape closes it")
    road.start_program()
    road.choose(4, HELP_CONTENTS)
    help_window = road.window("Qwendolrake Help.*")

    def text_lines(image):
        """The bands of text in the help window below its title's line."""
        band = [y for y in range(help_window.y + 40, help_window.y + help_window.height - 10)
                if any(dark(image.lum(x, y)) for x in range(help_window.x + 12, help_window.x + help_window.width
                                                           - 30, 2))]
        return runs(band, 1)
    lines = road.program.wait_for("the contents' text under the title", lambda: (
        lambda found: found if len(found) >= 12 else None)(text_lines(road.screen.grab())))
    road.shot("help-contents")
    print(f"    the help window shows {len(lines)} lines of text under its title", flush=True)
    road.key_to(help_window, "Escape")
    road.program.wait_gone(help_window)

    road.step("Utilities > Free Space: 5000 items free, 0 in use")
    road.choose(2, UTILITIES_FREE_SPACE)
    # Off the menu bar, which it would cover.
    x, y = road.move_aside(road.window("Free Space"))
    # FreeUnitsN at 0, 150 and TotalUnitsN at 0, 3615, each 750 by 255 twips, right-aligned.
    top_figure = (x, y + twips(150), twips(750), twips(255))
    bottom_figure = (x, y + twips(3615), twips(750), twips(255))

    def glyphs(image, box):
        """Each character of a figure as the ink of its rows: the figures are
        right-aligned, so the same digit may fall on another fraction of a
        pixel, which moves its ink sideways but not up or down."""
        x0, y0, width, height = box
        columns = runs([x for x in range(x0, x0 + width)
                        if any(dark(image.lum(x, y)) for y in range(y0, y0 + height))], 1)
        return [[sum(255 - image.lum(x, y) for x in range(left - 1, right + 2)) for y in range(y0, y0 + height)]
                for left, right in columns]

    def alike(a, b):
        """Two characters whose ink lies alike in their rows."""
        return sum(abs(p - q) for p, q in zip(a, b)) <= 0.1 * max(sum(a), sum(b))

    def figures(free_count, in_use):
        """Glyphs of the two figures once they have free_count and in_use characters."""
        def shown():
            image = road.screen.grab()
            top, bottom = glyphs(image, top_figure), glyphs(image, bottom_figure)
            return (top, bottom, image) if len(top) == free_count and len(bottom) == in_use else None
        return road.program.wait_for(f"figures of {free_count} and {in_use} characters", shown)
    top, bottom, image = figures(4, 1)
    road.shot("free-space", image)
    zero = bottom[0]
    if not all(alike(digit, zero) for digit in top[1:]) or alike(top[0], zero):
        raise Failure("the figure of items free does not read 5000 beside the 0 of the items in use")
    five = top[0]

    road.step("Edit > Add Items adds one unit: 4999 free, 1 in use")
    road.program.wait_gone(road.choose(1, EDIT_ADD_ITEMS))
    adding = road.window("Adding Units")
    road.screen.click(adding.x + twips(2040 + 1410), adding.y + twips(480 + 150))  # AddingEdit(1)
    road.screen.key("ctrl+a")
    road.screen.type("Pit")
    last_added = (adding.x + twips(2055), adding.y + twips(3060), twips(3045), twips(270))
    before = road.shot("free-space-adding")
    road.screen.key("Return")  # Just Add, one unit
    road.program.wait_for("the unit added", lambda: region(road.screen.grab(), last_added)
                          != region(before, last_added))
    road.screen.click(adding.x + twips(5370 + 742), adding.y + twips(2610 + 165))  # Done
    road.program.wait_gone(adding)

    def refreshed():
        image = road.screen.grab()
        top, bottom = glyphs(image, top_figure), glyphs(image, bottom_figure)
        if len(top) != 4 or len(bottom) != 1 or alike(bottom[0], zero) or alike(top[0], five):
            return None
        return top, bottom, image
    top, bottom, image = road.program.wait_for("the Free Space window refreshed after the unit was added",
                                               refreshed)
    road.shot("free-space-one-added", image)
    if not (alike(top[1], top[2]) and alike(top[2], top[3])) or alike(top[3], bottom[0]):
        raise Failure("the figure of items free after one unit was added does not read 4999")

    road.step("the show saved holds the one unit")
    road.choose(0, FILE_SAVE_AS)
    road.file_dialog("Save File", "free space.qw3")
    saved = os.path.join(road.home, "free space.qw3")
    road.program.wait_for("free space.qw3 written", lambda: os.path.exists(saved))
    road.program.window(re.escape(MAIN_CAPTION + "free space.qw3"))
    items = read_show(saved)["items"]
    if len(items) != 1:
        raise Failure(f"the show saved holds {len(items)} items, not the one added")
    road.quit()
