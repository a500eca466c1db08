// tests/support/real_user.h: the user on the window system's own road. The
// mouse goes to the window and the toolkit hands it to the widget under the
// point (a text box's viewport, a menu bar item); keys go to the widget that
// holds the toolkit's focus, with shortcuts tried first; message boxes and
// dialogs are the toolkit's own, opened for real and answered by keys sent
// to them. pf::user (platform/scripting/user_actions.h) is the scripted user, who
// reaches a control's widget directly.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "support/ShowTables.h"

namespace pf {
class Control;
class Form;
}  // namespace pf

namespace real {

// Mouse on a shown window's inside, twips of its scale; the press, move or
// release goes through the window to whatever lies under the point.
void ClickAt(pf::Form& form, double x, double y);
// A click as soon after the last one as a double click's second.
void ClickAgainAt(pf::Form& form, double x, double y);
void MoveTo(pf::Form& form, double x, double y);
// The mouse wheel turned notches (up when above 0) over the window's inside
// at x, y twips, through the window to the widget under the point.
void Wheel(pf::Form& form, double x, double y, int notches);
// At a point of a control, twips from its top-left corner (its middle when
// not given).
void ClickOn(pf::Control& control, int button = 1);
void MoveOver(pf::Control& control, double x = -1, double y = -1);
// A text dragged from elsewhere and dropped on the middle of a control, as
// the window system hands a drop to the widget under the mouse.
void DropOn(pf::Control& control, std::string_view text1252);

// Key strokes to the open menu, else to the widget that has the toolkit's
// focus (in the active window or dialog); a test fails when none has it.
void Key(int keyCode, int shift = 0);
void Type(std::string_view text1252);
// The program's name of the control holding the toolkit's focus ("" when
// the focus is on no control, as on a window's inside or in a dialog).
std::string FocusedControlName();

// Runs the user once a modal window opens above the one active now (a
// message box, a file or print dialog, a window shown modally); the user
// answers it with Key and Type and the dialog helpers below.
void WhenModalOpens(std::function<void()> user);
// The text of the message box open now, as the program gave it ("" for none).
std::string MessageBoxText();
// Moves the toolkit's focus, as a click would, to the open dialog's field of
// that object name ("filename" in the print dialog, "fileNameEdit" in the file
// dialog, "printers" the print dialog's printer list); false when it has none.
bool FocusDialogField(const std::string& objectName);

// The title of the modal window open now, and the texts of its push buttons
// in their order.
std::string ModalTitle();
// Whether the modal window is wide enough for its title in a bold font with a
// title bar's icon and three buttons (24 pixels each) beside it.
bool ModalWideForItsTitle();
std::vector<std::string> ModalButtons();
// The kinds the open file dialog offers, as it shows them.
std::vector<std::string> FileDialogFilters();

// Whether a check box's or option button's caption fits the room its control
// leaves beside the box, so that none of it is cut off; a box without a
// caption, whether its box lies inside the control.
bool CaptionShownWhole(pf::Control& control);
// The text a button's face shows, and how many dark pixels the middle of
// its face has, as the toolkit paints it.
std::string ButtonTextShown(pf::Control& control);
int ButtonInkShown(pf::Control& control);

// The menu bar's items as the window shows them, in order; a title folded
// into the bar's overflow button is not shown.
std::vector<std::string> MenuBarTitlesShown(pf::Form& form);
// Clicks the bar's item of that caption ("&Edit") where the window shows it;
// false when it is not shown.
bool ClickMenuBarTitle(pf::Form& form, const std::string& caption);
// The bar's title selected now, highlighted or dropped down ("" for none).
std::string SelectedMenuBarTitle(pf::Form& form);
// The items of the pop-up menu now open, in order ("" for none open);
// separators are "-" and a separator's text follows it ("-Label").
std::vector<std::string> OpenMenuItems();
// The item selected in the pop-up menu now open ("" for none).
std::string SelectedMenuItem();

// The window manager sizes a shown window: to an outer size in pixels, as
// when the user drags its frame, or to the whole screen, as its maximize
// button does.
void WindowManagerSizes(pf::Form& form, int widthPixels, int heightPixels);
void WindowManagerMaximizes(pf::Form& form);
// The window manager activates a shown window (a click on it, under a
// manager that activates on a click before the click is delivered).
void WindowManagerActivates(pf::Form& form);
// What a window asks of the window manager for its title bar: the buttons
// "close", "minimize" and "maximize" it asks for, in that order, and
// "taskbar" last when it asks for an entry of its own there.
std::vector<std::string> TitleBarAsked(pf::Form& form);

// The platform's script off for a test: message boxes, dialogs and the
// printer are real. A watchdog fails the test and closes every modal window
// and pop-up left open after the given seconds, so that no test waits.
class RealPath : public ShowTables {
protected:
    void SetUp() override;
    void TearDown() override;
    // Seconds before the watchdog steps in (10 unless set).
    void SetPatience(int seconds);

private:
    struct Watchdog;
    std::shared_ptr<Watchdog> watchdog_;
};

}  // namespace real
