"""The Color Frames window, which draws only while it is the active window,
draws its grid when it opens: the window system activates it after its first
paint."""
from driver import *  # noqa: F401,F403 the road's helpers, names and file readers


def journey(road):
    road.begin()
    road.step("Setup > Color Frames...: the window draws its grid")
    road.choose(3, 1)
    frames = road.window("Color Frames")
    # The grid's box from 120 twips in and its first rows from 1110 twips
    # down: blank while the window was never painted active.
    grid = (frames.x + twips(120), frames.y + twips(1110), twips(3500 - 120), 60)

    def drawn():
        image = road.screen.grab()
        return image if sum(dark(px) for row in region(image, grid) for px in row[::3]) > 20 else None
    road.shot("color-frames-grid", road.program.wait_for("the Color Frames window's grid drawn", drawn))
