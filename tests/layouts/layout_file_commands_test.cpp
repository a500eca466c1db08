// tests/layouts/layout_file_commands_test.cpp: File > Open Layout..., Save
// Layout and Save Layout As... through the main window's menu, closing the
// open layout file (its question and read-only lock), the Printouts window's
// Layout pop-up, and the page-mode caption.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "files/open_save.h"
#include "layouts/builtin/builtin_layouts.h"
#include "layouts/layout_file.h"
#include "layouts/layout_file_commands.h"
#include "platform/runtime/files.h"
#include "platform/scripting/script.h"
#include "platform/scripting/user_actions.h"
#include "platform/windows/msgbox.h"
#include "print/PrintChoicesWnd.h"
#include "print/page_geometry.h"
#include "state/file_state.h"
#include "state/layout_tables.h"
#include "state/prefs_state.h"
#include "state/show_state.h"
#include "state/worksheet_state.h"
#include "support/ShowTables.h"
#include "worksheet/DisplayWnd.h"
#include "worksheet/main_window_life.h"

namespace layout_file_commands_test {

namespace {

class LayoutCommands : public ShowTables {
protected:
    void SetUp() override {
        ShowTables::SetUp();
        pf::MkDir(Folder() + "Layouts");
        // Every font named, so that reading back lists none as missing.
        for (int k = 0; k <= LastKind; ++k)
            for (int s = 0; s <= LastSlot; ++s) PFontStr(k, s) = "Arial";
        // Inch margins: the printer's borders need no adjusting after a read.
        for (int k = 0; k <= LastKind; ++k)
            for (int m = MarginTop; m <= MarginRight; ++m) Margins(k, m) = 100;
        DocNames(DocLayouts).clear();
        DocFolders(DocLayouts).clear();
    }
    void TearDown() override {
        ReleaseWindow<DisplayWnd>();
        ShowTables::TearDown();
    }
    std::string Layouts() const { return Folder() + "Layouts/"; }
    // A layout file in the Layouts folder whose Color Schedule has the title.
    void WriteLayouts(const std::string& name, const std::string& title) {
        const std::string mine = PaperworkTitles(KindColor);
        PaperworkTitles(KindColor) = title;
        ASSERT_EQ(Layout::FNLayoutSave(name, Layouts()), -1);
        PaperworkTitles(KindColor) = mine;
    }
    void Open(const std::string& name, const std::string& folder) {
        DocNames(DocLayouts) = name;
        DocFolders(DocLayouts) = folder;
    }
    const pf::script::ShownMessage& LastMessage() const { return pf::script::Messages().back(); }
};

TEST_F(LayoutCommands, SaveLayoutWithNoneOpenProposesUntitledAndAsksAgainAfterCancel) {
    pf::script::QueueDialogAnswer(pf::DialogAnswer::Cancel());
    pf::user::ChooseMenu(TheDisplayWnd().SaveLayoutItem);
    ASSERT_EQ(pf::script::Dialogs().size(), 1u);
    const pf::CommonDialog& asked = pf::script::Dialogs()[0].settings;
    EXPECT_EQ(asked.dialogTitle, "Save Layout File");
    EXPECT_EQ(asked.fileName, Layouts() + "Untitled Layout.qwl");
    EXPECT_EQ(asked.filter, "Qwendolrake Layout File|*.qwl");
    EXPECT_EQ(DocNames(DocLayouts), "");

    DocDirty(DocLayouts) = -1;
    pf::script::QueueDialogAnswer(pf::DialogAnswer::File(Layouts() + "Untitled Layout.qwl"));
    pf::user::ChooseMenu(TheDisplayWnd().SaveLayoutItem);
    EXPECT_EQ(pf::script::Dialogs().size(), 2u);
    EXPECT_TRUE(pf::PathExists(Layouts() + "Untitled Layout.qwl"));
    EXPECT_EQ(DocNames(DocLayouts), "Untitled Layout.qwl");
    EXPECT_EQ(DocDirty(DocLayouts), 0);
    EXPECT_EQ(SaveInProgress, 0);
}

// Layouts of no file, and Save Layout's write refused: the next Save Layout
// asks again rather than writing the name chosen for the failed write.
TEST_F(LayoutCommands, AFailedSaveLayoutLeavesTheNextOneAsking) {
    WriteLayouts("Locked.qwl", "Before");
    pf::SetReadOnly(Layouts() + "Locked.qwl", true);
    DocDirty(DocLayouts) = -1;
    pf::script::QueueDialogAnswer(pf::DialogAnswer::File(Layouts() + "Locked.qwl"));
    pf::script::QueueMsgBoxAnswer(pf::vbOK);  // the write error
    pf::script::QueueMsgBoxAnswer(pf::vbOK);
    pf::user::ChooseMenu(TheDisplayWnd().SaveLayoutItem);
    ASSERT_EQ(LastMessage().prompt, "Sorry!\r\nLayout file wasn't saved");
    EXPECT_EQ(DocNames(DocLayouts), "");

    pf::script::QueueDialogAnswer(pf::DialogAnswer::Cancel());
    pf::user::ChooseMenu(TheDisplayWnd().SaveLayoutItem);
    EXPECT_EQ(pf::script::Dialogs().size(), 2u);
    EXPECT_EQ(DocDirty(DocLayouts), -1);
    EXPECT_FALSE(pf::PathExists(Layouts() + "Untitled Layout.qwl"));
}

TEST_F(LayoutCommands, SaveLayoutAsWritesTheChosenFileAndOpensIt) {
    pf::script::QueueDialogAnswer(pf::DialogAnswer::File(Folder() + "Mine.qwl"));
    pf::user::ChooseMenu(TheDisplayWnd().SaveLayoutAsItem);
    ASSERT_EQ(pf::script::Dialogs().size(), 1u);
    EXPECT_EQ(pf::script::Dialogs()[0].settings.dialogTitle, "Save File");
    EXPECT_EQ(pf::script::Dialogs()[0].settings.fileName, Layouts() + "*.qwl");
    EXPECT_TRUE(pf::PathExists(Folder() + "Mine.qwl"));
    EXPECT_EQ(DocNames(DocLayouts), "Mine.qwl");
    EXPECT_EQ(DocFolders(DocLayouts), Folder());
}

TEST_F(LayoutCommands, FailedSaveSaysSoAndLeavesTheOldFile) {
    WriteLayouts("Locked.qwl", "Before");
    const std::string before = pf::ReadAll(Layouts() + "Locked.qwl");
    pf::SetReadOnly(Layouts() + "Locked.qwl", true);
    Open("Locked.qwl", Layouts());
    DocDirty(DocLayouts) = -1;
    pf::script::QueueMsgBoxAnswer(pf::vbOK);  // the write error
    pf::script::QueueMsgBoxAnswer(pf::vbOK);
    pf::user::ChooseMenu(TheDisplayWnd().SaveLayoutItem);
    EXPECT_EQ(LastMessage().prompt, "Sorry!\r\nLayout file wasn't saved");
    EXPECT_EQ(LastMessage().style, pf::vbCritical);
    EXPECT_EQ(pf::ReadAll(Layouts() + "Locked.qwl"), before);
    EXPECT_EQ(DocDirty(DocLayouts), -1);
    EXPECT_EQ(SaveInProgress, 0);
}

TEST_F(LayoutCommands, OpenLayoutReadsTheChosenFileAndNamesIt) {
    WriteLayouts("Other.qwl", "Other Colors");
    pf::script::QueueDialogAnswer(pf::DialogAnswer::File(Layouts() + "Other.qwl"));
    pf::script::QueueMsgBoxAnswer(pf::vbOK);
    pf::user::ChooseMenu(TheDisplayWnd().OpenLayoutItem);
    const pf::CommonDialog& asked = pf::script::Dialogs().at(0).settings;
    EXPECT_EQ(asked.dialogTitle, "Open a Layout File");
    EXPECT_EQ(asked.fileName, Layouts() + "*.qwl");
    EXPECT_EQ(PaperworkTitles(KindColor), "Other Colors");
    EXPECT_EQ(DocNames(DocLayouts), "Other.qwl");
    EXPECT_EQ(DocFolders(DocLayouts), Layouts());
    EXPECT_EQ(DocDirty(DocSettings), -1);
    EXPECT_EQ(gProgressType, 0);
    EXPECT_EQ(LastMessage().prompt, "Other.qwl\r\nopened successfully");
}

// A layout file whose 25 pictures are all gone: the first is named, then one
// box counts the rest and names ten of them, and the command's closing word
// comes last.
TEST_F(LayoutCommands, OpenLayoutOfManyMissingPicturesCountsTheRestBeforeItsClosingWord) {
    std::vector<std::string> pictures;
    for (int k = 0; k <= LastKind + 1; ++k) pictures.push_back(Folder() + "picture" + std::to_string(k) + ".bmp");
    HeaderGraphic = pictures.back();
    for (int k = 0; k <= LastKind; ++k) BodyGraphics(k) = pictures[std::size_t(k)];
    for (const std::string& picture : pictures) pf::SafeWrite(picture, "BM");
    ASSERT_EQ(Layout::FNLayoutSave("Pictures.qwl", Layouts()), -1);
    for (const std::string& picture : pictures) pf::Kill(picture);
    pf::script::QueueDialogAnswer(pf::DialogAnswer::File(Layouts() + "Pictures.qwl"));
    for (int k = 0; k < 3; ++k) pf::script::QueueMsgBoxAnswer(pf::vbOK);
    pf::user::ChooseMenu(TheDisplayWnd().OpenLayoutItem);

    const auto& shown = pf::script::Messages();
    ASSERT_EQ(shown.size(), 3u);
    auto box = [](const std::string& picture) {
        return "Oops!\r\nCannot find graphic file\r\n\"" + picture + "\"\r\nneeded for this layout";
    };
    const auto first = std::find_if(pictures.begin(), pictures.end(),
                                    [&](const std::string& picture) { return shown[0].prompt == box(picture); });
    ASSERT_NE(first, pictures.end()) << shown[0].prompt;
    const std::string head = shown[0].prompt +
                             "\r\n\r\nThis message came 24 more times and was not shown again.\r\nThe others read:";
    ASSERT_EQ(shown[1].prompt.rfind(head, 0), 0u) << shown[1].prompt;
    std::vector<std::string> named;
    std::size_t at = head.size();
    while (at < shown[1].prompt.size()) {
        const std::size_t end = std::min(shown[1].prompt.find("\r\n", at + 2), shown[1].prompt.size());
        named.push_back(shown[1].prompt.substr(at + 2, end - at - 2));
        at = end;
    }
    ASSERT_EQ(named.size(), 11u);
    EXPECT_EQ(named.back(), "and 14 more.");
    for (std::size_t k = 0; k + 1 < named.size(); ++k) {
        EXPECT_NE(std::find_if(pictures.begin(), pictures.end(),
                               [&](const std::string& picture) { return named[k] == '"' + picture + '"'; }),
                  pictures.end())
            << named[k];
        EXPECT_NE(named[k], '"' + *first + '"');
        EXPECT_EQ(std::count(named.begin(), named.end(), named[k]), 1);
    }
    EXPECT_EQ(shown[2].prompt, "Pictures.qwl\r\nopened successfully");
    EXPECT_EQ(HeaderGraphic, "");
}

// A start without a layout file keeps the built-in layouts, some of whose
// margins are 0: they are fitted to the printer there and then, without a
// word, so that a layout file written from them opens with no margins notice.
TEST_F(LayoutCommands, BuiltinLayoutsAreFittedAtAStartWithoutAFileAndWrittenFitted) {
    Builtin::StoreFactoryLayouts();
    for (int k = 0; k <= LastKind; ++k)
        for (int s = 0; s <= LastSlot; ++s) PFontStr(k, s) = "Arial";
    ASSERT_EQ(Margins(KindFocus, MarginTop), 0);
    File4::Roads().readLayouts = Layout::FNLayoutGet;
    Display::LoadLayoutsAtStart();
    File4::Roads().readLayouts = nullptr;
    EXPECT_TRUE(pf::script::Messages().empty());
    EXPECT_EQ(DocDirty(DocLayouts), 0);
    const Print::SideMinimums least = Print::PrinterMinimums();
    ASSERT_GT(least.top, 0);
    for (int kind = 0; kind <= KindFootnotes; ++kind) {
        EXPECT_GE(Margins(kind, MarginTop), least.top) << kind;
        EXPECT_GE(Margins(kind, MarginLeft), least.left) << kind;
        EXPECT_GE(Margins(kind, MarginBottom), least.bottom) << kind;
        EXPECT_GE(Margins(kind, MarginRight), least.right) << kind;
    }

    ASSERT_EQ(Layout::FNLayoutSave("Written.qwl", Layouts()), -1);
    pf::script::QueueDialogAnswer(pf::DialogAnswer::File(Layouts() + "Written.qwl"));
    pf::script::QueueMsgBoxAnswer(pf::vbOK);
    pf::script::QueueMsgBoxAnswer(pf::vbOK);
    pf::user::ChooseMenu(TheDisplayWnd().OpenLayoutItem);
    ASSERT_EQ(pf::script::Messages().size(), 1u);
    EXPECT_EQ(LastMessage().prompt, "Written.qwl\r\nopened successfully");
}

TEST_F(LayoutCommands, CancelledOpenAfterSavingKeepsTheSavedFileOpen) {
    WriteLayouts("Current.qwl", "Current");
    Open("Current.qwl", Layouts());
    PaperworkTitles(KindColor) = "Edited";
    DocDirty(DocLayouts) = -1;
    pf::script::QueueMsgBoxAnswer(pf::vbYes);
    pf::script::QueueDialogAnswer(pf::DialogAnswer::Cancel());
    pf::user::ChooseMenu(TheDisplayWnd().OpenLayoutItem);
    EXPECT_EQ(DocNames(DocLayouts), "Current.qwl");
    EXPECT_EQ(PaperworkTitles(KindColor), "Edited");
    EXPECT_EQ(DocDirty(DocLayouts), 0);
    EXPECT_NE(pf::ReadAll(Layouts() + "Current.qwl").find("\r\nEdited\r\n"), std::string::npos);
}

struct CloseCase {
    const char* name;
    int answer;
    int16_t result;
    bool stillLocked;
};
class CloseLayoutFile : public LayoutCommands, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(CloseLayoutFile, LiftsTheLockOnlyWhenTheCloseGoesOn) {
    WriteLayouts("Held.qwl", "Held");
    pf::SetReadOnly(Layouts() + "Held.qwl", true);
    Open("Held.qwl", Layouts());
    DocLocked(DocLayouts) = -1;
    DocDirty(DocLayouts) = -1;
    pf::script::QueueMsgBoxAnswer(GetParam().answer);
    EXPECT_EQ(Layout::FNCloseLayoutFile(), GetParam().result);
    EXPECT_EQ(pf::IsReadOnly(Layouts() + "Held.qwl"), GetParam().stillLocked);
    EXPECT_EQ(DocLocked(DocLayouts), GetParam().stillLocked ? -1 : 0);
    EXPECT_EQ(DocDirty(DocLayouts), GetParam().answer == pf::vbYes ? 0 : -1);
}

INSTANTIATE_TEST_SUITE_P(Answers, CloseLayoutFile,
                         ::testing::Values(CloseCase{"Yes", pf::vbYes, 0, false}, CloseCase{"No", pf::vbNo, 0, false},
                                           CloseCase{"Cancel", pf::vbCancel, -1, true}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(LayoutCommands, CloseThatCannotSaveKeepsTheLayouts) {
    Open("Gone.qwl", Folder() + "NoSuchFolder/");
    DocDirty(DocLayouts) = -1;
    PrefWords(7) = 8;                         // save without asking
    pf::script::QueueMsgBoxAnswer(pf::vbOK);  // the write error
    pf::script::QueueMsgBoxAnswer(pf::vbOK);
    EXPECT_EQ(Layout::FNCloseLayoutFile(), -1);
    EXPECT_EQ(LastMessage().prompt, "Sorry!\r\nLayout file wasn't saved");
    EXPECT_EQ(DocDirty(DocLayouts), -1);
}

TEST_F(LayoutCommands, PrintoutsLayoutPopUpReadsTheChosenFile) {
    WriteLayouts("Tour.qwl", "Tour Colors");
    PrintChoicesWnd& window = ThePrintChoicesWnd();
    window.Load();
    window.LayoutItem[0].SetCaption("Tour.qwl");
    window.LayoutItem[0].SetVisible(true);
    pf::script::QueuePopupChoice("LayoutItem", 0);
    pf::user::ClickAt(window, 1, 0, 1600, 150);  // the Layout field
    EXPECT_EQ(PaperworkTitles(KindColor), "Tour Colors");
    EXPECT_EQ(DocNames(DocLayouts), "Tour.qwl");
    EXPECT_EQ(DocFolders(DocLayouts), Layouts());
    EXPECT_EQ(DocDirty(DocSettings), -1);
    window.Unload();
}

TEST_F(LayoutCommands, ChosenLayoutThatCannotBeReadLeavesTheSettingsUnchanged) {
    pf::SafeWrite(Layouts() + "Broken.qwl", "Not a layout file\r\n");
    Open("Kept.qwl", Layouts());
    DocDirty(DocSettings) = 0;
    pf::script::QueueMsgBoxAnswer(pf::vbOK);  // not a valid layout file
    EXPECT_FALSE(Layout::ReadChosenLayout("Broken.qwl"));
    EXPECT_EQ(DocNames(DocLayouts), "Kept.qwl");
    EXPECT_EQ(DocDirty(DocSettings), 0);
    EXPECT_EQ(gProgressType, 0);
}

TEST_F(LayoutCommands, PageModeCaptionNamesTheLayoutFile) {
    Layout::SetLayoutCaption();
    EXPECT_EQ(TheDisplayWnd().Caption(), "Untitled Layout");
    Open("Default", Layouts());
    Layout::SetLayoutCaption();
    EXPECT_EQ(TheDisplayWnd().Caption(), "Untitled Layout");
    gWorkMode = 1;
    pf::script::QueueDialogAnswer(pf::DialogAnswer::File(Layouts() + "Show.qwl"));
    pf::user::ChooseMenu(TheDisplayWnd().SaveLayoutAsItem);
    EXPECT_EQ(TheDisplayWnd().Caption(), "Show.qwl");
}

}  // namespace

}  // namespace layout_file_commands_test
