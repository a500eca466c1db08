"""File > Save Layout while the layouts come from no file: the dialog
"Save Layout File" comes, Escape closes it; File > Save Layout again brings
the dialog again (Untitled Layout.qwl is not written behind the user's back),
Escape; no box after either. The quit still asks to save the layouts."""
from driver import *  # noqa: F401,F403 the road's helpers, names and file readers
from show_story import FILE_SAVE_LAYOUT


def journey(road):
    road.begin()
    untitled = os.path.join(road.home, "Layouts", "Untitled Layout.qwl")
    for turn in ("first", "second"):
        road.step(f"File > Save Layout, the {turn} time: the dialog asks for a name; Escape")
        road.choose(0, FILE_SAVE_LAYOUT)
        dialog = road.window("Save Layout File")
        road.program.wait_for(f"{dialog} with the keyboard", lambda: road.screen.active() == dialog.name)
        road.shot(f"save-layout-{turn}")
        road.key_to(dialog, "Escape")
        road.program.wait_gone(dialog)
        road.no_box_after(f"the {turn} Save Layout cancelled")
        if os.path.exists(untitled):
            raise Failure(f"{untitled} was written after a cancelled Save Layout")
    road.quit(layouts_changed=True)
