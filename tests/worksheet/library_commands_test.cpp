// tests/worksheet/library_commands_test.cpp: File > Save As Library..., the
// "L&ib" button and Edit > Use Library... on the shown main window.
#include <gtest/gtest.h>

#include <string>

#include "files/library_files.h"
#include "model/value_text.h"
#include "platform/runtime/files.h"
#include "platform/scripting/script.h"
#include "platform/scripting/user_actions.h"
#include "platform/windows/dialogs.h"
#include "state/code_numbers.h"
#include "state/settings_state.h"
#include "state/show_state.h"
#include "state/show_tables.h"
#include "state/worksheet_state.h"
#include "support/main_window.h"
#include "support/show_builder.h"
#include "worksheet/DisplayWnd.h"

namespace library_commands_test {

namespace {

class LibraryCommands : public MainWindowShown {
protected:
    LibraryCommands() : MainWindowShown(StartUp::Program) {}
    void BeforeShown() override {
        OptionBits = int16_t(OptionBits & ~ChannelInParentheses);
        ListRow(AddTypedItem({{ChannelCategory, "10"}, {PurposeCategory, "Wash"}}));
        ListRow(AddTypedItem({{ChannelCategory, "11"}, {PurposeCategory, "Spot"}}));
    }
    std::string Path() const { return Folder() + "two.qwb"; }
    static std::string Cell(int item, int category) { return QW1::FNMakeStringStr(item, category); }
};

TEST_F(LibraryCommands, SavedRowsComeBackByTheButtonAndPasteByTheMenu) {
    DisplayWnd& w = TheDisplayWnd();
    gSel(0) = gSel(1) = WholeRowMask;
    pf::script::QueueDialogAnswer(pf::DialogAnswer::File(Path()));
    pf::user::ChooseMenu(w.SaveAsLibraryItem);
    ASSERT_TRUE(pf::PathExists(Path()));
    EXPECT_EQ(DocNames(DocLibrary), "two.qwb");

    // Nothing selected: the button appends the two rows twice.
    gSel(0) = gSel(1) = 0;
    pf::script::QueueDialogAnswer(pf::DialogAnswer::File(Path()));
    pf::script::QueueInputBoxAnswer("2");
    pf::user::Click(w.DisplayLibBtn);
    ASSERT_EQ(gTN, 6);
    EXPECT_EQ(gNF, 5);
    for (int item = 2; item < 6; ++item) {
        EXPECT_EQ(Cell(item, ChannelCategory), item % 2 == 0 ? "10" : "11");
        EXPECT_EQ(Cell(item, PurposeCategory), item % 2 == 0 ? "Wash" : "Spot");
    }
    EXPECT_TRUE(w.DisplayEditBox.HasFocus());
    EXPECT_EQ(pf::script::Dialogs().back().settings.dialogTitle, "Open a Library");

    // One row selected, by its Purpose: the menu pastes the first library row.
    for (int row = 0; row <= gNF; ++row) gSel(row) = 0;
    gSel(1) = int32_t{1} << PurposeCategory;
    pf::script::QueueDialogAnswer(pf::DialogAnswer::File(Path()));
    pf::user::ChooseMenu(w.UseLibraryItem);
    EXPECT_EQ(gTN, 6);
    EXPECT_EQ(Cell(1, PurposeCategory), "Wash");
    EXPECT_EQ(Cell(1, ChannelCategory), "11");
    EXPECT_EQ(pf::script::Messages().size(), 1u);  // the quantity, asked once
}

}  // namespace

}  // namespace library_commands_test
