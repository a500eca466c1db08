// tests/platform/dialogs_test.cpp: the common dialogs, scripted.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "platform/runtime/rt.h"
#include "platform/scripting/script.h"
#include "platform/windows/dialogs.h"
#include "support/ShowTables.h"
#include "support/raised_error.h"

namespace dialogs_test {

using CommonDialogs = ShowTables;

TEST_F(CommonDialogs, OpenRecordsEverySettingAndTakesTheChosenPath) {
    pf::script::QueueDialogAnswer(pf::DialogAnswer::File("/shows/Hamlet.qw3"));
    pf::CommonDialog dlg;
    dlg.cancelError = true;
    dlg.dialogTitle = "Open a File";
    dlg.fileName = "*.qw3";
    dlg.filter = "Shows (*.qw3)|*.qw3|All|*.*";
    dlg.filterIndex = 1;
    dlg.flags = pf::cdlOFNHideReadOnly | pf::cdlOFNPathMustExist | pf::cdlOFNFileMustExist;
    dlg.ShowOpen();
    EXPECT_EQ(dlg.fileName, "/shows/Hamlet.qw3");
    EXPECT_EQ(dlg.fileTitle, "Hamlet.qw3");
    ASSERT_EQ(pf::script::Dialogs().size(), 1u);
    const pf::DialogAsked& asked = pf::script::Dialogs()[0];
    EXPECT_EQ(asked.kind, pf::DialogKind::Open);
    EXPECT_EQ(asked.settings.dialogTitle, "Open a File");
    EXPECT_EQ(asked.settings.fileName, "*.qw3");
    EXPECT_EQ(asked.settings.filter, "Shows (*.qw3)|*.qw3|All|*.*");
    EXPECT_EQ(asked.settings.flags, 6148);
}

TEST_F(CommonDialogs, CancelRaisesError32755WhenCancelErrorIsOn) {
    pf::script::QueueDialogAnswer(pf::DialogAnswer::Cancel());
    pf::script::QueueDialogAnswer(pf::DialogAnswer::Cancel());
    pf::CommonDialog dlg;
    dlg.fileName = "Untitled.qw3";
    dlg.cancelError = true;
    EXPECT_EQ(RaisedError([&] { dlg.ShowSave(); }), pf::ErrCancel);
    dlg.cancelError = false;
    dlg.ShowSave();
    EXPECT_EQ(dlg.fileName, "Untitled.qw3");
}

TEST_F(CommonDialogs, FontDialogGivesBackAFractionalSize) {
    pf::script::QueueDialogAnswer(pf::DialogAnswer::Font("Arial", 9.75, true));
    pf::CommonDialog dlg;
    dlg.fontName = "Courier New";
    dlg.fontSize = 10;
    dlg.min = 1;
    dlg.max = 100;
    dlg.flags = 73729;
    dlg.ShowFont();
    EXPECT_EQ(dlg.fontName, "Arial");
    EXPECT_DOUBLE_EQ(dlg.fontSize, 9.75);
    EXPECT_TRUE(dlg.fontBold);
    EXPECT_EQ(pf::script::Dialogs()[0].settings.fontName, "Courier New");
}

TEST_F(CommonDialogs, ColourDialogStartsAtTheGivenColour) {
    pf::script::QueueDialogAnswer(pf::DialogAnswer::Color(0x0000FF));
    pf::CommonDialog dlg;
    dlg.color = 0x00FF00;
    dlg.flags = pf::cdlCCRGBInit;
    dlg.ShowColor();
    EXPECT_EQ(dlg.color, 0x0000FF);
    EXPECT_EQ(pf::script::Dialogs()[0].settings.color, 0x00FF00);
}

TEST_F(CommonDialogs, UnscriptedDialogFailsTheTestAtOnce) {
    pf::CommonDialog dlg;
    dlg.dialogTitle = "Save File";
    EXPECT_NONFATAL_FAILURE(dlg.ShowSave(), "save dialog: Save File");
}

}  // namespace dialogs_test
