"""The function-key strip in front: Setup > Show Prefs > F-Keys, "Show FKey
Window" ticked, OK: the strip stands over the main window; a click on the
worksheet leaves it there; after a quit and a new start the strip the
start-up shows stands over the main window too."""
from driver import *  # noqa: F401,F403 the road's helpers, names and file readers

STRIP = "Qwendolrake Function Key Assignments"


def strip_in_front(road, what):
    """The strip shown and stacked above the main window."""
    def in_front():
        names = [w.name for w in road.program.windows()]
        mains = [i for i, name in enumerate(names) if name.startswith(MAIN_CAPTION)]
        return STRIP in names and mains and names.index(STRIP) > max(mains)
    road.program.wait_for(f"the strip in front of the main window {what}", in_front)
    road.shot(what.replace(" ", "-"))


def journey(road):
    road.begin()
    setup_show_prefs = 7  # the Setup menu's item from the top

    road.step("Setup > Show Prefs > F-Keys: Show FKey Window ticked, OK: the strip in front")
    road.choose_in_submenu(3, setup_show_prefs, 1, "setup-show-prefs")
    window = road.window(re.escape("Show Preferences"))
    before = region(road.screen.grab(), (window.x, window.y, window.width, window.height))
    # The page tabs' strip at 90, 555 twips; F-Keys 250 pixels right of its corner.
    road.screen.click(window.x + twips(90) + 250, window.y + twips(555) + 12)
    road.program.wait_for("the F-Keys page", lambda: region(
        road.screen.grab(), (window.x, window.y, window.width, window.height)) != before)
    # FKeyShowBtn at 4500, 1080 twips, 2370 x 300.
    road.screen.click(window.x + twips(4500 + 150), window.y + twips(1080 + 150))
    road.shot("fkeys-ticked")
    road.key_to(window, "Return")
    road.program.wait_gone(window)
    strip_in_front(road, "after OK")

    road.step("a click on the worksheet: the main window active, the strip still in front")
    main = road.program.main()
    x, y, _ = road.cell_at(main, 1, COL_CHANNEL)
    road.screen.click(x, y)
    road.program.wait_for("the main window active", lambda: road.screen.active().startswith(MAIN_CAPTION))
    strip_in_front(road, "after a click on the worksheet")

    road.step("a quit and a new start: the start-up's strip in front of the main window")
    road.quit()
    road.start_program()
    strip_in_front(road, "at the start")
    road.quit()
