// tests/interchange/ascii_patch_test.cpp: the USITT ASCII soft patch against
// a golden file written by hand and read by an independent USITT reader; the
// patch list's rules; the dimmers' display form kept; and the export reached
// from File > Export > ASCII Soft Patch....
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/wiring.h"
#include "dimmers/PatchSysWnd.h"
#include "interchange/patch/ascii_patch.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/files.h"
#include "platform/scripting/script.h"
#include "platform/scripting/user_actions.h"
#include "platform/windows/dialogs.h"
#include "platform/windows/msgbox.h"
#include "readers.h"
#include "state/code_numbers.h"
#include "state/dimmer_tables.h"
#include "state/show_state.h"
#include "state/show_tables.h"
#include "state/worksheet_state.h"
#include "support/ShowTables.h"
#include "support/golden.h"
#include "support/main_window.h"
#include "support/show_builder.h"
#include "worksheet/DisplayWnd.h"

namespace ascii_patch_test {

namespace {

// Builds small shows in the shared item and dimmer tables, runs the patch export and checks the
// bytes written, the list left in RowList and the messages shown. An export takes two steps in a
// fixed order: FNExpPatchInit gathers one system's dimmers into the shared list and returns -1, or
// 0 if there are none, and ExpAscPatchDo then writes that list to a path. Message boxes and
// dialogs are scripted, so their answers are queued before the call that raises them. The last
// test goes through the menu instead of calling the two steps itself.
const pf::DateTime FixedClock{2026, 3, 5, 14, 30, 0};

// System A's dimmers 1 to 24 have their own entries; dimmer 14 is multiplexed.
void DimmersOfSystemA() {
    // One range row covers dimmers 1 to 24 and points at detail rows 1 to 24, where the loop
    // stores each dimmer's own number. The 24 in DimmerDetails(0, 0) and the 1 in gHD agree with
    // those row counts, so change them together.
    auto& ranges = DimmerRanges(SystemA);
    ranges(1, RangeStart) = 1;
    ranges(1, RangeEnd) = 24;
    ranges(1, RangeFirstSlot) = 1;
    ranges(1, RangeLastSlot) = 24;
    for (int d = 1; d <= 24; ++d) DimmerDetails(d, DetailNumber) = int16_t(d);
    DimmerDetails(14, DetailMultiplexed) = -1;
    DimmerDetails(0, 0) = 24;
    gHD(SystemA) = 1;
}

// Channel and dimmer are given in tenths, with the last digit as a letter suffix: 120 is dimmer
// 12, 141 is 14A and 135 is channel 13E. Units take their item order from the order of these
// calls, which matters when two share a dimmer.
int16_t Unit(int channel, int dimmer, int system = SystemA) {
    return AddItem({{ChannelCategory, channel}, {DimmerCategory, dimmer}, {SystemCategory, system}});
}

class SoftPatch : public ShowTables {
protected:
    void SetUp() override {
        ShowTables::SetUp();
        pf::SetTestClock(FixedClock);
        DimmersOfSystemA();
        DocNames(DocShow) = "Patch Show.qw3";
        ShowInfo(1) = "Summer Stock";
        // Differs from the 5 March of FixedClock, so a date taken from the clock can be told from
        // the show's own.
        DatedText = "01 Mar 2026";
        TimeText = "09:15";
    }
    // The show of tests/data/interchange/soft_patch.asc.
    static void GoldenShow() {
        Unit(50, 120);   // dimmer 12: channel 5 ...
        Unit(70, 120);   // ... not 7, which comes later
        Unit(135, 130);  // channel 13E
        Unit(200, 141);  // multiplexed 14A and 14B
        Unit(210, 142);
        Unit(220, 150);
        Unit(300, 161);  // regular 16A and 16: one dimmer
        Unit(310, 160);
        Unit(0, 190);  // no channel: dimmer 19 goes to the next unit's
        Unit(400, 190);
        Unit(0, 200);            // dimmer 20 has no channel at all
        Unit(80, 170, SystemB);  // another system
        Unit(90, 0);             // no dimmer
        Unit(100, -180);         // a non-dim
        Unit(110, 110);          // last in item order, first in the file
    }
    // Builds system A's list and writes it; the messages shown.
    std::string Export(const std::string& name) {
        // An empty result means that nothing was patchable. The answer is queued only after this
        // check, so it is left for the box that reports the saved file.
        if (MainCode5::FNExpPatchInit(SystemA) == 0) return {};
        pf::script::QueueMsgBoxAnswer(pf::vbOK);
        MainCode5::ExpAscPatchDo(Folder() + name);
        return pf::ReadAll(Folder() + name);
    }
};

}  // namespace

TEST_F(SoftPatch, MatchesTheFileWrittenByHand) {
    GoldenShow();
    // The display form belongs to the user, so the export must leave it as it found it; the last
    // line of this test checks that.
    Interpretations(DimmerCategory) = InterpUniverseDimmer;
    const std::string written = Export("patch.asc");
    EXPECT_EQ(FirstDifference(written, FileBytes(std::string(QW_TEST_DATA) + "/interchange/soft_patch.asc")), "");
    ASSERT_EQ(pf::script::Messages().size(), 1u);
    EXPECT_EQ(pf::script::Messages()[0].prompt, "\"" + Folder() + "patch.asc\"\r\nhas been saved.");
    EXPECT_EQ(pf::script::Messages()[0].style, pf::vbOKOnly + pf::vbInformation);
    EXPECT_EQ(Interpretations(DimmerCategory), InterpUniverseDimmer);
}

TEST_F(SoftPatch, TheIndependentReaderFindsEveryRegularDimmer) {
    // The reader accepts only whole dimmer numbers, so 14A could not pass it. With multiplexing
    // off, units 141 and 142 fall together as dimmer 14 and the first one's channel, 20, is kept.
    DimmerDetails(14, DetailMultiplexed) = 0;
    GoldenShow();
    Export("regular.asc");
    const CommandReport read = ReadUsitt(Folder() + "regular.asc");
    EXPECT_EQ(read.status, 0) << read.text;
    // Each line is the patch number, channel, dimmer and level. Records run by dimmer, not by item
    // order, and the suffix of channel 13E is dropped to give 13. Dimmer 19 gets channel 40 from
    // its second unit because the first has none, and dimmer 20 is missing.
    EXPECT_EQ(read.text, "1 11 11 100\n1 5 12 100\n1 13 13 100\n1 20 14 100\n1 22 15 100\n1 30 16 100\n1 40 19 100\n");
}

TEST_F(SoftPatch, TheReaderRefusesWhatBreaksTheRules) {
    // The reader itself is tested: it is what vouches for the writer.
    const struct {
        const char* bytes;
        const char* rule;
    } cases[] = {
        {"PATCH 1 1 1 100\r\nENDDATA\r\n", "IDENT 3:0"},
        {"IDENT 3:0\r\nPATCH 1 1 1 100\r\n", "ENDDATA"},
        {"IDENT 3:0\r\n! \xE9\r\nENDDATA\r\n", "7-bit"},
        {"IDENT 3:0\r\nPATCH 1 1 12A 100\r\nENDDATA\r\n", "whole number"},
    };
    for (const auto& c : cases) {
        pf::SafeWrite(Folder() + "bad.asc", c.bytes);
        const CommandReport read = ReadUsitt(Folder() + "bad.asc");
        EXPECT_EQ(read.status, 1) << c.rule;
        EXPECT_NE(read.text.find(c.rule), std::string::npos) << read.text;
    }
    // The exclamation mark and 80 letters make 81 characters, one over the limit.
    pf::SafeWrite(Folder() + "long.asc", "ident 3:0\n!" + std::string(80, 'x') + "\nENDDATA\n");
    EXPECT_NE(ReadUsitt(Folder() + "long.asc").text.find("80"), std::string::npos);
    // What the reader must tolerate: keywords in either case, lines ended by CR or LF alone, other
    // delimiters than blanks, a comment after the data, an unknown keyword and text after ENDDATA.
    // Only the record for channel 7 on dimmer 3 at 50 remains.
    pf::SafeWrite(Folder() + "ok.asc",
                  "ident 3:0\rPATCH/2,7;3<50>  ! two\nPatchXXXXXXY 1 1 1 1\rENDDATA\rPATCH 1 1 1 1");
    EXPECT_EQ(ReadUsitt(Folder() + "ok.asc").text, "2 7 3 50\n");
}

TEST_F(SoftPatch, CommentLinesStaySevenBitAndWithinEightyCharacters) {
    Unit(10, 10);
    ShowInfo(1) = "Caf\xE9 \x93Noir\x94 " + std::string(80, 't');
    DocNames(DocShow) = std::string(100, 'n') + ".qw3";
    const std::string written = Export("title.asc");
    // Each character outside 7-bit ASCII becomes one question mark. The prefix and the converted
    // words take 26 characters, leaving 54 of the 80 for the letter t; the line end is not
    // counted.
    EXPECT_NE(written.find("\r\n! Show Title: Caf? ?Noir? " + std::string(80 - 26, 't') + "\r\n"), std::string::npos);
    // The prefix takes 15 characters, so 65 of the 100 letters fit and the extension is cut off
    // too.
    EXPECT_NE(written.find("\r\n! Source File: " + std::string(80 - 15, 'n') + "\r\n"), std::string::npos);
    const CommandReport read = ReadUsitt(Folder() + "title.asc");
    EXPECT_EQ(read.status, 0) << read.text;
    EXPECT_EQ(read.text, "1 1 1 100\n");
}

TEST_F(SoftPatch, AShowWithoutDateOrTimeIsStampedBeforeItsCommentLines) {
    Unit(10, 10);
    DatedText.clear();
    TimeText.clear();
    const std::string written = Export("stamped.asc");
    EXPECT_EQ(DatedText, "05 Mar 2026");
    EXPECT_FALSE(TimeText.empty());
    // TimeText is read after the export, so this also proves that the file carries the same time
    // the show now keeps.
    EXPECT_NE(written.find("\r\n! Dated: 05 Mar 2026\r\n! Time: " + TimeText + "\r\n"), std::string::npos);
}

TEST_F(SoftPatch, OnePatchableUnitGivesOneRecordBeforeTheEnd) {
    Unit(10, 10);
    const std::string written = Export("one.asc");
    EXPECT_NE(written.find("\r\n!\r\nPATCH\t1\t 1 \t1\t100\r\nENDDATA\r\n"), std::string::npos);
}

TEST_F(SoftPatch, UnitsOutsideTheLimitAreLeftOut) {
    LimitKinds(1) = LimitAnyKind;
    LimitCategory(1) = PositionCategory;
    LimitOperator(1) = 3;  // does not contain
    LimitText(1) = "Outside";
    CurrentLimit = 1;
    AddTypedItem({{ChannelCategory, "3"}, {DimmerCategory, "3"}, {PositionCategory, "Outside"}});
    AddTypedItem({{ChannelCategory, "4"}, {DimmerCategory, "4"}, {PositionCategory, "Inside"}});
    EXPECT_EQ(MainCode5::FNExpPatchInit(SystemA), -1);
    // gNF is the highest index in the list, not a count, so 0 means one entry.
    EXPECT_EQ(gNF, 0);
    // Row 0 holds the dimmer in tenths, 40 for dimmer 4, while row 1 holds the channel as a whole
    // number.
    EXPECT_EQ(RowList(0, 0), 40);
    EXPECT_EQ(RowList(1, 0), 4);
}

TEST_F(SoftPatch, NothingToPatchIsSaidAndNothingWritten) {
    // Four units, each left out for a different reason: no dimmer, a negative dimmer, another
    // system and no channel.
    Unit(10, 0);
    Unit(20, -30);
    Unit(30, 40, SystemC);
    Unit(0, 50);
    pf::script::QueueMsgBoxAnswer(pf::vbOK);
    EXPECT_EQ(MainCode5::FNExpPatchInit(SystemA), 0);
    ASSERT_EQ(pf::script::Messages().size(), 1u);
    EXPECT_EQ(pf::script::Messages()[0].prompt, "There are no dimmers to patch!");
    EXPECT_EQ(pf::script::Messages()[0].style, pf::vbOKOnly + pf::vbCritical);
    // Writing after a failed build must do nothing: no file, and no second message, as the
    // unchanged count below shows.
    MainCode5::ExpAscPatchDo(Folder() + "nothing.asc");
    EXPECT_FALSE(pf::PathExists(Folder() + "nothing.asc"));
    EXPECT_EQ(pf::script::Messages().size(), 1u);
}

TEST_F(SoftPatch, AFailedWriteIsNotReportedAsSaved) {
    Unit(10, 10);
    Interpretations(DimmerCategory) = InterpUniverseDimmer;
    ASSERT_EQ(MainCode5::FNExpPatchInit(SystemA), -1);
    // The error entry reports the missing folder; no "has been saved.".
    pf::script::QueueMsgBoxAnswer(pf::vbOK);
    MainCode5::ExpAscPatchDo(Folder() + "no such folder/patch.asc");
    for (const auto& m : pf::script::Messages()) EXPECT_EQ(m.prompt.find("has been saved."), std::string::npos);
    // The display form has to come back on the failing path as well as after a good write.
    EXPECT_EQ(Interpretations(DimmerCategory), InterpUniverseDimmer);
}

namespace {

class PatchMenu : public MainWindowShown {
protected:
    // Roads() is reached through the class rather than a window, so its contents would otherwise
    // outlast the test. The patch window is released before the main window's own tear-down runs.
    void TearDown() override {
        PatchSysWnd::Roads() = {};
        ReleaseWindow<PatchSysWnd>();
        MainWindowShown::TearDown();
    }
};

}  // namespace

TEST_F(PatchMenu, FileExportAsciiSoftPatchWritesTheChosenSystem) {
    Init::ConnectExports();
    pf::SetTestClock(FixedClock);
    AddItem({{ChannelCategory, 10}, {DimmerCategory, 20}, {SystemCategory, SystemB}});
    AddItem({{ChannelCategory, 30}, {DimmerCategory, 40}, {SystemCategory, SystemA}});
    const std::string path = Folder() + "system b.asc";
    // Everything is queued before the menu is chosen, because the system window, the file dialog
    // and the closing message all come up within that one call.
    pf::script::QueueModal([](pf::Form& f) {
        auto& w = dynamic_cast<PatchSysWnd&>(f);
        pf::user::Click(w.SysPartBtn[SystemB]);
        pf::user::Click(w.PatchOKBtn);
    });
    pf::script::QueueDialogAnswer(pf::DialogAnswer::File(path));
    pf::script::QueueMsgBoxAnswer(pf::vbOK);
    pf::user::ChooseMenu(TheDisplayWnd().ASCIISoftPatchItem);
    EXPECT_EQ(gProgressType, 0);
    const std::string written = pf::ReadAll(path);
    EXPECT_NE(written.find("\r\nPATCH\t1\t 1 \t2\t100\r\nENDDATA\r\n"), std::string::npos);
    // Channel 3 belongs to the system A unit, so finding it would mean that the choice of system B
    // was ignored.
    EXPECT_EQ(written.find("\t 3 \t"), std::string::npos);
    ASSERT_EQ(pf::script::Messages().size(), 1u);
    EXPECT_EQ(pf::script::Messages()[0].prompt, "\"" + path + "\"\r\nhas been saved.");
}

}  // namespace ascii_patch_test
