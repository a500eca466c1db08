// worksheet/editing/NotesWnd.cpp: the Notes & Marks window's controls and handlers.
#include "worksheet/editing/NotesWnd.h"

#include <tuple>

#include "core/common.h"
#include "core/error_trap.h"
#include "platform/drawing/resources_pictures.h"
#include "platform/drawing/surface.h"
#include "platform/runtime/rt.h"
#include "platform/windows/screen.h"
#include "state/main_window_state.h"
#include "state/output_state.h"
#include "state/settings_state.h"
#include "worksheet/editing/notes.h"

namespace {

const pf::FontSpec WindowFont{"Arial", 9.75};

constexpr int NumTops[NotesWnd::Lines] = {1650, 2055, 2430, 2820, 3210};
constexpr int NoteTops[NotesWnd::Lines] = {1650, 2040, 2445, 2820, 3210};
constexpr int CheckTops[NotesWnd::Lines] = {1695, 2066, 2452, 2838, 3225};
constexpr int AlertTops[NotesWnd::Lines] = {1725, 2100, 2460, 2865, 3255};

}  // namespace

NotesWnd::NotesWnd() : Form("NotesWnd", 7710, 3960) {
    SetCaption("Notes & Marks");
    SetDialogStyle(pf::BorderStyle::FixedSingle);
    SetControlBox(true);
    SetShowInTaskbar(true);
    SetBackColor(pf::vbWhite);
    SetFont(WindowFont);
    for (auto [label, caption, top] :
         {std::tuple{&Label1, "Show File note:", 90}, std::tuple{&Label2, "Footnote phrase is:", 472}}) {
        label->Move(735, top, 1905, 240);
        label->SetCaption(caption);
        label->SetAlignment(pf::vbRightJustify);
        label->SetBackColor(pf::vbWhite);
    }
    ShowNoteEF.Move(2835, 30, 4230, 360);
    FootPhraseEF1.Move(2835, 435, 1935, 315);
    SampleUseTxt.Move(2835, 810, 4230, 315);
    for (pf::Label* label : {&FootPhraseEF1, &SampleUseTxt}) {
        label->SetUseMnemonic(false);
        label->SetBackColor(pf::vbWhite);
    }
    TabPicture.Move(465, TabTop, 6375, 375);
    TabPicture.SetBorderStyle(0);
    TabPicture.SetScaleLeft(TabLeft);
    TabPicture.SetScaleTop(TabTop);
    TabPicture.MouseDown = [this](int, int, float x, float y) { TabPicture_MouseDown(x, y); };
    const pf::FontSpec bold{"Arial", 9.75, true};
    for (int r = 1; r <= Lines; ++r) {
        FootNum[r].Move(r == 3 ? 390 : 405, NumTops[r - 1], 435, 360);
        FootNum[r].SetFont(bold);
        FootEF[r].Move(r == 2 || r == 3 ? 870 : 885, NoteTops[r - 1], 6000, 360);
        FootCheck[r].Move(6900, CheckTops[r - 1], 225, 315);
        FootCheck[r].SetCaption("");
        FootCheck[r].SetBackColor(pf::vbWhite);
        AlertPict[r].Move(60, AlertTops[r - 1], 270, 270);
        AlertPict[r].SetStretch(true);
        AlertPict[r].SetPicture(pf::LoadResPicture(pf::ResExclamationSign));
        AlertPict[r].SetVisible(false);
    }
    FootnoteScrollBar.Move(7125, 1635, 240, 1965);
    FootnoteScrollBar.SetMin(1);
    FootnoteScrollBar.SetLargeChange(5);
    FootnoteScrollBar.SetValue(1);
    FootnoteScrollBar.Change = [this] { FootnoteScrollBar_Change(); };
    NotesAdviceTxt.Move(105, 3600, 7590, 315);
    NotesAdviceTxt.SetAlignment(pf::vbCenter);
}

NotesWnd& TheNotesWnd() { return OneWindow<NotesWnd>(); }

void NotesWnd::Open() {
    ErrorTrap trap("NotesMarksItem_Click", "DisplayWnd");
    NotesWnd& w = TheNotesWnd();
    trap(1, [&] {
        if (!w.Visible()) w.Show(pf::vbModeless);
    });
    trap(2, [&] { w.SetFocus(); });
}

void NotesWnd::Form_Load() {
    WindowOpen(WindowNumber) = -1;
    Misc::CenterForm(*this);
    SetHelpContextID(DimNotes::FootnotesHelp);
    // Every opening starts at the top, in the window's own font sizes.
    loading_ = true;
    SetFont(WindowFont);
    for (int r = 1; r <= Lines; ++r) FootEF[r].SetFont(WindowFont);
    FootnoteScrollBar.SetValue(1);
    loading_ = false;
    DimNotes::NotesShow();
}

void NotesWnd::Form_Paint() {
    ErrorTrap trap("Form_Paint", "NotesWnd");
    trap(1, [this] {
        OutputForm = this;
        gOutputTwipsX = int16_t(pf::ScreenTwipsPerPixelX());
        gOutputTwipsY = int16_t(pf::ScreenTwipsPerPixelY());
    });
    trap(2, [] { DimNotes::NotesRefresh(); });
}

void NotesWnd::FootnoteScrollBar_Change() {
    if (loading_) return;
    DimNotes::NotesGet();
    DimNotes::NotesShow();
}

void NotesWnd::TabPicture_MouseDown(float x, float y) {
    MouseX = pf::ToInt16(pf::CInt(x));
    MouseY = pf::ToInt16(pf::CInt(y));
    DimNotes::NotesMouse();
}

void NotesWnd::Form_Unload(int& cancel) {
    (void)cancel;
    DimNotes::NotesGet();
    WindowOpen(WindowNumber) = 0;
    if (OutputForm == this) OutputForm = nullptr;
}
