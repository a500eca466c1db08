// tests/interchange/compare/CompareWnd_test.cpp: the File Compare window as
// File > Compare... opens it: the roads in by the file's kind, the list of
// comparison paperwork (rows, marks, ranges), the report boxes, the fields,
// and what every way out leaves behind.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "checks/ReportsWnd.h"
#include "core/one_window.h"
#include "files/open_save.h"
#include "files/save_show.h"
#include "files/show_file_format.h"
#include "interchange/compare/CompareWnd.h"
#include "interchange/compare/compare_fixture.h"
#include "interchange/import/ImportWnd.h"
#include "interchange/merge/MatchingMethodWnd.h"
#include "layouts/layout_file.h"
#include "platform/drawing/surface.h"
#include "platform/drawing/window_surface.h"
#include "platform/runtime/files.h"
#include "platform/runtime/rt.h"
#include "platform/scripting/printer_script.h"
#include "platform/scripting/script.h"
#include "platform/scripting/user_actions.h"
#include "platform/windows/key_codes.h"
#include "platform/windows/msgbox.h"
#include "print/print_choices.h"
#include "state/code_numbers.h"
#include "state/compare_state.h"
#include "state/dimmer_tables.h"
#include "state/file_state.h"
#include "state/interchange_state.h"
#include "state/layout_tables.h"
#include "state/other_show_state.h"
#include "state/output_state.h"
#include "state/phrases_state.h"
#include "state/print_state.h"
#include "state/settings_state.h"
#include "state/show_state.h"
#include "state/show_tables.h"
#include "state/worksheet_state.h"
#include "support/main_window.h"
#include "support/show_builder.h"
#include "worksheet/DisplayWnd.h"

