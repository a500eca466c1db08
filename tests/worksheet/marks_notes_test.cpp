// tests/worksheet/marks_notes_test.cpp: the Marks Editor (its choices, the
// outline of the marks in use, the change, the hover note), the Notes & Marks
// window (its pages, scrolling, letters, fonts and hand-over to the show), and
// the Edit menu's Snapshot, Show List and Add Items.
#include <gtest/gtest.h>

#include <string>

#include "core/one_window.h"
#include "core/text_edits.h"
#include "files/save_show.h"
#include "phrases/ChooseNameWnd.h"
#include "platform/drawing/surface.h"
#include "platform/drawing/window_surface.h"
#include "platform/runtime/files.h"
#include "platform/scripting/script.h"
#include "platform/scripting/user_actions.h"
#include "platform/windows/dialogs.h"
#include "platform/windows/msgbox.h"
#include "state/adding_state.h"
#include "state/code_numbers.h"
#include "state/main_window_state.h"
#include "state/phrase_tables.h"
#include "state/phrases_state.h"
#include "state/settings_state.h"
#include "state/show_state.h"
#include "state/show_tables.h"
#include "state/worksheet_state.h"
#include "support/main_window.h"
#include "support/show_builder.h"
#include "worksheet/DisplayWnd.h"
#include "worksheet/body_clicks.h"
#include "worksheet/editing/AddingUnitsWnd.h"
#include "worksheet/editing/MarksWnd.h"
#include "worksheet/editing/NotesWnd.h"
#include "worksheet/editing/adding_rows.h"
#include "worksheet/editing/edit_menu.h"
#include "worksheet/editing/marks.h"
#include "worksheet/editing/notes.h"
#include "worksheet/file_commands.h"
#include "worksheet/menu_enabling.h"

