"""A View chosen by part of a name: the Pos button's chooser given "FO", the
question whether to list the units CONTAINING it answered Yes; the Layout tab
and back relists the view without asking again."""
from driver import *  # noqa: F401,F403 the road's helpers, names and file readers


def journey(road):
    main = road.begin()
    cx, cy = road.client_origin(main)
    all_rows = road.program.wait_for("the show's units listed", settled(road, main, None))

    road.step("the Pos button, \"FO\" typed in the chooser: asked once whether to look for units CONTAINING it; "
              "Yes lists FOH's units")
    before = {w.id for w in road.program.windows()}
    # ViewBtn11, "Pos", at 1890, 30 twips, 640 x 280.
    road.screen.click(main.x + twips(1890 + 320), cy + twips(30 + 140))
    chooser = road.program.wait_for("the name chooser", lambda: next(
        (w for w in road.program.windows() if w.id not in before and w.width > 200), None))
    road.shot("containing-chooser")
    # ChooseFromBox at 60, 705 twips: the text typed there, OK the default button.
    road.screen.click(chooser.x + twips(60 + 1700), chooser.y + twips(705 + 157))
    road.screen.type("FO")
    road.screen.key("Return")
    question = road.window(re.escape(MSGBOX_TITLE))
    road.shot("containing-question")
    road.key_to(question, "alt+y")
    road.program.wait_gone(question)
    road.menus_enabled()

    containing = road.program.wait_for("the units containing FO listed", settled(road, main, all_rows))
    road.shot("containing-view")

    road.step("the Layout tab and back: the view listed again, nothing asked")
    road.screen.click(cx + LAYOUT_TAB_X, cy + TABS_Y)
    road.program.wait_for("the Paperwork menu on the menu bar", road.titles_shown(main, len(PAGE_MENU_TITLES)))
    road.screen.click(cx + WORKSHEET_TAB_X, cy + TABS_Y)
    road.program.wait_for("the worksheet's menu bar", road.titles_shown(main, len(MENU_TITLES)))
    road.menus_enabled()
    road.program.wait_for("the same units listed again", lambda: road.worksheet_rows(main) == containing)
    if road.program.named(re.escape(MSGBOX_TITLE)):
        road.shot("containing-asked-again")
        raise Failure("back from the Layout tab, the view asked again whether to look for units CONTAINING FO")
    road.shot("containing-view-again")