namespace CompareWnd_test {

namespace {

using PrintChoices::CompareListTop;

constexpr int32_t RuleGrey = 0xC0C0C0;
constexpr int MarkLeft = 270, MarkRight = 660, TitleX = 3000;

// The comparison's own fixture: fonts and margins that print without notices,
// the Reports window connected.
class FileCompare : public Comparing {
protected:
    // File > Compare is offered once the show has items.
    void BeforeShown() override { ListRow(AddItem({{ChannelCategory, 10}})); }
    void TearDown() override {
        ReleaseWindow<CompareWnd>();
        ReleaseWindow<ImportWnd>();
        ReleaseWindow<MatchingMethodWnd>();
        Comparing::TearDown();
    }
    std::string Write(const std::string& name, const std::string& bytes) {
        pf::SafeWrite(Folder() + name, bytes);
        return Folder() + name;
    }
    std::string OlderShow() { return Write("Older.qw3", std::string(ShowFile::FirstLine) + "\r\n"); }
    // File > Compare... of path; the user's doing in the File Compare window
    // done by act, which must close it.
    static void Compare(const std::string& path, const std::function<void(CompareWnd&)>& act) {
        pf::script::QueueModal([act](pf::Form& f) {
            auto& w = dynamic_cast<CompareWnd&>(f);
            pf::user::Paint(w);
            act(w);
        });
        pf::script::QueueDialogAnswer(pf::DialogAnswer::File(path));
        pf::user::ChooseMenu(TheDisplayWnd().CompareItem);
    }
    // File > Compare... of a delimited file: Suggest Matches, the first record
    // skipped and OK in the Importing window, OK in the Matching Methods
    // window, then act in the File Compare window, which must close it.
    static void CompareText(const std::string& path, const std::function<void(CompareWnd&)>& act) {
        pf::script::QueueModal([](pf::Form& f) {
            auto& w = dynamic_cast<ImportWnd&>(f);
            pf::user::Click(w.ImptSuggestBtn);
            pf::user::Click(w.ImptFirstRecBtn);
            pf::user::Click(w.ImptOKBtn);
        });
        pf::script::QueueModal([](pf::Form& f) { pf::user::Click(dynamic_cast<MatchingMethodWnd&>(f).MatchOKBtn); });
        pf::script::QueueModal([act](pf::Form& f) { act(dynamic_cast<CompareWnd&>(f)); });
        pf::script::QueueDialogAnswer(pf::DialogAnswer::File(path));
        pf::user::ChooseMenu(TheDisplayWnd().CompareItem);
    }
    // The list's row pitch, as the window measures it in its own font.
    static int Pitch(CompareWnd& w) {
        pf::Surface& s = w.Surface();
        s.SetFontFace("Arial");
        s.SetFontPoints(9.75);
        return pf::CInt(s.MeasureHeight("Testy")) + Px;
    }
    static int RowTop(CompareWnd& w, int row) { return CompareListTop + row * Pitch(w); }
    static void PressRow(CompareWnd& w, int row) {
        pf::user::ClickAt(w, pf::vbLeftButton, 0, TitleX, RowTop(w, row) + 2 * Px);
    }
    // A row is drawn when its grey rule lies along its bottom.
    static bool RowDrawn(CompareWnd& w, int row) {
        return w.Surface().ReadPixel(TitleX, RowTop(w, row) + Pitch(w) - Px) == RuleGrey;
    }
    static bool RowMarked(CompareWnd& w, int row) {
        for (int y = RowTop(w, row); y < RowTop(w, row) + Pitch(w) - Px; y += Px)
            for (int x = MarkLeft; x < MarkRight; x += Px)
                if (w.Surface().ReadPixel(x, y) != pf::vbWhite) return true;
        return false;
    }
    static std::vector<std::string> Prompts() {
        std::vector<std::string> prompts;
        for (const auto& m : pf::script::Messages()) prompts.push_back(m.prompt);
        return prompts;
    }
    // What every way out that compares nothing must leave.
    static void ExpectNothingPending() {
        EXPECT_EQ(gProgressType, 0);
        EXPECT_EQ(ChooseRequester, RequesterView);
        EXPECT_EQ(CurrentDoc, DocShow);
        EXPECT_EQ(FileImageLength, 0);
        EXPECT_TRUE(FileImage.empty());
        EXPECT_EQ(ComparePaperwork, 0);
    }
};

TEST_F(FileCompare, ShowFileOpensTheWindowWithKindsTwoToSixClearedAndTheFileNamed) {
    for (int k = KindMarks; k <= KindText4; ++k) WhatToPrint(k, WhatChoice) = ChoiceAll;
    Compare(OlderShow(), [](CompareWnd& w) {
        EXPECT_EQ(w.Caption(), "File Compare");
        EXPECT_EQ(w.CompareFileTxt.Caption(), "Older.qw3");
        EXPECT_EQ(WindowOpen(CompareWnd::WindowNumber), -1);
        EXPECT_EQ(gProgressType, 1);
        EXPECT_EQ(w.FileCompareBar.Max(), PrintChoices::LastCompareKind);
        EXPECT_EQ(w.FileCompareBar.LargeChange(), PrintChoices::CompareRowsShown());
        // Escape presses Cancel.
        pf::user::Key(w, pf::vbKeyEscape);
    });
    EXPECT_EQ(pf::script::ModalWindows(), std::vector<std::string>{"CompareWnd"});
    for (int k = KindChannel; k <= KindCircuitNum; ++k) EXPECT_EQ(WhatToPrint(k, WhatChoice), 0) << k;
    EXPECT_EQ(WhatToPrint(KindMarks, WhatChoice), ChoiceAll);
    EXPECT_EQ(WhatToPrint(KindSystem, WhatChoice), ChoiceAll);
    EXPECT_EQ(OtherFileFolder, Folder());
    EXPECT_EQ(AutoDataPath, Folder() + "Older.qw3");
    EXPECT_EQ(WindowOpen(CompareWnd::WindowNumber), 0);
    ExpectNothingPending();
}

TEST_F(FileCompare, TabFileGoesThroughTheImportingWindowWithItsMarkControlsOff) {
    const std::string path = Write("Older.tab", "Pos\tUnit\r\nFOH\t1\r\n");
    pf::script::QueueModal([](pf::Form& f) {
        auto& w = dynamic_cast<ImportWnd&>(f);
        EXPECT_EQ(ChooseRequester, RequesterImportCompare);
        EXPECT_EQ(CurrentDoc, DocTabText);
        EXPECT_EQ(ImportSeparator, 9);
        EXPECT_FALSE(w.ImportMarkTxt.Enabled());
        EXPECT_FALSE(w.MarkImportTxt.Enabled());
        pf::user::Click(w.ImptCnclBtn);
    });
    pf::script::QueueDialogAnswer(pf::DialogAnswer::File(path));
    pf::user::ChooseMenu(TheDisplayWnd().CompareItem);
    EXPECT_EQ(pf::script::ModalWindows(), std::vector<std::string>{"ImportWnd"});
    EXPECT_EQ(OtherFilePath, "Older.tab");
    ExpectNothingPending();
}

TEST_F(FileCompare, UnknownFileIsRefusedAndNothingStaysPending) {
    const std::string path = Write("Notes.txt", "Just some notes\r\n");
    pf::script::QueueMsgBoxAnswer(pf::vbOK);
    pf::script::QueueDialogAnswer(pf::DialogAnswer::File(path));
    pf::user::ChooseMenu(TheDisplayWnd().CompareItem);
    EXPECT_EQ(Prompts(), std::vector<std::string>{"Sorry!\r\nUnknown file type"});
    EXPECT_EQ(pf::script::Messages()[0].style & 0x70, pf::vbCritical);
    EXPECT_TRUE(pf::script::ModalWindows().empty());
    ExpectNothingPending();
}

TEST_F(FileCompare, AFileTooBigToReadIsRefusedUnread) {
    const std::string path = Write("Huge.tab", "10\tFOH\r\n");
    std::filesystem::resize_file(path, (std::uintmax_t{256} << 20) + 1);
    pf::script::QueueMsgBoxAnswer(pf::vbOK);
    pf::script::QueueDialogAnswer(pf::DialogAnswer::File(path));
    pf::user::ChooseMenu(TheDisplayWnd().CompareItem);
    EXPECT_EQ(Prompts(), std::vector<std::string>{"Sorry!\r\n\"Huge.tab\"\r\nis too big to import."});
    EXPECT_EQ(FileImage.size(), 0u);
    EXPECT_TRUE(pf::script::ModalWindows().empty());
    ExpectNothingPending();
}

TEST_F(FileCompare, CancelledDialogLeavesTheProgramIdle) {
    pf::script::QueueDialogAnswer(pf::DialogAnswer::Cancel());
    pf::user::ChooseMenu(TheDisplayWnd().CompareItem);
    EXPECT_EQ(gProgressType, 0);
    EXPECT_TRUE(pf::script::ModalWindows().empty());
}

struct ScrollCase {
    const char* name;
    int scroll;
    int chosenKind;  // the only kind marked
    int rowsDrawn;   // rows from the top with their rule
    int markedRow;   // the row showing "->", -1 none
};
class CompareList : public FileCompare, public ::testing::WithParamInterface<ScrollCase> {};

TEST_P(CompareList, ShowsTheKindsFromTheScrollValueToTheLast) {
    const ScrollCase c = GetParam();
    Compare(OlderShow(), [&](CompareWnd& w) {
        WhatToPrint(c.chosenKind, WhatChoice) = ChoiceAll;
        // The tests' screen fits four rows in the list, as a pitch of 255 does.
        const bool fourRows = PrintChoices::CompareRowsShown() == 4;
        EXPECT_TRUE(fourRows) << Pitch(w);
        if (c.scroll < w.FileCompareBar.Min()) w.FileCompareBar.SetMin(c.scroll);
        // A new value redraws the list; the same value needs a paint.
        if (w.FileCompareBar.Value() == c.scroll) pf::user::Paint(w);
        else w.FileCompareBar.SetValue(c.scroll);
        for (int row = 0; fourRows && row < 4; ++row) {
            EXPECT_EQ(RowDrawn(w, row), row < c.rowsDrawn) << row;
            EXPECT_EQ(RowMarked(w, row), row == c.markedRow) << row;
        }
        pf::user::Click(w.CompareCnclBtn);
    });
}

INSTANTIATE_TEST_SUITE_P(Values, CompareList,
                         ::testing::Values(ScrollCase{"Top", 1, KindMarks, 4, 0},
                                           ScrollCase{"Fifteen", 15, KindText3, 3, 1},
                                           ScrollCase{"Sixteen", 16, KindText4, 2, 1},
                                           ScrollCase{"ZeroDrawsFromKindOne", 0, KindInstrument, 4, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FileCompare, ClickBelowTheLastKindOrTheLastRowChoosesNothing) {
    Compare(OlderShow(), [](CompareWnd& w) {
        gPwork = KindColor;
        // The strip under the last whole row, when the rows do not fill the list.
        const int rowsEnd = CompareListTop + PrintChoices::CompareRowsShown() * Pitch(w);
        if (rowsEnd < PrintChoices::CompareListBottom)
            pf::user::ClickAt(w, pf::vbLeftButton, 0, TitleX, PrintChoices::CompareListBottom - Px);
        w.FileCompareBar.SetValue(16);
        PressRow(w, 2);
        PressRow(w, 3);
        for (int k = 0; k <= LastKind; ++k) EXPECT_EQ(WhatToPrint(k, WhatChoice), 0) << k;
        EXPECT_EQ(gPwork, KindColor);
        pf::user::Click(w.CompareCnclBtn);
    });
}

struct RangeCase {
    const char* name;
    int kind;
    int16_t category;
    int16_t interpretation;
    int16_t highest;  // HighNums of system A
    int16_t wantLow, wantHigh;
};
class CompareRange : public FileCompare, public ::testing::WithParamInterface<RangeCase> {};

TEST_P(CompareRange, NumberedKindSwitchedOnTakesItsWholeRangeAndKeepsItWhenOff) {
    const RangeCase c = GetParam();
    Interpretations(c.category) = c.interpretation;
    HighNums(SystemA, c.category) = c.highest;
    WhatToPrint(c.kind, WhatLow) = 7;
    WhatToPrint(c.kind, WhatHigh) = 8;
    gSysNum = 9;  // outside A..F: the list takes system A
    Compare(OlderShow(), [&](CompareWnd& w) {
        w.FileCompareBar.SetValue(c.kind);
        gPwork = KindColor;
        PressRow(w, 0);
        EXPECT_EQ(WhatToPrint(c.kind, WhatChoice), 1);
        EXPECT_TRUE(RowMarked(w, 0));
        EXPECT_EQ(WhatToPrint(c.kind, WhatLow), c.wantLow);
        EXPECT_EQ(WhatToPrint(c.kind, WhatHigh), c.wantHigh);
        PressRow(w, 0);
        EXPECT_EQ(WhatToPrint(c.kind, WhatChoice), 0);
        EXPECT_FALSE(RowMarked(w, 0));
        EXPECT_EQ(WhatToPrint(c.kind, WhatLow), c.wantLow);
        EXPECT_EQ(WhatToPrint(c.kind, WhatHigh), c.wantHigh);
        // The hit kind is the list's own: the print road's kind stays.
        EXPECT_EQ(gPwork, KindColor);
        pf::user::Click(w.CompareCnclBtn);
    });
    EXPECT_EQ(gSysNum, SystemA);
}

INSTANTIATE_TEST_SUITE_P(Kinds, CompareRange,
                         ::testing::Values(RangeCase{"ChannelTwelve", KindChannel, ChannelCategory, 2, 120, 10, 120},
                                           RangeCase{"NumberInHundredths", KindNumber1, Number1Category, 7, 450, 100,
                                                     450},
                                           RangeCase{"NumberWhole", KindNumber2, Number2Category, 5, 33, 1, 33},
                                           RangeCase{"SystemLetters", KindSystem, SystemCategory, 9, 3, 1, 3},
                                           RangeCase{"DimmerWithoutValues", KindDimmer, DimmerCategory, 11, 0, 7, 8},
                                           RangeCase{"NotNumbered", KindColor, ChannelCategory, 2, 120, 7, 8}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FileCompare, ReportChoicesAreTheTickedBoxesAloneWhateverCameBefore) {
    for (int c = CompareAddedItems; c <= LastCompareReport; ++c) ScratchTable(CompareChoiceRow, c) = -1;
    Compare(OlderShow(), [](CompareWnd& w) {
        EXPECT_EQ(PrintChoices::FNCompareGetInfo(), 0);
        for (int c = CompareAddedItems; c <= LastCompareReport; ++c)
            EXPECT_EQ(ScratchTable(CompareChoiceRow, c), 0) << c;
        pf::user::Click(w.SoftPChgBtn);
        EXPECT_EQ(PrintChoices::FNCompareGetInfo(), -1);
        for (int c = CompareAddedItems; c <= LastCompareReport; ++c)
            EXPECT_EQ(ScratchTable(CompareChoiceRow, c), c == CompareSoftPatch ? -1 : 0) << c;
        // A greyed box is not a ticked one.
        w.SoftPChgBtn.SetValue(pf::vbGrayed);
        EXPECT_EQ(PrintChoices::FNCompareGetInfo(), 0);
        EXPECT_EQ(ScratchTable(CompareChoiceRow, CompareSoftPatch), 0);
        pf::user::Click(w.CompareCnclBtn);
    });
}

// With nothing to compare for, OK is greyed: a report box ticked or a kind
// of the list marked offers it, and taking the last choice back greys it again.
TEST_F(FileCompare, OKIsOfferedOnlyWhileSomethingIsChosen) {
    Compare(OlderShow(), [](CompareWnd& w) {
        EXPECT_FALSE(w.CompareOKBtn.Enabled());
        pf::user::Click(w.SoftPChgBtn);
        EXPECT_TRUE(w.CompareOKBtn.Enabled());
        pf::user::Click(w.SoftPChgBtn);
        EXPECT_FALSE(w.CompareOKBtn.Enabled());
        PressRow(w, 0);
        EXPECT_TRUE(w.CompareOKBtn.Enabled());
        PressRow(w, 0);
        EXPECT_FALSE(w.CompareOKBtn.Enabled());
        pf::user::Click(w.CompareCnclBtn);
    });
}

TEST_F(FileCompare, BoxesStartUntickedAgainAndTheListFromItsTop) {
    Compare(OlderShow(), [](CompareWnd& w) {
        pf::user::Click(w.ChngCatsBtn);
        w.FileCompareBar.SetValue(10);
        pf::user::Click(w.CompareCnclBtn);
    });
    Compare(OlderShow(), [](CompareWnd& w) {
        for (pf::CheckBox* box :
             {&w.AddItemsListBtn, &w.DelItemsListBtn, &w.SoftPChgBtn, &w.ChngItemsBtn, &w.ChngCatsBtn})
            EXPECT_EQ(box->Value(), pf::vbUnchecked) << box->Name();
        EXPECT_EQ(w.FileCompareBar.Value(), 1);
        pf::user::Click(w.CompareCnclBtn);
    });
}

TEST_F(FileCompare, LayoutAndReportFormatChosenStayAfterCancel) {
    pf::MkDir(Folder() + "Layouts");
    // Inch margins: the file reads back without notices.
    for (int k = 0; k <= LastKind; ++k)
        for (int m = MarginTop; m <= MarginRight; ++m) Margins(k, m) = 100;
    ASSERT_EQ(Layout::FNLayoutSave("Tour.qwl", Folder() + "Layouts/"), -1);
    gReportWhere = ReportToWindow;
    Compare(OlderShow(), [](CompareWnd& w) {
        EXPECT_EQ(w.Fields.LayoutItem[0].Caption(), "Tour.qwl");
        pf::script::QueuePopupChoice("LayoutItem", 0);
        pf::user::ClickAt(w, pf::vbLeftButton, 0, 4215 + Px, 1470 + Px);
        pf::script::QueuePopupChoice("ReportFormatItem", 2);
        pf::user::ClickAt(w, pf::vbLeftButton, 0, 4320 + Px, 3165 + Px);
        pf::user::Click(w.CompareCnclBtn);
    });
    EXPECT_EQ(DocNames(DocLayouts), "Tour.qwl");
    EXPECT_EQ(DocFolders(DocLayouts), Folder() + "Layouts/");
    EXPECT_EQ(gReportWhere, ReportToClipboard);
}

// The ways out of a text compare that compare nothing; the window reached
// by the Matching Methods window's OK.
struct WayOutCase {
    const char* name;
    std::function<void(CompareWnd&)> leave;
};
class TextCompareWayOut : public FileCompare, public ::testing::WithParamInterface<WayOutCase> {};

TEST_P(TextCompareWayOut, LeavesTheShowTheDocumentAndTheFileReleased) {
    FileImage = "Pos\tUnit\r\nFOH\t1\r\n";
    FileImageLength = int32_t(FileImage.size());
    CurrentDoc = DocTabText;
    ChooseRequester = RequesterImportCompare;
    gProgressType = 1;
    OtherFilePath = "Older.tab";
    MatchAnyMethod = -1;
    const int16_t items = gTN;
    pf::script::QueueModal([](pf::Form& f) { pf::user::Click(dynamic_cast<MatchingMethodWnd&>(f).MatchOKBtn); });
    pf::script::QueueModal([](pf::Form& f) {
        auto& w = dynamic_cast<CompareWnd&>(f);
        pf::user::Paint(w);
        EXPECT_EQ(w.CompareFileTxt.Caption(), "Older.tab");
        GetParam().leave(w);
    });
    TheMatchingMethodWnd().Show(pf::vbModal);
    EXPECT_EQ(pf::script::ModalWindows(), (std::vector<std::string>{"MatchingMethodWnd", "CompareWnd"}));
    EXPECT_FALSE(TheCompareWnd().Visible());
    EXPECT_EQ(gTN, items);
    ExpectNothingPending();
}

INSTANTIATE_TEST_SUITE_P(
    Ways, TextCompareWayOut,
    ::testing::Values(WayOutCase{"Cancel", [](CompareWnd& w) { pf::user::Click(w.CompareCnclBtn); }},
                      WayOutCase{"Escape", [](CompareWnd& w) { pf::user::Key(w, pf::vbKeyEscape); }},
                      WayOutCase{"ReturnWithNothingChosenThenEscape",
                                 [](CompareWnd& w) {
                                     pf::user::Key(w, pf::vbKeyReturn);
                                     EXPECT_TRUE(w.Visible());
                                     pf::user::Key(w, pf::vbKeyEscape);
                                 }},
                      WayOutCase{"CloseBox", [](CompareWnd& w) { pf::user::CloseBox(w); }}),
    [](const auto& info) { return std::string(info.param.name); });

// The show on disk as it was before the first unit's dimmer and the second
// unit's channel were changed in memory.
class ComparedShow : public FileCompare {
protected:
    void BeforeShown() override {
        ListRows({AddItem({{ChannelCategory, 10}, {DimmerCategory, 10}}),
                  AddItem({{ChannelCategory, 20}, {DimmerCategory, 20}})});
    }
    std::string SaveOlder() {
        EXPECT_EQ(File4::FNSaveVer3File("Older.qw3", Folder(), -1), -1);
        ItemTable(0, DimmerCategory) = 30;
        ItemTable(1, ChannelCategory) = 40;
        return Folder() + "Older.qw3";
    }
};

TEST_F(ComparedShow, OKWithOnlySoftPatchChangesRunsTheComparisonWithThatReportAlone) {
    const std::string older = SaveOlder();
    for (int c = CompareAddedItems; c <= LastCompareReport; ++c) ScratchTable(CompareChoiceRow, c) = -1;
    gReportWhere = ReportToWindow;
    const int16_t items = gTN;
    Compare(older, [](CompareWnd& w) {
        pf::user::Click(w.SoftPChgBtn);
        pf::user::Key(w, pf::vbKeyReturn);
    });
    for (int c = CompareAddedItems; c <= LastCompareReport; ++c)
        EXPECT_EQ(ScratchTable(CompareChoiceRow, c), c == CompareSoftPatch ? -1 : 0) << c;
    const std::string report = TheReportsWnd().ReportTxt.Text();
    EXPECT_NE(report.find("SOFT PATCH CHANGES:"), std::string::npos) << report;
    EXPECT_EQ(report.find("ADDED ITEMS:"), std::string::npos) << report;
    EXPECT_EQ(gTN, items);
    EXPECT_EQ(ItemTable(0, DimmerCategory), 30);
    EXPECT_EQ(CurrentDoc, DocShow);
    EXPECT_EQ(gProgressType, 0);
    EXPECT_EQ(ComparePaperwork, 0);
    EXPECT_EQ(FileImageLength, 0);
}

TEST_F(FileCompare, TabFileComparedThroughEveryWindowEndsWithTheShowTheDocument) {
    for (const char* unit : {"1", "2"})
        ListRow(AddTypedItem({{PositionCategory, "FOH"}, {UnitCategory, unit}, {ChannelCategory, unit}}, 2));
    const std::string path = Write("Older.tab", "Position\tUnit#\tChannel\r\nFOH\t1\t1\r\nFOH\t2\t7\r\n");
    const int16_t items = gTN;
    gReportWhere = ReportToWindow;
    CompareText(path, [](CompareWnd& w) {
        EXPECT_EQ(w.CompareFileTxt.Caption(), "Older.tab");
        pf::user::Click(w.ChngItemsBtn);
        pf::user::Click(w.CompareOKBtn);
    });
    EXPECT_EQ(pf::script::ModalWindows(), (std::vector<std::string>{"ImportWnd", "MatchingMethodWnd", "CompareWnd"}));
    const std::string report = TheReportsWnd().ReportTxt.Text();
    EXPECT_NE(report.find("ITEMS WITH CHANGES:"), std::string::npos) << report;
    EXPECT_EQ(gTN, items);
    EXPECT_EQ(gIT, ViewAll);
    ExpectNothingPending();
}

// A file with an ID# or External ID column, which the matching scans for
// repeated values before the comparison reads the records: the one unit the
// file changes is reported, the two it holds as they are are not.
struct IdColumnCase {
    const char* name;
    const char* file;
    const char* bytes;
};
class IdColumnCompare : public FileCompare, public ::testing::WithParamInterface<IdColumnCase> {};

TEST_P(IdColumnCompare, ReportsTheChangedUnitAlone) {
    const IdColumnCase& c = GetParam();
    std::vector<int16_t> units;
    for (int unit = 1; unit <= 3; ++unit) {
        const std::string n = std::to_string(unit);
        const int16_t item = AddTypedItem({{PositionCategory, "FOH"}, {UnitCategory, n}, {ChannelCategory, n}}, 2);
        ListRow(item);
        ItemIds(item) = 100 + unit;
        ExternalIds(item) = "E" + n + std::string(std::size_t(ExternalIdWidth) - 2, ' ');
        units.push_back(item);
    }
    const std::string path = Write(c.file, c.bytes);
    gReportWhere = ReportToWindow;
    CompareText(path, [](CompareWnd& w) {
        pf::user::Click(w.ChngItemsBtn);
        pf::user::Click(w.CompareOKBtn);
    });
    EXPECT_EQ(pf::script::ModalWindows(), (std::vector<std::string>{"ImportWnd", "MatchingMethodWnd", "CompareWnd"}));
    EXPECT_TRUE(Prompts().empty()) << Prompts().front();
    EXPECT_EQ(ScratchLongs(units[0]), CompareSame);
    EXPECT_EQ(ScratchLongs(units[1]), CompareSame | (int32_t{1} << ChannelCategory));
    EXPECT_EQ(ScratchLongs(units[2]), CompareSame);
    const std::string report = TheReportsWnd().ReportTxt.Text();
    EXPECT_NE(report.find("ITEMS WITH CHANGES:"), std::string::npos) << report;
    ExpectNothingPending();
}

INSTANTIATE_TEST_SUITE_P(
    Files, IdColumnCompare,
    ::testing::Values(
        IdColumnCase{"CommaIdNumbers", "Older.csv",
                     "Position,Unit#,Channel,Qwendolrake ID#\r\nFOH,1,1,101\r\nFOH,2,7,102\r\nFOH,3,3,103\r\n"},
        IdColumnCase{"CommaExternalIds", "Older.csv",
                     "Position,Unit#,Channel,External ID\r\nFOH,1,1,E1\r\nFOH,2,7,E2\r\nFOH,3,3,E3\r\n"},
        IdColumnCase{
            "TabIdNumbers", "Older.tab",
            "Position\tUnit#\tChannel\tQwendolrake ID#\r\nFOH\t1\t1\t101\r\nFOH\t2\t7\t102\r\nFOH\t3\t3\t103\r\n"}),
    [](const auto& row) { return std::string(row.param.name); });

// Whether a line of the pages holds the text.
bool Printed(const std::vector<std::vector<std::string>>& pages, const std::string& text) {
    for (const auto& page : pages)
        for (const std::string& line : page)
            if (line.find(text) != std::string::npos) return true;
    return false;
}

TEST_F(ComparedShow, PrintoutGivesTheReportPagesThenTheComparisonPaperwork) {
    // A line of show information under the title: the banner goes below it.
    ShowInfo(2) = "Main Stage";
    const std::string older = SaveOlder();
    const int16_t items = gTN;
    Compare(older, [](CompareWnd& w) {
        PressRow(w, 1);  // Channel Hookup, the list's second kind
        for (pf::CheckBox* box :
             {&w.AddItemsListBtn, &w.DelItemsListBtn, &w.SoftPChgBtn, &w.ChngItemsBtn, &w.ChngCatsBtn})
            pf::user::Click(*box);
        pf::script::QueuePopupChoice("ReportFormatItem", ReportToPrinter);
        pf::user::ClickAt(w, pf::vbLeftButton, 0, 4320 + Px, 3165 + Px);
        pf::script::QueuePrintDialogAnswer({true});
        pf::script::QueueMsgBoxAnswer(pf::vbOK);
        pf::script::QueuePrintDialogAnswer({true});
        // The factory focus charts' margins are narrower than any printer allows.
        pf::script::QueueMsgBoxAnswer(pf::vbOK);
        pf::user::Key(w, pf::vbKeyReturn);
    });
    EXPECT_EQ(Prompts().at(0), "The next step is Printouts");
    const auto& documents = pf::script::PrintedDocuments();
    ASSERT_EQ(documents.size(), 2u);
    EXPECT_TRUE(documents[0].ended);
    EXPECT_TRUE(Printed(documents[0].pages, "COMPARISON"));
    EXPECT_TRUE(Printed(documents[0].pages, "SOFT PATCH CHANGES:"));
    EXPECT_TRUE(documents[1].ended);
    EXPECT_TRUE(Printed(documents[1].pages, "COMPARISON PAPERWORK:"));
    EXPECT_TRUE(Printed(documents[1].pages, "Older.qw3, dated "));
    EXPECT_EQ(gTN, items);
    EXPECT_EQ(gProgressType, 0);
    EXPECT_EQ(ComparePaperwork, 0);
}

// What an earlier File > Print left chosen: a kind the File Compare window
// does not offer, or one of its kinds chosen otherwise than whole.
struct LeftChoiceCase {
    const char* name;
    int kind;
    int16_t choice;
};
class LeftByFilePrint : public ComparedShow, public ::testing::WithParamInterface<LeftChoiceCase> {
protected:
    // Every kind left chosen has something to print: the units hang on a
    // position and carry a Number 1, the dimmers have a range, the show a
    // footnote.
    void BeforeShown() override {
        const int16_t foh = AddName(PositionCategory - FirstListCategory, "FOH");
        ListRows(
            {AddItem({{ChannelCategory, 10}, {DimmerCategory, 10}, {PositionCategory, foh}, {Number1Category, 5}}),
             AddItem({{ChannelCategory, 20}, {DimmerCategory, 20}, {PositionCategory, foh}, {Number1Category, 5}})});
        DimmerRanges(0)(1, RangeStart) = 1;
        DimmerRanges(0)(1, RangeEnd) = 24;
        DimmerRanges(0)(1, RangeCapacity) = 2400;
        DimmerRangeLabels(0, 1) = "Rack 1";
        gHD(0) = 1;
        NoteTexts(FootnoteRow, 1) = "Rain cover on the FOH units";
    }
    // File > Compare... of the older show with the Channel Hookup alone
    // ticked: the pages printed.
    std::vector<std::vector<std::string>> CompareChannelHookup(const std::string& older) {
        const std::size_t before = pf::script::PrintedDocuments().size();
        Compare(older, [](CompareWnd& w) {
            PressRow(w, 1);  // Channel Hookup, the list's second kind
            pf::script::QueuePrintDialogAnswer({true});
            pf::user::Key(w, pf::vbKeyReturn);
        });
        const auto& documents = pf::script::PrintedDocuments();
        EXPECT_EQ(documents.size(), before + 1);
        return documents.size() > before ? documents.back().pages : std::vector<std::vector<std::string>>{};
    }
};

// The comparison paperwork is the kinds ticked in the File Compare window
// alone: what File > Print left chosen adds no page to it, and is File >
// Print's choice again afterwards.
TEST_P(LeftByFilePrint, AddsNoPageToTheComparisonAndStaysChosen) {
    const LeftChoiceCase& c = GetParam();
    ShowInfo(2) = "Main Stage";
    const std::string older = SaveOlder();
    const auto alone = CompareChannelHookup(older);
    ASSERT_FALSE(alone.empty());
    WhatToPrint(c.kind, WhatChoice) = c.choice;
    if (c.choice == ChoiceAll) {
        WhatToPrint(c.kind, WhatWhole) = -1;
        WhatToPrint(c.kind, WhatNonDims) = -1;
    }
    if (c.choice == ChoicePartial) {
        WhatToPrint(c.kind, WhatLow) = 1;
        WhatToPrint(c.kind, WhatHigh) = 100;
    }
    const auto pages = CompareChannelHookup(older);
    EXPECT_EQ(pages.size(), alone.size());
    EXPECT_EQ(pages, alone);
    EXPECT_EQ(WhatToPrint(c.kind, WhatChoice), c.choice);
    EXPECT_EQ(WhatToPrint(KindChannel, WhatChoice), ChoiceAll);
    EXPECT_EQ(gTN, 2);
    EXPECT_EQ(ComparePaperwork, 0);
}

INSTANTIATE_TEST_SUITE_P(Kinds, LeftByFilePrint,
                         ::testing::Values(LeftChoiceCase{"FocusCharts", KindFocus2, ChoiceAll},
                                           LeftChoiceCase{"CheatSheet", KindCheatSheet, ChoiceAll},
                                           LeftChoiceCase{"CurrentWorksheet", KindWorksheet, ChoiceAll},
                                           LeftChoiceCase{"DimmerInformation", KindDimmerInfo, ChoiceAll},
                                           LeftChoiceCase{"Footnotes", KindFootnotes, ChoiceAll},
                                           LeftChoiceCase{"BlankColorSchedule", KindColor, ChoiceBlank},
                                           LeftChoiceCase{"PartialNumber1Hookup", KindNumber1, ChoicePartial}),
                         [](const auto& row) { return std::string(row.param.name); });

// A show compared with comma files a spreadsheet wrote (tests/data/interchange/
// compare). show200.qw3 holds show200.csv's units with two cells edited and
// dimmers assigned, which the file has no column for; small5.qw3 names as
// "Strasse Pipe" the position small.csv names "Straße Pipe", and holds for
// its first unit a Purpose other than the file's text. The import map's
// use flags are a plain import's: the factory's in a fresh program folder, an
// earlier import's of seven fields in a folder used before.
using Found = std::tuple<std::string, std::string, int>;  // Position, Unit#, category changed or Added
constexpr int Added = NoCategory;
struct SpreadsheetCase {
    const char* name;
    const char* show;
    const char* file;
    bool usedFolder;
    std::vector<Found> found;  // in the show's order
    int deleted;               // records that name no unit of the show
};
class SpreadsheetCompare : public FileCompare, public ::testing::WithParamInterface<SpreadsheetCase> {
protected:
    static std::string Fixture(const char* name) { return std::string(QW_TEST_DATA) + "/interchange/compare/" + name; }
};

TEST_P(SpreadsheetCompare, ReportsWhatTheFileChangesAloneAndLeavesTheShowUnchanged) {
    const SpreadsheetCase& c = GetParam();
    File5::OpenMenuItem(Fixture(c.show));
    ASSERT_GT(gTN, 1) << c.show;
    DocDirty(DocShow) = 0;
    ShowChanged = 0;
    if (c.usedFolder)
        for (int field = 1; field <= MapFields; ++field) ImportMap(field, MapUse) = field <= 7 ? int16_t(-1) : 0;
    const int16_t items = gTN;
    gReportWhere = ReportToWindow;
    CompareText(Fixture(c.file), [](CompareWnd& w) {
        for (pf::CheckBox* box :
             {&w.AddItemsListBtn, &w.DelItemsListBtn, &w.SoftPChgBtn, &w.ChngItemsBtn, &w.ChngCatsBtn})
            pf::user::Click(*box);
        pf::user::Click(w.CompareOKBtn);
    });

    ASSERT_EQ(gTN, items);
    std::vector<Found> found;
    for (int16_t item = 0; item < gTN; ++item) {
        const int32_t status = ScratchLongs(item);
        const std::string position = QW1::FNMakeStringStr(item, PositionCategory);
        const std::string unit = QW1::FNMakeStringStr(item, UnitCategory);
        if (status == CompareAdded) found.emplace_back(position, unit, Added);
        for (int category = 0; category <= LastColumnCategory && status > 0; ++category)
            if ((status & (int32_t{1} << category)) != 0) found.emplace_back(position, unit, category);
    }
    EXPECT_EQ(found, c.found);
    int deleted = 0;
    while (ScratchLongs(gTN + deleted) == CompareDeleted) ++deleted;
    EXPECT_EQ(deleted, c.deleted);
    const std::string report = TheReportsWnd().ReportTxt.Text();
    EXPECT_EQ(report.find("DELETED ITEMS:") != std::string::npos, c.deleted > 0) << report;
    EXPECT_EQ(DocDirty(DocShow), 0) << "the comparison put everything back";
    EXPECT_EQ(ShowChanged, 0);
    ExpectNothingPending();
}

// The two cells edited in show200.qw3 since its import.
const std::vector<Found> EditedCells = {{"1st Electric", "12", ColorCategory}, {"1st Electric", "20", PurposeCategory}};
// Those and the ten changes of the electrician's copy (its changes.txt), in the show's order.
const std::vector<Found> ElectriciansChanges = {
    {"1st Electric", "1", ColorCategory},   {"1st Electric", "6", ColorCategory},
    {"1st Electric", "12", ColorCategory},  {"1st Electric", "20", PurposeCategory},
    {"2nd Electric", "2", ColorCategory},   {"3rd Electric", "3", ChannelCategory},
    {"4th Electric", "6", PurposeCategory}, {"Box Boom SL", "7", ColorCategory},
    {"FOH Truss", "11", ChannelCategory},   {"FOH Truss", "21", ColorCategory},
    {"Boom SR", "1", PurposeCategory},      {"Cyc Electric", "20", ColorCategory}};
// The first unit's Purpose and the units of the position small.csv spells otherwise.
const std::vector<Found> Strasse = {
    {"FOH, left", "1", PurposeCategory}, {"Strasse Pipe", "1", Added}, {"Strasse Pipe", "2", Added}};

INSTANTIATE_TEST_SUITE_P(
    Files, SpreadsheetCompare,
    ::testing::Values(
        SpreadsheetCase{"SmallFresh", "small5.qw3", "small.csv", false, Strasse, 2},
        SpreadsheetCase{"SmallUsed", "small5.qw3", "small.csv", true, Strasse, 2},
        SpreadsheetCase{"ItsOwnFresh", "show200.qw3", "show200.csv", false, EditedCells, 0},
        SpreadsheetCase{"ItsOwnUsed", "show200.qw3", "show200.csv", true, EditedCells, 0},
        SpreadsheetCase{"ElectriciansFresh", "show200.qw3", "show200-elec.csv", false, ElectriciansChanges, 0},
        SpreadsheetCase{"ElectriciansUsed", "show200.qw3", "show200-elec.csv", true, ElectriciansChanges, 0}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace

}  // namespace CompareWnd_test
