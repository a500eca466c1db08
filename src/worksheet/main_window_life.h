// worksheet/main_window_life.h: the main window's start and end: the layout
// file it loads, and the quit road that saves the layouts, the preferences
// and the settings.
#pragma once

namespace Display {

// The layout file named in the settings (slot 5), else "Default Layouts.qwl"
// in the Layouts folder, read into the layout tables; without either the
// built-in layouts stay. A named file that is missing, with no default file
// either, leaves slot 5 empty and changed, so that the quit offers to save.
void LoadLayoutsAtStart();

// The quit road: false (the quit cancelled) while a file is being written,
// when the show is not closed, or on Cancel at the layouts or preferences
// question. Otherwise the layouts, the preferences and the settings are
// written as their preferences say and the buffers are released; a failed
// layouts or preferences write asks whether to quit all the same.
bool FNQuitRoad();

}  // namespace Display
