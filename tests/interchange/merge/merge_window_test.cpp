// tests/interchange/merge/merge_window_test.cpp: File > Merge... and the File
// Merge window: the general parts each file kind offers, the category list
// (grey rows that beep, the "all" button, scrolling), the mark field and the
// refused mark, and every way out leaving the show as the document.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "app/DetectIdleTimeWnd.h"
#include "core/one_window.h"
#include "files/save_show.h"
#include "interchange/import/ImportWnd.h"
#include "interchange/merge/MergeWnd.h"
#include "interchange/merge/merge_choices.h"
#include "model/text_to_num.h"
#include "model/value_text.h"
#include "platform/drawing/window_surface.h"
#include "platform/runtime/files.h"
#include "platform/scripting/script.h"
#include "platform/scripting/user_actions.h"
#include "platform/windows/msgbox.h"
#include "state/code_numbers.h"
#include "state/file_state.h"
#include "state/interchange_state.h"
#include "state/other_show_state.h"
#include "state/phrase_tables.h"
#include "state/phrases_state.h"
#include "state/show_state.h"
#include "state/show_tables.h"
#include "state/worksheet_state.h"
#include "support/main_window.h"
#include "support/show_builder.h"
#include "support/temp_files.h"
#include "worksheet/DisplayWnd.h"
#include "worksheet/popup_fields.h"

