// tests/worksheet/real_path_test.cpp: the main window as the toolkit drives
// it: its menus by mouse and keys, and the file dialog answered by keys.
#include <gtest/gtest.h>

#include <string>

#include "files/save_show.h"
#include "phrases/ChooseNameWnd.h"
#include "platform/runtime/files.h"
#include "platform/windows/key_codes.h"
#include "state/code_numbers.h"
#include "state/file_state.h"
#include "state/phrase_tables.h"
#include "state/phrases_state.h"
#include "state/show_state.h"
#include "state/show_tables.h"
#include "state/worksheet_state.h"
#include "support/real_user.h"
#include "support/show_builder.h"
#include "worksheet/DisplayWnd.h"
#include "worksheet/editing/DupeWnd.h"

namespace real_path_test {

namespace {

class MainWindowRealPath : public real::RealPath {
protected:
    void SetUp() override {
        RealPath::SetUp();
        pf::MkDir(Folder() + "Settings");
    }
    void TearDown() override {
        ReleaseWindow<DupeWnd>();
        ReleaseWindow<ChooseNameWnd>();
        ReleaseWindow<DisplayWnd>();
        RealPath::TearDown();
    }
};

}  // namespace

// File > Open... chosen on the menu bar, the show's name typed into the
// file dialog: the caption names the show opened.
TEST_F(MainWindowRealPath, FileOpenByMouseAndKeysNamesTheShowInTheCaption) {
    gTN = 1;
    ItemTable(0, 1) = 120;
    ASSERT_TRUE(File4::FNSaveVer3File("Lear.qw3", Folder(), -1));
    gTN = 0;
    DocDirty(DocShow) = 0;
    DocFolders(DocShow) = Folder();
    DisplayWnd& w = TheDisplayWnd();
    w.Show();
    ASSERT_EQ(w.Caption(), "Qwendolrake 3: Untitled.qw3");
    real::WhenModalOpens([] {
        real::Type("Lear.qw3");
        real::Key(pf::vbKeyReturn);
    });
    ASSERT_TRUE(real::ClickMenuBarTitle(w, "File"));
    real::Key(pf::vbKeyDown);
    real::Key(pf::vbKeyDown);
    real::Key(pf::vbKeyReturn);
    EXPECT_EQ(w.Caption(), "Qwendolrake 3: Lear.qw3");
    EXPECT_EQ(gTN, 1);
}

// Esc in the Clone window asks for the list of names; the window stays.
TEST_F(MainWindowRealPath, EscInTheCloneWindowOpensTheNameChooser) {
    AddName(PositionList, "Pipe");
    AddName(PositionList, "Boom");
    gIT = ViewPosition;
    TheDisplayWnd().Show();
    DupeWnd::Open();
    DupeWnd& w = TheDupeWnd();
    w.DupeWhereBox.SetFocus();
    real::Key(pf::vbKeyEscape);
    EXPECT_TRUE(w.Visible());
    EXPECT_EQ(ChooseRequester, RequesterClone);
    ChooseNameWnd* chooser = ExistingWindow<ChooseNameWnd>();
    ASSERT_NE(chooser, nullptr);
    EXPECT_TRUE(chooser->Visible());
}

}  // namespace real_path_test
