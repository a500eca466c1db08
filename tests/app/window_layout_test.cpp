// tests/app/window_layout_test.cpp: every window built so far shows all its
// controls: each visible control lies within the inside of its window (or of
// its frame or picture box), and no check box or option button has its
// caption cut. A new window joins the table with one line.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/AboutWnd.h"
#include "checks/ReportsWnd.h"
#include "checks/TechReportsWnd.h"
#include "core/ProgressWnd.h"
#include "core/frmError.h"
#include "counting/AskFPI.h"
#include "files/LoseThingsWnd.h"
#include "interchange/export/ExportWnd.h"
#include "interchange/import/ImportWnd.h"
#include "interchange/merge/MatchingMethodWnd.h"
#include "interchange/merge/MergeWnd.h"
#include "layouts/LayoutDupeWnd.h"
#include "layouts/LayoutOptionsWnd.h"
#include "layouts/MarginsWnd.h"
#include "layouts/ShowTitleWnd.h"
#include "phrases/ChooseNameWnd.h"
#include "phrases/MaintenanceWnd.h"
#include "platform/windows/controls.h"
#include "platform/windows/form.h"
#include "prefs/FKeyWnd.h"
#include "prefs/SortingWnd.h"
#include "print/CheatSetupWnd.h"
#include "print/Focus2SetupWnd.h"
#include "print/GetNumHkpInfoWnd.h"
#include "print/PageNumWnd.h"
#include "print/PrintChoicesWnd.h"
#include "print/PrintingLimitsWnd.h"
#include "support/ShowTables.h"
#include "support/real_user.h"
#include "support/window_cases.h"
#include "worksheet/DisplayWnd.h"
#include "worksheet/FlagChooseWnd.h"
#include "worksheet/ToolWnd.h"
#include "worksheet/WorkColorWnd.h"
#include "worksheet/WorkColumnsWnd.h"
#include "worksheet/editing/AddingUnitsWnd.h"
#include "worksheet/editing/BalanceWnd.h"
#include "worksheet/editing/ClipboardWnd.h"
#include "worksheet/editing/DupeWnd.h"
#include "worksheet/editing/FreeSpaceWnd.h"
#include "worksheet/editing/IfWnd.h"
#include "worksheet/editing/MarksWnd.h"
#include "worksheet/editing/MoveWnd.h"
#include "worksheet/editing/NotesWnd.h"
#include "worksheet/editing/RenumberWnd.h"