namespace merge_window_test {

namespace {

using Strings = std::vector<std::string>;

// A press in the middle of the row of category c with the list at first.
int RowY(int c, int first = 0) { return Merge::FirstRowTop + (c - first) * Merge::RowPitch() + Merge::RowPitch() / 2; }

// Gives -1 for a ticked category and 0 for one that is not.
int16_t Mark(int c) { return ScratchList(MergeCategories + c); }

// The colours of the pixels in a row's name box.
std::set<int32_t> RowColors(MergeWnd& w, int c) {
    // Samples one point per pixel, stopping one pixel short of the next row. A set is enough
    // because the tests ask whether a colour occurs at all: black text is found in an available
    // row and not in a grey one.
    std::set<int32_t> colors;
    const int top = Merge::FirstRowTop + c * Merge::RowPitch();
    for (int y = top; y < top + Merge::RowPitch() - Px; y += Px)
        for (int x = 735; x < 2500; x += Px) colors.insert(w.Surface().ReadPixel(x, y));
    return colors;
}

// Reads the field row by row in a fixed order, so two surfaces of the same scale can be compared
// pixel by pixel with a plain vector comparison.
std::vector<int32_t> MarkFieldPixels(pf::Surface& s) {
    std::vector<int32_t> pixels;
    for (int y = MergeWnd::MarkFieldTop; y < MergeWnd::MarkFieldTop + 300; y += Px)
        for (int x = MergeWnd::MarkFieldLeft; x < MergeWnd::MarkFieldLeft + MergeWnd::MarkFieldWidth; x += Px)
            pixels.push_back(s.ReadPixel(x, y));
    return pixels;
}

// Draws the expected field on a separate surface with the window's size and background, so the
// comparison needs no stored picture. The background colour is set before Clear, which fills the
// surface with it.
std::vector<int32_t> MarkFieldFor(MergeWnd& w, const std::string& caption) {
    pf::WindowSurface s;
    s.Resize(w.Surface().WidthPixels(), w.Surface().HeightPixels());
    s.SetBackColor(w.Surface().BackColor());
    s.Clear();
    Pops::DrawThePopUp(s, caption, MergeWnd::MarkFieldTop, MergeWnd::MarkFieldLeft, MergeWnd::MarkFieldWidth);
    return MarkFieldPixels(s);
}

// Offers two ways into the File Merge window: MergeFile goes through the menu and the file dialog,
// while MergeText sets the state for delimited text itself and opens the window directly.
class FileMerge : public MainWindowShown {
protected:
    void BeforeShown() override {
        // Channels are stored as ten times their number, so the three items hold 10, 20 and 30 for
        // channels 1, 2 and 3.
        for (int channel : {1, 2, 3}) ListRow(AddItem({{ChannelCategory, channel * 10}}));
    }
    void TearDown() override {
        ReleaseWindow<MergeWnd>();
        ReleaseWindow<ImportWnd>();
        MainWindowShown::TearDown();
    }
    std::string Write(const std::string& name, const std::string& bytes) {
        // The name is appended directly, so Folder() has to end with a separator. Binary mode
        // keeps the line ends as the test wrote them.
        const std::string path = Folder() + name;
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }
    // The current show saved as a second file to merge.
    std::string SavedShow() {
        // A successful save returns -1. EXPECT is used because ASSERT would need a function that
        // returns void. The file holds the show as it stands at this call, so a test that needs a
        // difference changes the show afterwards.
        EXPECT_EQ(File4::FNSaveVer3File("Other.qw3", Folder(), -1), -1);
        return Folder() + "Other.qw3";
    }
    // File > Merge... of path; actions run in the File Merge window.
    static void MergeFile(const std::string& path, const std::function<void(MergeWnd&)>& actions) {
        // The queued function keeps the actions by reference, so the window must open and close
        // before MergeFile returns. The menu choice below runs it to its end, which is why the
        // modal and the dialog answer are queued first, and why the actions must close the window.
        pf::script::QueueModal([&](pf::Form& f) {
            auto& w = static_cast<MergeWnd&>(f);
            // Painted before the actions, as some of them read pixels from the window's surface.
            pf::user::Paint(w);
            actions(w);
        });
        pf::script::QueueDialogAnswer(pf::DialogAnswer::File(path));
        pf::user::ChooseMenu(TheDisplayWnd().MergeItem);
    }
    // The window as the Matching Methods window opens it for delimited text
    // whose fields feed these categories.
    static void MergeText(std::initializer_list<int> categories, const std::function<void(MergeWnd&)>& actions,
                          int16_t kind = DocTabText) {
        // Fields are numbered from 1 in the order of the list, so {ChannelCategory,
        // PositionCategory} makes field 1 Channel and field 2 Position.
        ImportFieldCount = int16_t(categories.size());
        int field = 1;
        for (int c : categories) ImportMap(field++, MapCategory) = int16_t(c);
        OtherFileKind = CurrentDoc = kind;
        ChooseRequester = RequesterImportMerge;
        // The same short record serves every map, even one with a single category, because these
        // tests stop at the window or at the queued step and never merge it.
        FileImage = "10\tFOH\r\n";
        FileImageLength = int32_t(FileImage.size());
        pf::script::QueueModal([&](pf::Form& f) {
            auto& w = static_cast<MergeWnd&>(f);
            pf::user::Paint(w);
            actions(w);
        });
        MergeWnd::Open();
    }
    // Every end short of a merge: idle, the show the document, no image.
    static void ExpectRoadEnded() {
        EXPECT_EQ(gProgressType, 0);
        EXPECT_EQ(CurrentDoc, DocShow);
        EXPECT_EQ(ChooseRequester, RequesterView);
        EXPECT_EQ(FileImageLength, 0);
        // An empty queue shows that no merge step was left waiting, which the other four values
        // alone would not tell.
        EXPECT_EQ(SpecialQueue(0), 0);
    }
};

// Which general parts a kind of merge file offers: unchecked and enabled, or
// greyed and disabled.
struct KindCase {
    const char* name;
    // The raw number of the file kind, passed on to MergeText as the kind of both the other file
    // and the current document.
    int16_t kind;
    // The first flag governs the five parts any show file has, the second the three that need a
    // version 3 file.
    bool show, version3;
};

class GeneralPartsByKind : public FileMerge, public ::testing::WithParamInterface<KindCase> {};

TEST_P(GeneralPartsByKind, AreOfferedOnlyWhereTheFileHasThem) {
    MergeText(
        {ChannelCategory},
        [](MergeWnd& w) {
            // The loop variable is a pointer to each box, so the caption printed after a failure
            // names the box concerned.
            for (pf::CheckBox* box :
                 {&w.MergeCtlBtn, &w.MergeStkBtn, &w.MergeColInfoBtn, &w.MergeVocabBtn, &w.MergeFootsBtn}) {
                EXPECT_EQ(box->Value(), GetParam().show ? pf::vbUnchecked : pf::vbGrayed) << box->Caption();
                EXPECT_EQ(box->Enabled(), GetParam().show) << box->Caption();
            }
            for (pf::CheckBox* box : {&w.MergePosNotesBtn, &w.MergeCktNotesBtn, &w.ColNamesBtn}) {
                EXPECT_EQ(box->Value(), GetParam().version3 ? pf::vbUnchecked : pf::vbGrayed) << box->Caption();
                EXPECT_EQ(box->Enabled(), GetParam().version3) << box->Caption();
            }
            pf::user::Click(w.MergeCnclBtn);
        },
        GetParam().kind);
}

// The older show is the case that separates the two groups: kind 10 offers the five general parts
// unchecked and enabled, yet has the two kinds of notes and the column names greyed. Both text
// kinds have all eight greyed.
INSTANTIATE_TEST_SUITE_P(Kinds, GeneralPartsByKind,
                         ::testing::Values(KindCase{"Version3Show", 1, true, true},
                                           KindCase{"OlderShow", 10, true, false}, KindCase{"TabText", 2, false, false},
                                           KindCase{"CommaText", 3, false, false}),
                         [](const auto& row) { return std::string(row.param.name); });

// The steps build on each other: each press starts from the ticks the one before it left, so their
// order matters.
TEST_F(FileMerge, OnlyCategoriesTheFieldsFeedCanBeTicked) {
    MergeText({ChannelCategory, PositionCategory}, [](MergeWnd& w) {
        EXPECT_TRUE(RowColors(w, ChannelCategory).count(0));
        EXPECT_FALSE(RowColors(w, UnitCategory).count(0));
        // Unit# is not fed by any field, so the press gives one sound and leaves the mark at 0.
        pf::user::ClickAt(w, pf::vbLeftButton, 0, 1500, RowY(UnitCategory));
        EXPECT_EQ(pf::script::Sounds().size(), 1u);
        EXPECT_EQ(Mark(UnitCategory), 0);
        pf::user::ClickAt(w, pf::vbLeftButton, 0, 1500, RowY(ChannelCategory));
        EXPECT_EQ(Mark(ChannelCategory), -1);
        // Above the first row nothing changes.
        pf::user::ClickAt(w, pf::vbLeftButton, 0, 1500, Merge::FirstRowTop - 10);
        // Ten twips above the first row is a press that integer division could misplace: -10
        // divided by the row pitch gives 0, not -1, which would name the first row.
        EXPECT_EQ(Mark(MarkCategory), 0);
        EXPECT_EQ(Mark(ChannelCategory), -1);
        // Some ticked: the button clears all; none ticked: it ticks every available one.
        pf::user::Click(w.AllArrow);
        for (int c = 0; c <= LastColumnCategory; ++c) EXPECT_EQ(Mark(c), 0) << c;
        pf::user::Click(w.AllArrow);
        for (int c = 0; c <= LastColumnCategory; ++c)
            EXPECT_EQ(Mark(c), c == ChannelCategory || c == PositionCategory ? -1 : 0) << c;
        // Scrolled, a press lands on the row shown there.
        pf::user::DragThumb(w.MergeScrollBar, PositionCategory);
        // With Position scrolled to the top, RowY(c, c) is the middle of the first row drawn. The
        // button has just ticked Position, so a press there unticks it; if scrolling were ignored,
        // the press would go to category 0.
        pf::user::ClickAt(w, pf::vbLeftButton, 0, 1500, RowY(PositionCategory, PositionCategory));
        EXPECT_EQ(Mark(PositionCategory), 0);
        pf::user::Click(w.MergeCnclBtn);
    });
    // Still one sound after the whole run, so none of the presses after the grey row beeped.
    EXPECT_EQ(pf::script::Sounds().size(), 1u);
    ExpectRoadEnded();
}

TEST_F(FileMerge, MarkFieldShowsTheLetterPaintedAndChosen) {
    MergeText({ChannelCategory}, [](MergeWnd& w) {
        // The captions must match the drawn text to the space, as the comparison is by pixels: two
        // spaces before A here, one before B below.
        EXPECT_EQ(MarkFieldPixels(w.Surface()), MarkFieldFor(w, "Mark:  A"));
        // Queued ahead of the press because the popup is answered while MouseDown is still
        // running. Index 1 is the second mark, B.
        pf::script::QueuePopupChoice("MarkItem", 1);
        pf::user::MouseDown(w, pf::vbLeftButton, 0, MergeWnd::MarkFieldLeft + 10, MergeWnd::MarkFieldTop + 10);
        EXPECT_EQ(MergeMarkText, "B");
        EXPECT_TRUE(w.MarkItem[1].Checked());
        EXPECT_FALSE(w.MarkItem[0].Checked());
        EXPECT_EQ(MarkFieldPixels(w.Surface()), MarkFieldFor(w, "Mark: B"));
        pf::user::Click(w.MergeCnclBtn);
    });
}

// A mark for added items that is no mark letter once upper-cased and trimmed.
struct RefusedMark {
    const char* name;
    // The letters the mark is picked from. The two cases differ from the usual row at the first
    // place, which is the one the window starts on when nothing else is chosen.
    const char* markSymbols;
};

class MarkRefused : public FileMerge, public ::testing::WithParamInterface<RefusedMark> {};

TEST_P(MarkRefused, GivesTheMessageAndMergesNothing) {
    // Replaced before the window opens, so that its starting mark is already the refused one.
    MarkSymbols = GetParam().markSymbols;
    pf::script::QueueMsgBoxAnswer(pf::vbOK);
    MergeText({ChannelCategory}, [](MergeWnd& w) {
        pf::user::Click(w.AllArrow);
        // A category is ticked and both adding and marking are on, so the mark is the one thing
        // that stands in the way of the merge.
        w.MergeAddBtn.SetValue(pf::vbChecked);
        w.MergeMarkBtn.SetValue(pf::vbChecked);
        pf::user::Click(w.MergeOKBtn);
    });
    // ASSERT stops the test here when no box came, since the next line reads the first message.
    ASSERT_EQ(pf::script::Messages().size(), 1u);
    EXPECT_EQ(pf::script::Messages()[0].prompt,
              "Sorry!\r\nIn order to mark added items,\r\nyou need to enter a valid mark.");
    ExpectRoadEnded();
}

INSTANTIATE_TEST_SUITE_P(Marks, MarkRefused,
                         ::testing::Values(RefusedMark{"Blank", " BCDEFPRSTW$?!*"},
                                           RefusedMark{"LowerCaseLetter", "aBCDEFPRSTW$?!*"}),
                         [](const auto& row) { return std::string(row.param.name); });

// With no category and no general part ticked, OK ends the road just as Cancel does.
TEST_F(FileMerge, OkWithNothingChosenLeavesTheShowTheDocument) {
    MergeText({ChannelCategory}, [](MergeWnd& w) { pf::user::Click(w.MergeOKBtn); });
    ExpectRoadEnded();
}

TEST_F(FileMerge, TextWithACategoryTickedQueuesTheImportMerge) {
    // Chosen in the Importing window on the usual road. OK has to carry it over into
    // SkipFirstPending for the queued step.
    ImportSkipFirst = -1;
    MergeText({ChannelCategory}, [](MergeWnd& w) {
        pf::user::Click(w.AllArrow);
        pf::user::Click(w.MergeOKBtn);
    });
    EXPECT_EQ(SpecialQueue(0), 1);
    EXPECT_EQ(SpecialQueue(1), ActionImportMergeStep);
    EXPECT_EQ(SkipFirstPending, -1);
    // The text must still be there, because the queued step has yet to read it.
    EXPECT_GT(FileImageLength, 0);
}

// A show file is turned into tab-delimited records, so that the same import-merge step can take
// them as it takes a text file.
TEST_F(FileMerge, ShowFileWithChannelTickedLeavesItsRecordsForTheImportMerge) {
    const std::string other = SavedShow();
    MergeFile(other, [](MergeWnd& w) {
        EXPECT_EQ(w.MergeFileTxt.Caption(), "Other.qw3");
        pf::user::ClickAt(w, pf::vbLeftButton, 0, 1500, RowY(ChannelCategory));
        pf::user::Click(w.MergeOKBtn);
    });
    // The map is written anew for these records: 25 fields, the ID number first and the External
    // ID last.
    EXPECT_EQ(ImportFieldCount, 25);
    EXPECT_EQ(ImportMap(1, MapCategory), ItemIdCategory);
    EXPECT_EQ(ImportMap(25, MapCategory), ExternalIdCategory);
    EXPECT_EQ(SpecialQueue(0), 1);
    EXPECT_EQ(SpecialQueue(1), ActionImportMergeStep);
    // The records made from a show have no heading line, so no first record is to be skipped.
    EXPECT_EQ(SkipFirstPending, 0);
    EXPECT_EQ(CurrentDoc, DocTabText);
    EXPECT_EQ(TempFiles(Folder()), Strings{});
    // One line for each of the three items of the saved show.
    EXPECT_EQ(std::count(FileImage.begin(), FileImage.end(), '\n'), 3);
}

// General parts without a category: brought in, and nothing is left to
// match, so the road ends there.
TEST_F(FileMerge, ShowFileWithGeneralPartsOnlyEndsTheRoadAfterThem) {
    // The footnote is saved as "Theirs" and then changed to "Mine", so the text found after the
    // merge tells which of the two shows it came from.
    NoteTexts(FootnoteRow, 2) = "Theirs";
    const std::string other = SavedShow();
    NoteTexts(FootnoteRow, 2) = "Mine";
    MergeFile(other, [](MergeWnd& w) {
        pf::user::Click(w.MergeFootsBtn);
        pf::user::Click(w.MergeOKBtn);
    });
    EXPECT_EQ(NoteTexts(FootnoteRow, 2), "Theirs");
    ExpectRoadEnded();
    EXPECT_EQ(TempFiles(Folder()), Strings{});
}

// A show file's merge is not offered for automation: its replay takes
// delimited text only. Its end leaves the program idle, the show the document.
TEST_F(FileMerge, ShowFileMergeRunsToItsEndWithoutTheOffer) {
    const std::string other = SavedShow();
    // Item 1 was saved with 20 and is now changed, so only a merge that really ran can bring the
    // 20 back.
    ItemTable(1, ChannelCategory) = 990;
    MergeFile(other, [](MergeWnd& w) {
        pf::user::ClickAt(w, pf::vbLeftButton, 0, 1500, RowY(ChannelCategory));
        pf::user::Click(w.MergeOKBtn);
    });
    DetectIdleTimeWnd idle;
    idle.Load();
    // With the timer control off, idle turns come from the calls below and not from elapsed time.
    idle.DetectIdleTimeCtrl.SetEnabled(false);
    // At most ten turns are given, so a step that keeps queueing itself fails the checks below and
    // does not hang the test.
    for (int turn = 0; turn < 10 && SpecialQueue(0) > 0; ++turn) idle.CheckNulls();
    EXPECT_EQ(ItemTable(1, ChannelCategory), 20);
    EXPECT_TRUE(pf::script::Messages().empty());
    ExpectRoadEnded();
    EXPECT_EQ(TempFiles(Folder()), Strings{});
}

// Thirty units on a Pipe, each merged from a record with the same trouble: a
// Channel no unit takes in a comma file, or a Purpose of a show file that a
// full list has no room for. One box comes, saying that the rest will not
// be shown, and the merge runs to its end: a Channel refused, or a Purpose
// without room, leaves each unit's own.
struct MergeTroubleCase {
    const char* name;
    // Chooses the road in the test body: true saves the show and merges the file through the menu,
    // false builds comma text and opens the window directly.
    bool showFile;
    // The start of the expected prompt. The test adds the sentence saying that further troubles
    // will not be shown.
    std::string box;
    int category;
    Strings cells;  // of the first two units after the merge
};

class ManyTroubledRecords : public FileMerge, public ::testing::WithParamInterface<MergeTroubleCase> {
protected:
    // Takes the place of the base fixture's three channel items, so items 0 and 1 are units 1 and
    // 2 on the Pipe.
    void BeforeShown() override {
        for (int k = 1; k <= 30; ++k)
            ListRow(AddTypedItem({{PositionCategory, "Pipe"},
                                  {UnitCategory, std::to_string(k)},
                                  {PurposeCategory, "Theirs " + std::to_string(k)},
                                  {ChannelCategory, std::to_string(k)}}));
    }
};

TEST_P(ManyTroubledRecords, ShowOneBoxAndTheMergeEnds) {
    const MergeTroubleCase& c = GetParam();
    const int category = c.category;
    if (c.showFile) {
        // Saved before the Purpose list is refilled, so the file still carries the "Theirs" names.
        const std::string other = SavedShow();
        std::vector<std::string> names;
        // Filling all MaxPhrases places leaves no room for a new name. Items keep their slot
        // numbers, so unit 1, entered with "Theirs 1" in the first slot, now reads "Mine 1", which
        // is also what it must read after the merge.
        for (int n = 1; n <= MaxPhrases; ++n) names.push_back("Mine " + std::to_string(n));
        FillNames(PurposeList, names);
        pf::script::QueueMsgBoxAnswer(pf::vbOK);
        MergeFile(other, [category](MergeWnd& w) {
            // Scrolling puts the category at the top of the list, so the press lands inside the
            // window however far down the category stands.
            pf::user::DragThumb(w.MergeScrollBar, category);
            pf::user::ClickAt(w, pf::vbLeftButton, 0, 1500, RowY(category, category));
            pf::user::Click(w.MergeOKBtn);
        });
    } else {
        std::string records;
        // Gives lines such as "Pipe,1,TBD", each matching one unit by Position and Unit# and each
        // with a Channel that cannot be read.
        for (int k = 1; k <= 30; ++k) records += "Pipe," + std::to_string(k) + ",TBD\r\n";
        const int fields[] = {PositionCategory, UnitCategory, ChannelCategory};
        ImportFieldCount = 3;
        for (int f = 0; f < 3; ++f) ImportMap(f + 1, MapCategory) = int16_t(fields[f]);
        // Stands in for the choice made in the Matching Methods window, which this road leaves
        // out: records are matched by Position and Unit#.
        MatchHasPosition = MatchHasUnit = -1;
        // Character code 44 is the comma.
        ImportSeparator = 44;
        OtherFileKind = CurrentDoc = DocCommaText;
        ChooseRequester = RequesterImportMerge;
        FileImage = records;
        FileImageLength = int32_t(FileImage.size());
        pf::script::QueueModal([category](pf::Form& f) {
            auto& w = static_cast<MergeWnd&>(f);
            pf::user::Paint(w);
            pf::user::ClickAt(w, pf::vbLeftButton, 0, 1500, RowY(category));
            pf::user::Click(w.MergeOKBtn);
        });
        pf::script::QueueMsgBoxAnswer(pf::vbOK);
        MergeWnd::Open();
    }
    DetectIdleTimeWnd idle;
    idle.Load();
    idle.DetectIdleTimeCtrl.SetEnabled(false);
    for (int turn = 0; turn < 10 && SpecialQueue(0) > 0; ++turn) idle.CheckNulls();
    ASSERT_FALSE(pf::script::Messages().empty());
    EXPECT_EQ(pf::script::Messages()[0].prompt, c.box + "\r\nAny more in this merge will not be shown.");
    // Thirty records had the same trouble, and one box is all that may have come.
    EXPECT_EQ(pf::script::Messages().size(), 1u);
    EXPECT_EQ((Strings{QW1::FNMakeBareStringStr(ItemTable(0, category), category),
                       QW1::FNMakeBareStringStr(ItemTable(1, category), category)}),
              c.cells);
    ExpectRoadEnded();
    // A value typed after the merge is told of again.
    pf::script::QueueMsgBoxAnswer(pf::vbOK);
    QW1::FNTextToNum("TBD", ChannelCategory, 0);
    // Searching backwards from position 0 can match only at the start, so a result of 0 means that
    // the prompt begins with this text.
    EXPECT_EQ(pf::script::Messages().back().prompt.rfind("Sorry!\r\n\"TBD\"", 0), 0u);
    EXPECT_EQ(pf::script::Messages().size(), 2u);
}

// The first expected box has 23 spaces after the word Channel; they belong to the prompt and are
// compared with it. Its units keep channels 1 and 2, since the unreadable value is refused.
INSTANTIATE_TEST_SUITE_P(
    Kinds, ManyTroubledRecords,
    ::testing::Values(MergeTroubleCase{"UnreadableInCommaText", false,
                                       "Sorry!\r\n\"TBD\"\r\nis not a valid entry for Channel" + std::string(23, ' '),
                                       ChannelCategory, Strings{"1", "2"}},
                      MergeTroubleCase{"NoRoomFromAShowFile", true, "Sorry!\r\nNo more room for Purpose",
                                       PurposeCategory, Strings{"Mine 1", "Mine 2"}}),
    [](const auto& row) { return std::string(row.param.name); });

// Neither a File Merge nor an Importing window is queued, as the file must be turned away before
// one opens.
TEST_F(FileMerge, FileOfAnotherKindIsRefused) {
    const std::string path = Write("notes.txt", "QW3 Layout? no\r\n");
    pf::script::QueueMsgBoxAnswer(pf::vbOK);
    pf::script::QueueDialogAnswer(pf::DialogAnswer::File(path));
    pf::user::ChooseMenu(TheDisplayWnd().MergeItem);
    ASSERT_EQ(pf::script::Messages().size(), 1u);
    EXPECT_EQ(pf::script::Messages()[0].prompt,
              "Sorry!\r\nQwendolrake didn't recognize that file\r\nas one it knows how to use!");
    ExpectRoadEnded();
}

TEST_F(FileMerge, AFileTooBigToReadIsRefusedUnread) {
    const std::string path = Write("huge.tab", "10\tFOH\r\n");
    // The file is stretched without writing its contents: 256 shifted left by 20 is 268,435,456
    // bytes, and one more makes it the smallest size over 256 MiB.
    std::filesystem::resize_file(path, (std::uintmax_t{256} << 20) + 1);
    pf::script::QueueMsgBoxAnswer(pf::vbOK);
    pf::script::QueueDialogAnswer(pf::DialogAnswer::File(path));
    pf::user::ChooseMenu(TheDisplayWnd().MergeItem);
    ASSERT_EQ(pf::script::Messages().size(), 1u);
    EXPECT_EQ(pf::script::Messages()[0].prompt, "Sorry!\r\n\"" + path + "\"\r\nis too big to import.");
    // The refusal has to come before the read, so the image stays empty and no window opens.
    EXPECT_EQ(FileImage.size(), 0u);
    EXPECT_TRUE(pf::script::ModalWindows().empty());
    ExpectRoadEnded();
}

// Checks that cancelling a merge leaves nothing behind that would make the next Open act as a
// merge. The mark field tells the two apart: it is enabled for a plain import and disabled for a
// merge.
TEST_F(FileMerge, AfterCancelATabFileOpensThePlainImportingWindow) {
    MergeFile(SavedShow(), [](MergeWnd& w) { pf::user::Click(w.MergeCnclBtn); });
    ExpectRoadEnded();
    const std::string tab = Write("data.tab", "10\tFOH\r\n");
    ShowChanged = 0;
    DocDirty(DocShow) = 0;
    pf::script::QueueModal([](pf::Form& f) {
        auto& w = static_cast<ImportWnd&>(f);
        EXPECT_TRUE(w.MarkImportTxt.Enabled());
        pf::user::Click(w.ImptCnclBtn);
    });
    pf::script::QueueDialogAnswer(pf::DialogAnswer::File(tab));
    pf::user::ChooseMenu(TheDisplayWnd().OpenItem);
    // The list also holds the File Merge window from the first half of the test, so the last entry
    // is the one to look at.
    EXPECT_EQ(pf::script::ModalWindows().back(), "ImportWnd");
}

TEST_F(FileMerge, TextFileGoesToTheImportingWindowAsAMerge) {
    const std::string tab = Write("data.tab", "10\tFOH\r\n");
    pf::script::QueueModal([](pf::Form& f) {
        auto& w = static_cast<ImportWnd&>(f);
        EXPECT_FALSE(w.MarkImportTxt.Enabled());
        EXPECT_FALSE(w.ImportMarkTxt.Enabled());
        // Read while the window is open, because cancelling puts the requester back to the plain
        // view.
        EXPECT_EQ(ChooseRequester, RequesterImportMerge);
        pf::user::Click(w.ImptCnclBtn);
    });
    pf::script::QueueDialogAnswer(pf::DialogAnswer::File(tab));
    pf::user::ChooseMenu(TheDisplayWnd().MergeItem);
    EXPECT_EQ(OtherFilePath, tab);
    EXPECT_EQ(AutoDataPath, tab);
    ExpectRoadEnded();
}

}  // namespace

}  // namespace merge_window_test
