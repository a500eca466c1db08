// tests/interchange/export_window_test.cpp: the Export Field Order window as
// File > Export > Data... opens it: its list, the drag of a field with the
// list scrolling, the include column, the limit field, OK and Cancel.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/wiring.h"
#include "core/one_window.h"
#include "files/open_save.h"
#include "interchange/export/ExportWnd.h"
#include "interchange/export/export_fields.h"
#include "platform/runtime/files.h"
#include "platform/scripting/script.h"
#include "platform/scripting/user_actions.h"
#include "platform/windows/dialogs.h"
#include "platform/windows/msgbox.h"
#include "print/PrintingLimitsWnd.h"
#include "state/code_numbers.h"
#include "state/file_state.h"
#include "state/interchange_state.h"
#include "state/show_state.h"
#include "support/main_window.h"
#include "support/show_builder.h"
#include "worksheet/DisplayWnd.h"

namespace export_window_test {

namespace {

using Codes = std::vector<int>;

// Two places across a row: a press at the first takes hold of the field for a drag, a click at the
// second flips its include flag.
constexpr int FieldNameX = 1500, IncludeX = 3200;

// The middle of the row showing position p with the list scrolled to first.
int RowY(const ExportWnd& w, int p) { return 350 + (p - w.ExportScroll.Value()) * Export::ExportRowPitch(); }

// The order is read from the global map, not from the window, so it can be compared both while the
// window is open and after it has closed.
Codes Order() {
    Codes codes;
    for (int n = 1; n <= ExportFieldCount; ++n) codes.push_back(ExportMap(n, MapCategory));
    return codes;
}

// The window is driven as a user would drive it: Open queues the actions and then chooses the menu
// item, the window opens modally, and the actions run inside it. Answers for dialogs and boxes
// must be queued before the click that brings them up. Checks after Open see the state that the
// closed window left behind.
class ExportWindow : public MainWindowShown {
protected:
    ExportWindow() : MainWindowShown(StartUp::Program) {}
    void SetUp() override {
        MainWindowShown::SetUp();
        Init::ConnectExports();
    }
    void TearDown() override {
        // The hook and the windows outlive a single test, so they are cleared here, before the
        // main window they were opened from is taken down by the base class.
        File4::Roads().saveAutoAction = nullptr;
        ReleaseWindow<PrintingLimitsWnd>();
        ReleaseWindow<ExportWnd>();
        MainWindowShown::TearDown();
    }
    // File > Export > Data...: the actions run in the modal window and close it.
    static void Open(const std::function<void(ExportWnd&)>& actions) {
        // Queued before the menu is chosen, because ChooseMenu does not return until the modal
        // window is done. For the same reason the actions may hold references to a test's locals.
        pf::script::QueueModal([&](pf::Form& f) {
            auto& w = static_cast<ExportWnd&>(f);
            // The window is painted once before any action, as it would be before a user could
            // click in it.
            pf::user::Paint(w);
            actions(w);
        });
        pf::user::ChooseMenu(TheDisplayWnd().DataItem);
    }
    static std::vector<std::string> Prompts() {
        std::vector<std::string> prompts;
        for (const auto& m : pf::script::Messages()) prompts.push_back(m.prompt);
        return prompts;
    }
};

}  // namespace

TEST_F(ExportWindow, TheLastFieldDraggedAboveTheListScrollsUpAndLandsOnRowOne) {
    Codes factory;
    // The list offers each category up to the last exportable one in the order of the codes,
    // except the unit order.
    for (int c = 0; c <= LastExportCategory; ++c)
        if (c != UnitOrderCategory) factory.push_back(c);
    Open([&](ExportWnd& w) {
        EXPECT_EQ(w.Caption(), "Export Field Order & Options");
        EXPECT_EQ(w.ScaleWidth(), 6885);
        EXPECT_EQ(w.ScaleHeight(), 5655);
        EXPECT_EQ(Order(), factory);
        // There are 26 fields, so a maximum of 22 means that five rows show at a time: 22 to 26 on
        // the last page.
        EXPECT_EQ(w.ExportScroll.Max(), 22);
        EXPECT_TRUE(w.TabSepBtn[0].Value());
        pf::user::DragThumb(w.ExportScroll, 22);
        pf::user::MouseDown(w, pf::vbLeftButton, 0, FieldNameX, RowY(w, 26));
        // The first row's middle is at 350, so 100 lies above the list. Holding the field there
        // starts the timer that scrolls.
        pf::user::MouseMove(w, pf::vbLeftButton, 0, FieldNameX, 100);
        ASSERT_TRUE(w.DragScrollTimer.Enabled());
        // Getting from 22 to 1 takes 21 rows. The ticks beyond that show that scrolling stops at
        // the first row.
        for (int tick = 0; tick < 30; ++tick) w.DragScrollTimer.Tick();
        EXPECT_EQ(w.ExportScroll.Value(), 1);
        // The pointer goes back onto a row before the button is released, as a drop outside the
        // rows moves nothing.
        pf::user::MouseMove(w, pf::vbLeftButton, 0, FieldNameX, RowY(w, 1));
        pf::user::MouseUp(w, pf::vbLeftButton, 0, FieldNameX, RowY(w, 1));
        EXPECT_FALSE(w.DragScrollTimer.Enabled());
        pf::user::Click(w.ExportCancelBtn);
    });
    // The dragged field comes first and the others each move down by one. The new order holds
    // although the window was closed with Cancel.
    Codes moved{UnitSequenceCategory};
    moved.insert(moved.end(), factory.begin(), factory.end() - 1);
    EXPECT_EQ(Order(), moved);
    EXPECT_EQ(CurrentDoc, DocShow);
}

TEST_F(ExportWindow, TheFirstFieldHeldBelowTheListScrollsToTheLastPageAndLandsLast) {
    Codes moved;
    Open([&](ExportWnd& w) {
        // The starting order is read from the open window's list, while moved lives outside so
        // that the result can be checked after closing.
        const Codes factory = Order();
        moved.assign(factory.begin() + 1, factory.end());
        moved.push_back(factory.front());
        pf::user::MouseDown(w, pf::vbLeftButton, 0, FieldNameX, RowY(w, 1));
        pf::user::MouseMove(w, pf::vbLeftButton, 0, FieldNameX, 1800);
        ASSERT_TRUE(w.DragScrollTimer.Enabled());
        for (int tick = 0; tick < 30; ++tick) w.DragScrollTimer.Tick();
        EXPECT_EQ(w.ExportScroll.Value(), w.ExportScroll.Max());
        // RowY uses the scroll position of the moment, so it has to be called after the ticks.
        // Position 26 is now on the visible page; before the scrolling its y would have been far
        // below the list.
        pf::user::MouseMove(w, pf::vbLeftButton, 0, FieldNameX, RowY(w, 26));
        pf::user::MouseUp(w, pf::vbLeftButton, 0, FieldNameX, RowY(w, 26));
        pf::user::Click(w.ExportCancelBtn);
    });
    EXPECT_EQ(Order(), moved);
}

TEST_F(ExportWindow, ADropOnItsOwnRowOrOffTheRowsMovesNothing) {
    Open([](ExportWnd& w) {
        const Codes before = Order();
        // The first y is the field's own row, the second lies below the rows. No timer tick is
        // sent, so the list stays where it is and row 3 can be pressed again in the second round.
        for (int y : {RowY(w, 3), 2000}) {
            pf::user::MouseDown(w, pf::vbLeftButton, 0, FieldNameX, RowY(w, 3));
            pf::user::MouseMove(w, pf::vbLeftButton, 0, FieldNameX + 30, y);
            pf::user::MouseUp(w, pf::vbLeftButton, 0, FieldNameX + 30, y);
            EXPECT_EQ(Order(), before) << y;
        }
        pf::user::Click(w.ExportCancelBtn);
    });
}

TEST_F(ExportWindow, CancelKeepsTheIncludeFlagsButNotTheOptions) {
    // Shortening the list to four leaves the factory codes at positions 1 and 4; those in between
    // are replaced by codes that are not exportable.
    ExportFieldCount = 4;
    for (int n = 1; n <= 4; ++n) ExportMap(n, MapUse) = -1;
    ExportMap(2, MapCategory) = 30;
    ExportMap(3, MapCategory) = NoCategory;
    // Unit is the one field switched off. When the two bad codes go it moves from position 4 to 2,
    // and its flag has to move with it.
    ExportMap(4, MapUse) = 0;
    Open([](ExportWnd& w) {
        // Codes of no category left the list as it opened; the scroll bar
        // keeps its maximum at its minimum.
        EXPECT_EQ(Order(), (Codes{MarkCategory, UnitCategory}));
        EXPECT_EQ(w.ExportScroll.Max(), 1);
        // The click turns -1 into 0 without a sound. The click on row 3 below hits no field, as
        // two are left, and gives a beep.
        pf::user::ClickAt(w, pf::vbLeftButton, 0, IncludeX, RowY(w, 1));
        EXPECT_EQ(ExportMap(1, MapUse), 0);
        EXPECT_TRUE(pf::script::Sounds().empty());
        pf::user::ClickAt(w, pf::vbLeftButton, 0, IncludeX, RowY(w, 3));
        EXPECT_EQ(pf::script::Sounds(), std::vector<std::string>{"beep"});
        pf::user::Click(w.StripChanBtn);
        pf::user::Click(w.ExportCancelBtn);
    });
    EXPECT_EQ(ExportFieldCount, 2);
    EXPECT_EQ(ExportMap(1, MapUse), 0);
    EXPECT_EQ(ExportMap(2, MapUse), 0);
    // The strip option was ticked before Cancel and is not taken over, unlike the include flag,
    // which is written to the map at the click.
    EXPECT_EQ(ExportOptionBits, 0);
}

TEST_F(ExportWindow, OkWritesTheChosenKindWithTheOptionsTicked) {
    ListRow(AddTypedItem({{ChannelCategory, "5"}, {PositionCategory, "FOH, left"}}));
    ExportFieldCount = 2;
    ExportMap(1, MapCategory) = ChannelCategory;
    ExportMap(2, MapCategory) = PositionCategory;
    const std::string path = Folder() + "out.cma";
    Open([&](ExportWnd& w) {
        pf::user::Click(w.TabSepBtn[1]);
        pf::user::Click(w.ExportLabelsBtn);
        pf::user::Click(w.StripChanBtn);
        // Both answers are queued ahead of OK, which first asks for the file and, once it is
        // written, about the automated action.
        pf::script::QueueDialogAnswer(pf::DialogAnswer::File(path));
        pf::script::QueueMsgBoxAnswer(pf::vbNo);  // not automated
        pf::user::Click(w.ExportOKBtn);
    });
    // No label record, the channel without its parentheses, and quotes around the position because
    // it contains the separator: each part goes back to one of the three clicks.
    EXPECT_EQ(pf::ReadAll(path), "5,\"FOH, left\"\r\n");
    ASSERT_EQ(pf::script::Dialogs().size(), 1u);
    const auto& asked = pf::script::Dialogs()[0].settings;
    EXPECT_EQ(asked.dialogTitle, "Export File");
    EXPECT_EQ(asked.fileName, "");
    EXPECT_EQ(asked.flags, 2054);
    EXPECT_EQ(ExportNoLabels, -1);
    EXPECT_EQ(ExportOptionBits, ExportStripParentheses);
    // The export makes another document current for a while; afterwards the show must be current
    // again.
    EXPECT_EQ(CurrentDoc, DocShow);
    // The new show has no file yet ("Untitled.qw3"): File > Save still asks for one.
    EXPECT_EQ(DocNames(DocShow), "Untitled.qw3");
    EXPECT_EQ(SaveFileName, "");
}

TEST_F(ExportWindow, OnlySelectedRowsWithNoWholeRowSelectedWritesNothing) {
    ListRow(AddTypedItem({{ChannelCategory, "5"}}));
    // One selected cell is not a selected row, so the export has nothing to write.
    gSel(0) = ChannelBit;
    Open([](ExportWnd& w) {
        pf::user::Click(w.ExportWkshtBtn);
        pf::user::Click(w.ConvtWattsBtn);
        pf::script::QueueMsgBoxAnswer(pf::vbOK);
        pf::user::Click(w.ExportOKBtn);
    });
    EXPECT_EQ(Prompts(), std::vector<std::string>{"Sorry!\r\nThere aren't any rows\r\nselected on the worksheet!"});
    // The rows are checked before the file is asked for, so the user isn't made to choose a name
    // in vain.
    EXPECT_TRUE(pf::script::Dialogs().empty());
    // The selection choice falls back to 0, while the watts option ticked in the same window is
    // kept, although nothing was exported.
    EXPECT_EQ(ExportSelectedOnly, 0);
    EXPECT_EQ(ExportOptionBits, ExportPlainWatts);
    EXPECT_EQ(CurrentDoc, DocShow);
}

TEST_F(ExportWindow, ALimitWhoseWindowIsCancelledLeavesNone) {
    Open([](ExportWnd& w) {
        pf::script::QueuePopupChoice("LimitsPopItem", 3);
        // This second modal is queued from within the first one's actions, because the limits
        // window opens on top of the export window during the click that follows.
        pf::script::QueueModal([](pf::Form& f) { pf::user::Click(static_cast<PrintingLimitsWnd&>(f).LmtCancelBtn); });
        pf::user::ClickAt(w, pf::vbLeftButton, 0, Export::LimitFieldLeft + 500, Export::LimitFieldTop + 100);
        // The popup choice alone must not set a limit: with the limits window cancelled the number
        // is back at 0, which is no limit.
        EXPECT_EQ(CurrentLimit, 0);
        pf::user::Click(w.ExportCancelBtn);
    });
    EXPECT_EQ(pf::script::PopupMenus(), std::vector<std::string>{"LimitsPop"});
    EXPECT_EQ(pf::script::ModalWindows(), (std::vector<std::string>{"ExportWnd", "PrintingLimitsWnd"}));
}

TEST_F(ExportWindow, AWholeRowSelectedLetsTheDialogAskAndItsCancelWritesNothing) {
    ListRows({AddTypedItem({{ChannelCategory, "5"}}), AddTypedItem({{ChannelCategory, "6"}})});
    // One whole row of two is enough to pass the check, so the dialog comes up and no box is
    // shown.
    gSel(1) = WholeRowMask;
    Open([](ExportWnd& w) {
        pf::user::Click(w.ExportWkshtBtn);
        pf::script::QueueDialogAnswer(pf::DialogAnswer::Cancel());
        pf::user::Click(w.ExportOKBtn);
    });
    EXPECT_EQ(pf::script::Dialogs().size(), 1u);
    EXPECT_TRUE(pf::script::Messages().empty());
    // Cancelling the dialog undoes the choice of selected rows as well, and leaves no file name
    // behind that a later save could use.
    EXPECT_EQ(ExportSelectedOnly, 0);
    EXPECT_EQ(CurrentDoc, DocShow);
    EXPECT_EQ(SaveFileName, "");
}

// A show with a file: after an export File > Save writes that file again.
TEST_F(ExportWindow, AfterAnExportTheShowsOwnFileIsTheNextSaves) {
    ListRow(AddTypedItem({{ChannelCategory, "5"}}));
    ExportFieldCount = 1;
    ExportMap(1, MapCategory) = ChannelCategory;
    // The show gets a name and a folder of its own, unlike the untitled show above, so there is
    // something to go back to.
    DocNames(DocShow) = "Tour.qw3";
    DocFolders(DocShow) = Folder();
    const std::string path = Folder() + "out.cma";
    Open([&path](ExportWnd& w) {
        pf::user::Click(w.TabSepBtn[1]);
        pf::script::QueueDialogAnswer(pf::DialogAnswer::File(path));
        pf::script::QueueMsgBoxAnswer(pf::vbNo);  // not automated
        pf::user::Click(w.ExportOKBtn);
    });
    EXPECT_TRUE(pf::PathExists(path));
    // The export went to out.cma, but the save globals must name the show's file again; otherwise
    // the next save would aim at the exported one.
    EXPECT_EQ(SaveFileName, "Tour.qw3");
    EXPECT_EQ(SaveFileFolder, Folder());
}

}  // namespace export_window_test