namespace window_layout_test {

namespace {

// Each row pairs a window's name with a function that builds a fresh one. Both WindowLayout tests
// run once per row, and the name serves as the suffix of the test's name and the prefix of its
// failure messages. GoogleTest wants such suffixes unique within a suite and made of letters,
// digits and underscores, so a new row must keep to that.
const WindowCase BuiltWindows[] = {
    {"frmError", MakeWindow<frmError>},
    {"AskFPI", MakeWindow<AskFPI>},
    {"ProgressWnd", MakeWindow<ProgressWnd>},
    {"AboutWnd", MakeWindow<AboutWnd>},
    {"AddingUnitsWnd", MakeWindow<AddingUnitsWnd>},
    {"ChooseNameWnd", MakeWindow<ChooseNameWnd>},
    {"MaintenanceWnd", MakeWindow<MaintenanceWnd>},
    {"DisplayWnd", MakeWindow<DisplayWnd>},
    {"ToolWnd", MakeWindow<ToolWnd>},
    {"PrintChoicesWnd", MakeWindow<PrintChoicesWnd>},
    {"GetNumHkpInfoWnd", MakeWindow<GetNumHkpInfoWnd>},
    {"PageNumWnd", MakeWindow<PageNumWnd>},
    {"CheatSetupWnd", MakeWindow<CheatSetupWnd>},
    {"Focus2SetupWnd", MakeWindow<Focus2SetupWnd>},
    {"PrintingLimitsWnd", MakeWindow<PrintingLimitsWnd>},
    {"ShowTitleWnd", MakeWindow<ShowTitleWnd>},
    {"LayoutOptionsWnd", MakeWindow<LayoutOptionsWnd>},
    {"MarginsWnd", MakeWindow<MarginsWnd>},
    {"LayoutDupeWnd", MakeWindow<LayoutDupeWnd>},
    {"ReportsWnd", MakeWindow<ReportsWnd>},
    {"TechReportsWnd", MakeWindow<TechReportsWnd>},
    {"ClipboardWnd", MakeWindow<ClipboardWnd>},
    {"BalanceWnd", MakeWindow<BalanceWnd>},
    {"DupeWnd", MakeWindow<DupeWnd>},
    {"IfWnd", MakeWindow<IfWnd>},
    {"RenumberWnd", MakeWindow<RenumberWnd>},
    {"MarksWnd", MakeWindow<MarksWnd>},
    {"NotesWnd", MakeWindow<NotesWnd>},
    {"MoveWnd", MakeWindow<MoveWnd>},
    {"FreeSpaceWnd", MakeWindow<FreeSpaceWnd>},
    {"FKeyWnd", MakeWindow<FKeyWnd>},
    {"WorkColumnsWnd", MakeWindow<WorkColumnsWnd>},
    {"SortingWnd", MakeWindow<SortingWnd>},
    {"WorkColorWnd", MakeWindow<WorkColorWnd>},
    {"FlagChooseWnd", MakeWindow<FlagChooseWnd>},
    {"ImportWnd", MakeWindow<ImportWnd>},
    {"ExportWnd", MakeWindow<ExportWnd>},
    {"MatchingMethodWnd", MakeWindow<MatchingMethodWnd>},
    {"MergeWnd", MakeWindow<MergeWnd>},
    {"LoseThingsWnd", MakeWindow<LoseThingsWnd>},
};

// Climbs from the control through its containers and gives up at the first hidden one, so a
// visible option button in a hidden frame counts as not shown. The form's own visibility is not
// asked.
bool Shown(const pf::Control& control) {
    for (const pf::Control* c = &control; c; c = c->Container())
        if (!c->Visible()) return false;
    return true;
}

// Builds the text that failure messages use, for example "Opt(0) at 120,240 1200 x 375". Index 0
// is printed like the other indexes; only a negative one leaves the parentheses out.
std::string Where(const pf::Control& c) {
    std::string name = c.Name();
    if (c.Index() >= 0) name += "(" + std::to_string(c.Index()) + ")";
    return name + " at " + std::to_string(c.Left()) + "," + std::to_string(c.Top()) + " " + std::to_string(c.Width()) +
           " x " + std::to_string(c.Height());
}

// The controls that reach outside the room they are placed in. A line is a
// rule that may run on under the frame: it only has to cross the room.
std::vector<std::string> Outside(const pf::Form& form) {
    std::vector<std::string> found;
    for (const pf::Control* c : form.Controls()) {
        if (!Shown(*c)) continue;
        const pf::Control* box = c->Container();
        // Positions count from the corner of the direct container, so a control in a frame is
        // measured against that frame alone and not against the window. The frame's full Width and
        // Height are used, with nothing taken off for its border. Without a container the room is
        // the form's scale size.
        const int width = box ? box->Width() : form.ScaleWidth();
        const int height = box ? box->Height() : form.ScaleHeight();
        // Both edges are the first position past the control, which is why touching the limit is
        // allowed: Left 120 and Width 1200 give 1320, which fits a room 1320 wide but not one of
        // 1319.
        const int right = c->Left() + c->Width(), bottom = c->Top() + c->Height();
        // A line from Left -60 with Width 5000 passes in a room 4000 wide, because -60 < 4000 and
        // 4940 > 0; another control there would fail on both sides. The vertical comparisons
        // include equality, so a flat line of Height 0 still passes at Top 0 or exactly on the
        // bottom edge.
        const bool inside = c->Kind() == pf::ControlKind::Line
                                ? c->Left() < width && right > 0 && c->Top() <= height && bottom >= 0
                                : c->Left() >= 0 && c->Top() >= 0 && right <= width && bottom <= height;
        if (!inside)
            found.push_back(Where(*c) + " is not within " + std::to_string(width) + " x " + std::to_string(height));
    }
    return found;
}

// ShowTables supplies the fixture and WithParamInterface adds GetParam(), which hands each test
// its row of the table.
class WindowLayout : public ShowTables, public ::testing::WithParamInterface<WindowCase> {};

}  // namespace

TEST_P(WindowLayout, EveryVisibleControlLiesInsideTheWindow) {
    std::unique_ptr<pf::Form> window = GetParam().make();
    // Showing comes before measuring because Outside skips hidden controls and should see the
    // window as it stands once open.
    window->Show();
    // ADD_FAILURE records a failure without leaving the test, so one run names all the misplaced
    // controls of a window.
    for (const std::string& control : Outside(*window)) ADD_FAILURE() << GetParam().name << ": " << control;
    // With no controls the loop above would have nothing to report and the test would pass without
    // checking anything.
    EXPECT_FALSE(window->Controls().empty()) << GetParam().name;
}

// A caption cut by its control's width reads as another word ("Appenc").
TEST_P(WindowLayout, EveryCheckBoxAndOptionButtonShowsItsWholeCaption) {
    std::unique_ptr<pf::Form> window = GetParam().make();
    window->Show();
    for (pf::Control* c : window->Controls()) {
        // Controls of other kinds are passed over. Visibility is not asked here, unlike in
        // Outside, so a hidden check box must have room for its caption too.
        if (c->Kind() != pf::ControlKind::CheckBox && c->Kind() != pf::ControlKind::OptionButton) continue;
        EXPECT_TRUE(real::CaptionShownWhole(*c)) << GetParam().name << ": " << Where(*c) << " \"" << c->Text() << "\"";
    }
}

// The lambda turns the row's name into the test's suffix, so a failing case can be picked by
// window name instead of by its position in the table.
INSTANTIATE_TEST_SUITE_P(Built, WindowLayout, ::testing::ValuesIn(BuiltWindows),
                         [](const auto& row) { return std::string(row.param.name); });

namespace {

// A fixture class of its own keeps the two window lists apart. An instantiation runs all the
// TEST_P bodies of its class, so sharing WindowLayout would demand a lone close button of each
// window in BuiltWindows.
class SmallWindowTitleBar : public ShowTables, public ::testing::WithParamInterface<WindowCase> {};

}  // namespace

// The function-key strip and the Free Space window stand beside the
// worksheet: fixed, closed by their close button only, no task-bar entry.
TEST_P(SmallWindowTitleBar, AsksForTheCloseButtonAlone) {
    std::unique_ptr<pf::Form> window = GetParam().make();
    window->Show();
    // The whole list is compared, so an extra button fails the test just as a missing close button
    // does.
    EXPECT_EQ(real::TitleBarAsked(*window), std::vector<std::string>{"close"});
}

INSTANTIATE_TEST_SUITE_P(Beside, SmallWindowTitleBar,
                         ::testing::Values(WindowCase{"FKeyWnd", MakeWindow<FKeyWnd>},
                                           WindowCase{"FreeSpaceWnd", MakeWindow<FreeSpaceWnd>}),
                         [](const auto& row) { return std::string(row.param.name); });

namespace {

using Windows = ShowTables;

// The bottom or right edge of a named control, twips of the window's inside.
int Bottom(const pf::Form& form, const char* name) {
    // No container offset is added, so the result is a position in the window only for a control
    // placed directly on the form.
    const pf::Control* c = form.FindControl(name);
    // A name that is not found yields 1073741824, far beyond a real window size. The caller's
    // comparison then fails and the test goes on, instead of reading through a null pointer.
    return c ? c->Top() + c->Height() : 1 << 30;
}
int Right(const pf::Form& form, const char* name) {
    const pf::Control* c = form.FindControl(name);
    // The same huge value stands for a missing control here, so the "at most ScaleWidth" checks
    // fail for it.
    return c ? c->Left() + c->Width() : 1 << 30;
}

}  // namespace

TEST_F(Windows, ErrorWindowShowsItsLastRowAndItsHelpButton) {
    frmError window;
    window.Load();
    window.Show();
    EXPECT_GE(window.ScaleWidth(), 7995);
    EXPECT_GE(window.ScaleHeight(), 6255);
    // Both edges of each control are held against the actual inside of the window, not against the
    // minimum sizes above, so a larger window still passes.
    for (const char* name : {"lblErrNum", "lblErrNumTxt", "cmdHelp"}) {
        EXPECT_LE(Bottom(window, name), window.ScaleHeight()) << name;
        EXPECT_LE(Right(window, name), window.ScaleWidth()) << name;
    }
}

TEST_F(Windows, FramesQuestionShowsAllOfItsNoCountButton) {
    AskFPI window;
    window.Show();
    // The edge is pinned exactly, then the inside must be at least as tall: a button ending at
    // 2250 is wholly visible in a height of 2250. Moving or resizing the button means changing
    // both numbers.
    EXPECT_EQ(Bottom(window, "NoCountBtn"), 2250);
    EXPECT_GE(window.ScaleHeight(), 2250);
}

}  // namespace window_layout_test