namespace marks_notes_test {

namespace {

DisplayWnd& W() { return TheDisplayWnd(); }

// The Adding Units row of the category.
int RowOf(int category) {
    for (int r = 0; r <= AddingLastRow; ++r)
        if (DefaultColumnOrder(r) == category) return r;
    return -1;
}

void Choose(pf::Menu& item) {
    Adding::AdjustMenus();
    pf::user::ChooseMenu(item);
}

constexpr int32_t MarkBit = int32_t{1} << MarkCategory;
constexpr int16_t MarkC = 1 << 2;  // the third mark, "C"

// A point inside mark k's column, at y.
int ColumnX(int k) { return Display2::MarkColumnLeft + Display2::MarkColumnPitch * k + 100; }
// The middle of the three button rows, 20 pixels each.
enum ButtonRow { TurnOnRow = 0, TurnOffRow = 1, NoChangeRow = 2 };
int ButtonY(ButtonRow row) { return Display2::ButtonsTop + row * 20 * Px + 10 * Px; }

class MarksAndNotes : public MainWindowShown {
protected:
    void BeforeShown() override { pf::MkDir(Folder() + "Settings"); }
    void TearDown() override {
        ReleaseWindow<MarksWnd>();
        ReleaseWindow<NotesWnd>();
        ReleaseWindow<ChooseNameWnd>();
        ReleaseWindow<AddingUnitsWnd>();
        MainWindowShown::TearDown();
    }
    static MarksWnd& Marks() { return TheMarksWnd(); }
    static NotesWnd& Notes() { return TheNotesWnd(); }
    // Rows 0 to n - 1 listing items 0 to n - 1, each with a Channel; the Mark
    // column current.
    static void Rows(int n) {
        for (int k = 0; k < n; ++k) ListRow(AddItem({{ChannelCategory, 10 * (k + 1)}}));
        gCid = MarkCategory;
    }
    static void OpenMarks() {
        Choose(W().ShowListItem);
        ASSERT_TRUE(Marks().Visible());
        pf::user::Paint(Marks());
    }
    static void Press(int k, ButtonRow row) {
        pf::user::MouseDown(Marks(), pf::vbLeftButton, 0, ColumnX(k), ButtonY(row));
    }
    static void OpenNotes() {
        Choose(W().NotesMarksItem);
        ASSERT_TRUE(Notes().Visible());
        pf::user::Paint(Notes());
    }
    // A press on a tab: 0 Footnotes, 1 Mark Notes, in the picture's own twips.
    static void Tab(int page) {
        const int x = (page == 0 ? 60 : 140) * Px;
        Notes().TabPicture.MouseDown(pf::vbLeftButton, 0, float(x), float(NotesWnd::TabTop + 10 * Px));
    }
    static std::string Numbers() {
        std::string shown;
        for (int r = 1; r <= NotesWnd::Lines; ++r) shown += Notes().FootNum[r].Text() + " ";
        return shown;
    }
};

}  // namespace

TEST_F(MarksAndNotes, EachMarkHasOneChoiceAndReopeningClearsThem) {
    Rows(1);
    OpenMarks();
    EXPECT_EQ(pf::ActiveFormName(), "MarksWnd");
    Press(2, TurnOnRow);
    EXPECT_EQ(MarksTurnOn, MarkC);
    Press(2, TurnOffRow);
    EXPECT_EQ(MarksTurnOn, 0);
    EXPECT_EQ(MarksTurnOff, MarkC);
    // Between two columns and below the buttons nothing changes.
    pf::user::MouseDown(Marks(), pf::vbLeftButton, 0, ColumnX(2) + 200, ButtonY(TurnOnRow));
    pf::user::MouseDown(Marks(), pf::vbLeftButton, 0, ColumnX(2), ButtonY(NoChangeRow) + 40 * Px);
    EXPECT_EQ(MarksTurnOff, MarkC);
    Press(2, NoChangeRow);
    EXPECT_EQ(MarksTurnOn, 0);
    EXPECT_EQ(MarksTurnOff, 0);
    Press(0, TurnOnRow);
    Press(14, TurnOffRow);
    EXPECT_EQ(MarksTurnOn, 1);
    EXPECT_EQ(MarksTurnOff, 1 << 14);
    pf::user::Click(Marks().MarksCancelBtn);
    EXPECT_FALSE(Marks().Loaded());
    EXPECT_EQ(WindowOpen(MarksWnd::WindowNumber), 0);
    OpenMarks();
    EXPECT_EQ(MarksTurnOn, 0);
    EXPECT_EQ(MarksTurnOff, 0);
}

TEST_F(MarksAndNotes, TurnOffReachesEverySelectedMarkCellAndNoOther) {
    Rows(5);
    ItemTable(1, MarkCategory) = MarkC | 1;
    ItemTable(3, MarkCategory) = MarkC;  // its row has another cell selected
    ItemTable(4, MarkCategory) = MarkC;  // nothing of its row selected
    gSel(0) = MarkBit;
    gSel(1) = MarkBit | ChannelBit;
    gSel(2) = MarkBit;
    gSel(3) = ChannelBit;
    Display2::MarksMakeNow();
    EXPECT_EQ(MarksNow, MarkC | 1);
    OpenMarks();
    // The mark in use is outlined, one not in use is not.
    const int outlineX = Display2::MarkColumnLeft + Display2::MarkColumnPitch * 2 - 2 * Px;
    const int otherX = Display2::MarkColumnLeft + Display2::MarkColumnPitch * 3 - 2 * Px;
    EXPECT_EQ(Marks().Surface().ReadPixel(outlineX, Display2::LetterTop + 100), pf::vbBlack);
    EXPECT_EQ(Marks().Surface().ReadPixel(otherX, Display2::LetterTop + 100), pf::vbWhite);
    Press(2, TurnOffRow);
    Press(5, TurnOnRow);
    pf::user::Click(Marks().MarksOKBtn);
    EXPECT_EQ(ItemTable(0, MarkCategory), 1 << 5);
    EXPECT_EQ(ItemTable(1, MarkCategory), 1 | 1 << 5);
    EXPECT_EQ(ItemTable(2, MarkCategory), 1 << 5);
    EXPECT_EQ(ItemTable(3, MarkCategory), MarkC);
    EXPECT_EQ(ItemTable(4, MarkCategory), MarkC);
    EXPECT_FALSE(Marks().Loaded());
    EXPECT_EQ(UndoKind, CellEditUndo);
}

TEST_F(MarksAndNotes, ChangeWithoutASelectedMarkCellStillTakesTheUndoCopyAndMarksTheShow) {
    Rows(2);
    ItemTable(0, MarkCategory) = 1;
    gSel(0) = ChannelBit;
    DocDirty(DocShow) = 0;
    OpenMarks();
    Press(0, TurnOffRow);
    pf::user::Click(Marks().MarksOKBtn);
    EXPECT_EQ(ItemTable(0, MarkCategory), 1);
    EXPECT_EQ(UndoKind, CellEditUndo);
    EXPECT_EQ(DocDirty(DocShow), -1);
    EXPECT_FALSE(Marks().Loaded());
}

TEST_F(MarksAndNotes, ARowWithoutAnItemIsPassedOver) {
    Rows(2);
    RowList(1, 2) = -1;  // a row listing no item
    gNF = 2;
    for (int16_t r = 0; r <= 2; ++r) gSel(r) = MarkBit;
    OpenMarks();
    Press(1, TurnOnRow);
    pf::user::Click(Marks().MarksOKBtn);
    EXPECT_EQ(ItemTable(0, MarkCategory), 2);
    EXPECT_EQ(ItemTable(1, MarkCategory), 2);
    EXPECT_FALSE(Marks().Loaded());
}

TEST_F(MarksAndNotes, ThePointerOverAColumnShowsItsNote) {
    Rows(1);
    NoteTexts(MarkNoteRow, 3) = "  Moved in Act 2  ";
    OpenMarks();
    pf::user::MouseMove(Marks(), 0, 0, ColumnX(3), Display2::NoteAreaBottom - 20);
    EXPECT_EQ(Marks().MarksTxt.Caption(), "Moved in Act 2");
    pf::user::MouseMove(Marks(), 0, 0, ColumnX(3) + 200, Display2::LetterTop + 20);
    EXPECT_EQ(Marks().MarksTxt.Caption(), "");
}

TEST_F(MarksAndNotes, TheMarkColumnsButtonAndDoubleClickOpenTheEditor) {
    Rows(1);
    W().DisplayListBtn.SetEnabled(true);
    MarksTurnOn = 3;
    pf::user::Click(W().DisplayListBtn);
    EXPECT_TRUE(Marks().Visible());
    EXPECT_EQ(MarksTurnOn, 0);
    ReleaseWindow<MarksWnd>();
    DoubleClickCat = MarkCategory;
    DisplayMouseCode::BodyDoubleClick();
    EXPECT_TRUE(Marks().Visible());
}

TEST_F(MarksAndNotes, NotesScrollToTheLastFiveOfEachPage) {
    OpenNotes();
    EXPECT_EQ(Numbers(), "1 2 3 4 5 ");
    pf::user::DragThumb(Notes().FootnoteScrollBar, Notes().FootnoteScrollBar.Max());
    EXPECT_EQ(Numbers(), "96 97 98 99 100 ");
    Tab(1);
    EXPECT_EQ(NotesPage, MarkNoteRow);
    EXPECT_EQ(Notes().HelpContextID(), DimNotes::MarkNotesHelp);
    pf::user::DragThumb(Notes().FootnoteScrollBar, Notes().FootnoteScrollBar.Max());
    EXPECT_EQ(Numbers(), "W $ ? ! * ");
    EXPECT_FALSE(Notes().FootCheck[1].Visible());
}

TEST_F(MarksAndNotes, ATypedFootnoteIsKeptThroughScrollTabsAndClosing) {
    DocDirty(DocShow) = 0;
    OpenNotes();
    Notes().FootEF[2].SetText("Gel\tfrom stock");
    Notes().FootCheck[2].SetValue(pf::vbChecked);
    pf::user::ScrollStep(Notes().FootnoteScrollBar, 2);
    EXPECT_EQ(NoteTexts(FootnoteRow, 2), "Gel from stock");
    EXPECT_EQ(FootnoteBreakdown(2), 1);
    EXPECT_EQ(DocDirty(DocShow), -1);
    pf::user::ScrollStep(Notes().FootnoteScrollBar, -2);
    EXPECT_EQ(Notes().FootEF[2].Text(), "Gel from stock");
    Notes().FootEF[3].SetText("Spare lamp");
    Tab(1);
    EXPECT_EQ(NoteTexts(FootnoteRow, 3), "Spare lamp");
    Notes().FootEF[1].SetText("Warmers");
    pf::user::CloseBox(Notes());
    EXPECT_FALSE(Notes().Loaded());
    EXPECT_EQ(NoteTexts(MarkNoteRow, 0), "Warmers");
    OpenNotes();  // on the page shown last
    EXPECT_EQ(Numbers(), "A B C D E ");
    EXPECT_EQ(Notes().FootEF[1].Text(), "Warmers");
}

struct LetterCase {
    const char* name;
    const char* typed;
    char stored;
};
class MarkLetters : public MarksAndNotes, public ::testing::WithParamInterface<LetterCase> {};

TEST_P(MarkLetters, AreStoredAsTheirFirstCapital) {
    NotesPage = MarkNoteRow;
    OpenNotes();
    Notes().FootNum[2].SetText(GetParam().typed);
    pf::user::CloseBox(Notes());
    EXPECT_EQ(MarkSymbols[1], GetParam().stored);
    EXPECT_EQ(MarkSymbols[0], 'A');
}
INSTANTIATE_TEST_SUITE_P(Typed, MarkLetters,
                         ::testing::Values(LetterCase{"Lower", "b", 'B'}, LetterCase{"Two", "xy", 'X'},
                                           LetterCase{"Empty", "", 'B'}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(MarksAndNotes, ANoteTooWideTakesASmallerFontOrShowsItsAlert) {
    pf::WindowSurface& s = Notes().Surface();
    s.SetFontPoints(9.75);
    std::string justOver;
    while (s.MeasureWidth(justOver) < DimNotes::NoteFitWidth) justOver += 'x';
    NoteTexts(FootnoteRow, 2) = justOver;
    OpenNotes();
    EXPECT_LT(Notes().FootEF[1].Font().points, 9.75);
    EXPECT_FALSE(Notes().AlertPict[2].Visible());
    EXPECT_EQ(Notes().NotesAdviceTxt.Caption(), "Checked box means you want that footnote broken down during counting");
    pf::user::CloseBox(Notes());
    NoteTexts(FootnoteRow, 4) = std::string(120, 'W');
    OpenNotes();
    EXPECT_TRUE(Notes().AlertPict[4].Visible());
    EXPECT_FALSE(Notes().AlertPict[2].Visible());
    EXPECT_EQ(Notes().NotesAdviceTxt.Caption(), "CAUTION! Some entries are too long to show completely!");
}

TEST_F(MarksAndNotes, SavingWithTheWindowOpenSavesWhatIsTyped) {
    OpenNotes();
    Notes().FootEF[1].SetText("Check the haze");
    Notes().ShowNoteEF.SetText("Tour version");
    pf::script::QueueDialogAnswer(pf::DialogAnswer::File(Folder() + "Notes.qw3"));
    Display::SaveShowCommand();
    EXPECT_EQ(NoteTexts(FootnoteRow, 1), "Check the haze");
    EXPECT_EQ(QW2::TrimAll(ShowNote), "Tour version");
    EXPECT_EQ(ShowNote.size(), size_t(ShowNoteWidth));
    const std::string saved = pf::ReadAll(Folder() + "Notes.qw3");
    EXPECT_NE(saved.find("Check the haze"), std::string::npos);
    EXPECT_EQ(DocDirty(DocShow), 0);
}

TEST_F(MarksAndNotes, SnapshotFillsTheAddingRowsWithoutOpeningTheWindow) {
    SoundsOn = -1;
    pf::MkDir(Folder() + "Sounds");
    pf::SafeWrite(Folder() + "Sounds/camera.WAV", "RIFF");
    const int16_t item = ListRow(AddTypedItem({{PositionCategory, "Pipe 1"}, {UnitCategory, "7"}}));
    gChosen = -1;
    Choose(W().SnapshotItem);
    EXPECT_TRUE(pf::script::Sounds().empty());
    EXPECT_EQ(AddingTexts(0).find_first_not_of(' '), std::string::npos);
    gChosen = 0;
    ASSERT_EQ(RowList(1, 0), item);
    Choose(W().SnapshotItem);
    EXPECT_EQ(pf::script::Sounds().size(), 1u);
    EXPECT_EQ(LoadedWindow<AddingUnitsWnd>(), nullptr);
    EXPECT_EQ(Adding::AddingRowText(RowOf(PositionCategory)), "Pipe 1");
    EXPECT_EQ(Adding::AddingRowText(RowOf(UnitCategory)), "7");
}

TEST_F(MarksAndNotes, ShowListOnAnEmptyListOrANumberColumnOpensNothing) {
    Rows(1);
    for (int16_t column : {PurposeCategory, ChannelCategory}) {
        gCid = column;
        Display::ShowListItem_Click();
        EXPECT_EQ(LoadedWindow<ChooseNameWnd>(), nullptr) << column;
        EXPECT_EQ(LoadedWindow<MarksWnd>(), nullptr) << column;
    }
    AddName(PurposeCategory - FirstListCategory, "Wash");
    gCid = PurposeCategory;
    Display::ShowListItem_Click();
    EXPECT_NE(LoadedWindow<ChooseNameWnd>(), nullptr);
    EXPECT_EQ(ChooseRequester, RequesterCell);
}

TEST_F(MarksAndNotes, AddItemsOnAGroupViewKeepsThePositionRow) {
    Rows(1);
    gIT = ViewPosition;
    ChosenText = "(Group)";
    ChosenIsGroup = -1;
    Adding::SetAddingRowText(RowOf(PositionCategory), "Pipe 2");
    Choose(W().AddItemsItem);
    EXPECT_TRUE(TheAddingUnitsWnd().Visible());
    EXPECT_EQ(Adding::AddingRowText(RowOf(PositionCategory)), "Pipe 2");
}

TEST_F(MarksAndNotes, OpeningAShowClosesTheWindowBeforeItCanHandTheOldNotesOver) {
    NoteTexts(FootnoteRow, 1) = "Saved";
    ASSERT_TRUE(File4::FNSaveVer3File("Saved.qw3", Folder(), -1));
    DocDirty(DocShow) = 0;
    OpenNotes();
    Notes().FootEF[1].SetText("Typed later");
    pf::script::QueueMsgBoxAnswer(pf::vbNo);  // not saved before closing
    pf::script::QueueDialogAnswer(pf::DialogAnswer::File(Folder() + "Saved.qw3"));
    Display::OpenShowCommand();
    ASSERT_EQ(DocNames(DocShow), "Saved.qw3");
    EXPECT_EQ(LoadedWindow<NotesWnd>(), nullptr);
    if (LoadedWindow<NotesWnd>()) pf::user::CloseBox(Notes());
    EXPECT_EQ(NoteTexts(FootnoteRow, 1), "Saved");
}

}  // namespace marks_notes_test
