// tests/support/main_window.h: the main window shown on fresh tables, with
// the start-up a suite needs and its show built before it is shown; released
// at the end.
#pragma once
#include <cstdint>

#include "state/code_numbers.h"
#include "support/ShowTables.h"

// Twips of one pixel of the tests' screen (96 dots an inch).
constexpr int Px = 15;
// The worksheet's line height the suites set: 15 pixels.
constexpr int16_t Th = 225;
// Where a press takes a worksheet row by its marker, left of its cells.
constexpr int RowMarkerX = 5 * Px;
// A row's selection mask bit of its Channel cell.
constexpr int32_t ChannelBit = int32_t{1} << ChannelCategory;

// The main window 9000 twips wide and just high enough for a worksheet body
// of the height given.
void FitMainWindowToBody(int bodyHeight);
// The middle of the worksheet's screen column (1 on) as its sort order shows it.
int WorksheetColumnX(int screenColumn);
// The left button pressed and released at x, y on the main window, the mouse
// moved there first.
void ClickMainWindow(int x, int y);

class MainWindowShown : public ShowTables {
protected:
    // What of the program's start runs before the window is shown.
    enum class StartUp {
        None,            // the tables as reset
        FactoryLayouts,  // the built-in layouts stored
        Program,         // the program's initialisation (layouts, fonts, kinds)
    };
    explicit MainWindowShown(StartUp startUp = StartUp::None) : startUp_(startUp) {}

    void SetUp() override;
    void TearDown() override;
    // The suite's show, built after the start-up and before the window is
    // first shown and painted.
    virtual void BeforeShown() {}

private:
    StartUp startUp_;
};
