// tests/worksheet/real_path_test.cpp: the main window as the toolkit drives
// it: its menus by mouse and keys, and the file dialog answered by keys.
#include <gtest/gtest.h>

#include <string>

#include "files/save_show.h"
#include "platform/runtime/files.h"
#include "platform/windows/key_codes.h"
#include "state/file_state.h"
#include "state/show_state.h"
#include "state/show_tables.h"
#include "support/real_user.h"
#include "worksheet/DisplayWnd.h"

namespace {

class MainWindowRealPath : public real::RealPath {
protected:
    void SetUp() override {
        RealPath::SetUp();
        pf::MkDir(Folder() + "Settings");
    }
    void TearDown() override {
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
