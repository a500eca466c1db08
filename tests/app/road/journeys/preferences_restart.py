"""Preferences across a restart: Channel renamed in Show Prefs, a flip pair
typed in the program's preferences and found again after a restart."""
from driver import *  # noqa: F401,F403 the road's helpers, names and file readers


def journey(road):
    road.begin()
    road_preferences_windows(road)


def road_preferences_windows(road):
    """Setup > Show Prefs > Names: Channel renamed in its three boxes, a
    footnote phrase typed on the Vocab page around an Escape (the window has
    no Cancel button and stays open), OK: the worksheet's column header shows
    the new name (Channel, as the Purpose column may have been taken off the
    worksheet), the show saved holds the phrase. Every page of both windows
    is shot. Setup > Qwendolrake Prefs > Flip Pairs: a pair typed, OK; the show
    saved, a quit and a new start: the pair is in the preferences file and
    shown again on the Flip Pairs page."""
    setup_show_prefs, setup_qw_prefs = 7, 8  # Setup menu items from the top
    main = road.program.main()

    def submenu(item, entry, title):
        road.choose_in_submenu(3, item, entry, f"setup-{item}")
        return road.window(re.escape(title))

    def header(image):
        """The pixels of the worksheet's header row."""
        dividers, first_top, _ = road.grid(image, main)
        return region(image, (dividers[0], first_top - 14, dividers[-1] - dividers[0], 12))

    def page_shot(window, strip, tab_x, name):
        """A press on the tab tab_x pixels right of the strip's top-left corner
        (twips), then the page's shot once the window changed."""
        before = region(road.screen.grab(), (window.x, window.y, window.width, window.height))
        road.screen.click(window.x + twips(strip[0]) + tab_x, window.y + twips(strip[1]) + 12)
        road.shot(name, road.program.wait_for(f"the page {name}", lambda: (lambda image: image if region(
            image, (window.x, window.y, window.width, window.height)) != before else None)(road.screen.grab())))

    def select_all_and_type(x, y, text):
        road.screen.click(x, y)
        road.screen.key("End", "shift+Home")
        road.screen.type(text)

    road.step("Setup > Show Prefs > Names: Channel renamed, every page shot, OK: the header shows it")
    before = header(road.screen.grab())
    window = submenu(setup_show_prefs, 1, "Show Preferences")
    # Channel's row, the second, at top 1935: LongTxt at 2355, MedTxt at 4215, ShortTxt at 5655.
    for left, width in ((2355, 1695), (4215, 1260), (5655, 645)):
        select_all_and_type(window.x + twips(left + width // 2), window.y + twips(1935 + 180), "Cue")
    road.shot("show-prefs-names")
    for tab_x, name in ((185, "show-prefs-numbers"), (250, "show-prefs-fkeys"), (40, "show-prefs-vocab")):
        page_shot(window, (90, 555), tab_x, name)

    road.step("Show Preferences' Vocab page: a footnote phrase typed, Escape, more typed, Enter (OK)")
    # The window has no Cancel button: Escape leaves it open, and what is typed
    # after it lands in the same box. VocabTxt(1), "Footnote key phrase is:", at 5115, 1801.
    select_all_and_type(window.x + twips(5115 + 555), window.y + twips(1801 + 180), "Fnote")
    road.screen.key("Escape")
    road.screen.type("s")
    road.shot("show-prefs-after-escape")
    road.screen.key("Return")
    road.program.wait_gone(window)
    road.shot("show-prefs-closed", road.program.wait_for("the renamed Channel in the header", lambda: (
        lambda image: image if header(image) != before else None)(road.screen.grab())))

    road.step("Setup > Qwendolrake Prefs > Flip Pairs: a pair typed, every page shot, OK")
    window = submenu(setup_qw_prefs, 1, "Qwendolrake Preferences")
    # Pair 8: its left word's box at 3600, 2400 and its right word's at 5250, 2400 twips.
    road.screen.click(window.x + twips(3600 + 600), window.y + twips(2400 + 157))
    road.screen.type("Stage_Left")
    road.screen.click(window.x + twips(5250 + 600), window.y + twips(2400 + 157))
    road.screen.type("Stage_Right")
    road.shot("qw-prefs-flip-pairs")
    for tab_x, name in ((450, "qw-prefs-dangerous"), (44, "qw-prefs-general")):
        page_shot(window, (45, 495), tab_x, name)
    road.screen.key("Return")
    road.program.wait_gone(window)

    road.step("the show saved, a quit and a new start: the pair is shown again")
    show = os.path.join(road.home, road.program.main().name[len(MAIN_CAPTION):])
    saved_before = os.path.getmtime(show)
    road.screen.key("ctrl+s")
    road.program.wait_for("the renamed category saved with the show", lambda: os.path.getmtime(show) != saved_before)
    if b"\nFnotes\r\n" not in open(show, "rb").read():
        raise Failure("the footnote phrase typed around the Escape, Fnotes, is not in the show saved")
    road.quit()
    prefs = next((os.path.join(folder, name) for folder, _, names in os.walk(road.home) for name in names
                  if name == "QW3 Prefs"), None)
    if prefs is None or b"Stage Left\xfeStage Right" not in open(prefs, "rb").read():
        raise Failure(f"the pair is not in the preferences file {prefs}")
    road.program = Program(road.screen, road.args.program, road.home, road.userhome,
                           os.path.join(road.work, "program.log"))
    main = road.program.wait_for("the main window or a notice", lambda: next(
        (w for w in road.program.windows() if w.name == MSGBOX_TITLE or w.name.startswith(MAIN_CAPTION)), None), 60)
    if main.name == MSGBOX_TITLE:
        road.shot("restart-notice")
        road.screen.key("Return")
        road.program.wait_gone(main)
    road.program.main(60)
    window = submenu(setup_qw_prefs, 1, "Qwendolrake Preferences")

    def inked(image):
        x, y = window.x + twips(3600 + 600), window.y + twips(2400 + 157)
        return image if sum(dark(image.lum(xx, y)) for xx in range(x - 35, x + 35)) >= 3 else None
    road.shot("qw-prefs-flip-pairs-again", road.program.wait_for("the pair shown again", lambda: inked(
        road.screen.grab())))
    road.screen.key("Return")
    road.program.wait_gone(window)
