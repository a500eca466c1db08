// phrases/ChooseNameWnd.cpp: the name chooser's controls, its life cycle,
// its buttons and its mouse.
#include "phrases/ChooseNameWnd.h"

#include <cmath>
#include <memory>

#include "core/error_trap.h"
#include "core/window_placements.h"
#include "draw/window_fonts.h"
#include "model/phrase_lists.h"
#include "model/special_queue.h"
#include "phrases/MaintenanceWnd.h"
#include "phrases/choose_keys.h"
#include "phrases/choose_list.h"
#include "phrases/hand_back.h"
#include "phrases/kind_icons.h"
#include "phrases/list_fonts.h"
#include "platform/drawing/resources_pictures.h"
#include "platform/runtime/rt.h"
#include "platform/windows/application.h"
#include "platform/windows/screen.h"
#include "prefs/function_keys.h"
#include "state/adding_state.h"
#include "state/code_numbers.h"
#include "state/output_state.h"
#include "state/phrase_tables.h"
#include "state/phrases_state.h"
#include "state/settings_state.h"
#include "state/show_state.h"
#include "state/worksheet_state.h"

namespace {

// Runs the window in which the user picks names from phrase list gSC. A mouse point becomes a
// display position, CurrentListPos, and CategoryOrderPointers turns that into the slot whose name
// fills the box. OK and double-click copy the box into ChosenName and pass it back, and
// ChooseRequester decides whether the window is then hidden or unloaded. GroupChoice holds the
// chosen flags by display position, -1 for chosen. gSC has to be set before the window opens,
// since loading, activating and painting all read it.
constexpr int ChooserMinWidth = 7170, ChooserMinHeight = 3180;
constexpr int ScrollBarLeft = 30, ScrollBarHeight = 270, ScrollBarRightMargin = 240, ScrollBarBottomMargin = 690;
constexpr int IconLefts[KindCount] = {75, 459, 828, 1197, 1566, 1935};
constexpr int IconTop = 15, IconSize = 360;

}  // namespace

ChooseNameWnd::ChooseNameWnd() : Form("ChooseNameWnd", 7065, 3930) {
    SetCaption("Choose List");
    SetBorderStyle(pf::BorderStyle::Sizable);
    SetShowInTaskbar(false);
    // Lets Form_KeyDown see keys before the control that has the focus.
    SetKeyPreview(true);
    SetFont(pf::FontSpec{"Arial", 9.75});
    const pf::FontSpec small{"Arial", 8.25};
    for (int n = 1; n <= KindCount; ++n) {
        pf::CommandButton& icon = ChooseIcon(n);
        icon.Move(IconLefts[n - 1], IconTop, IconSize, IconSize);
        // Kind pictures are consecutive resources starting at LargeKindPicture, so button 1 takes
        // the first.
        icon.SetPicture(pf::LoadResPicture(LargeKindPicture + n - 1));
        icon.SetTabStop(false);
        // n is captured by value because the handler runs long after the loop has ended.
        icon.Click = [n] { Lists::ChooseIconClicked(int16_t(n)); };
    }
    ChooseQtySel.Move(4800, 105, 930, 210);
    ChooseQtySel.SetAlignment(pf::vbRightJustify);
    ChooseQtySel.SetFont(small);
    Label3.Move(5910, 105, 930, 210);
    Label3.SetCaption("chosen");
    Label3.SetFont(small);
    Label2.Move(90, 420, 5115, 300);
    Label2.SetCaption("Choose one or more names from the list or enter a new one here:");
    Label2.SetFont(small);
    ChooseFromBox.Move(60, 705, 3405, 315);
    ChooseFromBox.Click = [this] { ChooseFromBox_Click(); };
    ChooseTxt.Move(3570, 705, 3270, 285);
    // An ampersand in the text is shown as it is instead of underlining the next letter.
    ChooseTxt.SetUseMnemonic(false);
    ChooseFromAllBtn.Move(60, 1155, 1695, 315);
    ChooseFromAllBtn.SetCaption("Choose &All");
    ChooseFromAllBtn.Click = [this] { ChooseFromAllBtn_Click(); };
    MaintenanceBtn.Move(1770, 1155, 1695, 315);
    MaintenanceBtn.SetCaption("&Maintenance");
    MaintenanceBtn.Click = [] { MaintenanceWnd::OpenFromChooser(); };
    ChooseFromCancelBtn.Move(3465, 1155, 1695, 315);
    ChooseFromCancelBtn.SetCaption("&Cancel");
    // Makes Esc press this button; SetDefault below does the same for Enter on OK.
    ChooseFromCancelBtn.SetCancel(true);
    ChooseFromCancelBtn.Click = [this] { ChooseFromCancelBtn_Click(); };
    ChooseFromOKBtn.Move(5160, 1155, 1695, 315);
    ChooseFromOKBtn.SetCaption("&OK");
    ChooseFromOKBtn.SetDefault(true);
    ChooseFromOKBtn.Click = [this] { ChooseFromOKBtn_Click(); };
    HScroll1.Move(ScrollBarLeft, 3675, 7020, ScrollBarHeight);
    HScroll1.SetMin(1);
    HScroll1.SetMax(1);
    HScroll1.Change = [this] { HScroll1_Change(); };
    // Kept off the window itself; Form_MouseDown opens it as a popup on a right click.
    ContextMenu.SetVisible(false);
    ContextFontSizeItem.Click = [this] { ContextFontSizeItem_Click(); };
}

ChooseNameWnd& TheChooseNameWnd() { return OneWindow<ChooseNameWnd>(); }

void ChooseNameWnd::ShowChooser() {
    ChooseNameWnd& chooser = TheChooseNameWnd();
    if (!chooser.Visible()) chooser.Show(pf::vbModeless);
}

pf::CommandButton& ChooseNameWnd::ChooseIcon(int n) {
    pf::CommandButton* const icons[KindCount] = {&ChooseIcon1, &ChooseIcon2, &ChooseIcon3,
                                                 &ChooseIcon4, &ChooseIcon5, &ChooseIcon6};
    // Numbers count from 1, so 0 is as wrong as 7; both raise a subscript error before the array
    // is read.
    if (n < 1 || n > KindCount) pf::Raise(pf::ErrSubscript);
    return *icons[n - 1];
}

void ChooseNameWnd::LocateAndSetChooseWnd() {
    ErrorTrap trap("LocateAndSetChooseWnd", "ChooseNameWnd");
    trap(1, [this] {
        // The return leaves only this step, so the next one tests for a minimized window again.
        if (WindowState() == pf::vbMinimized) return;
        // The size is corrected before the scroll bar is placed, because the bar's position and
        // width are worked out from Height and Width.
        if (Width() < ChooserMinWidth) SetWidth(ChooserMinWidth);
        if (Height() < ChooserMinHeight) SetHeight(ChooserMinHeight);
    });
    trap(2, [this] {
        if (WindowState() == pf::vbMinimized) return;
        HScroll1.Move(ScrollBarLeft, Height() - (Lists::FrameAllowance() + ScrollBarBottomMargin),
                      Width() - ScrollBarRightMargin, ScrollBarHeight);
    });
    trap(3, [this] {
        // Only hides the kind buttons; Form_Activate shows them for the instrument type list, and
        // only for the kinds in use.
        if (gSC != InstrumentTypeList)
            for (int n = 1; n <= KindCount; ++n) ChooseIcon(n).SetVisible(false);
    });
}

void ChooseNameWnd::Form_Load() {
    ErrorTrap trap("Form_Load", "ChooseNameWnd");
    trap(1, [this] {
        // Form_Unload sets this back to 0, so the flag is -1 for as long as the window is loaded,
        // even when it is hidden.
        WindowOpen(WindowChooseName) = -1;
        Init::RestoreWindowPlace(WindowChooseName, *this, true);
    });
    trap(2, [this] {
        ChooseFromBox.SetText("");
        ChooseTxt.SetCaption("");
        HScroll1.SetValue(1);
    });
    // Every list starts with nothing chosen, the Purpose list (0) too.
    trap(3, [] {
        // Guards the lookup of gEX, which has an entry per list; with no valid list there are no
        // choices to clear.
        if (gSC < 0 || gSC >= PhraseListCount) return;
        for (int p = 1; p <= gEX(gSC); ++p) GroupChoice(p) = 0;
    });
}

void ChooseNameWnd::Form_KeyDown(int& keyCode, int shift) {
    (void)shift;
    ErrorTrap trap("Form_KeyDown", "ChooseNameWnd");
    trap(1, [&] { Display4::FNFKeyPlayback(keyCode); });
    trap(2, [&] { Lists::ChooserKeyDown(keyCode); });
}

void ChooseNameWnd::Form_Activate() {
    ErrorTrap trap("Form_Activate", "ChooseNameWnd");
    // With no list to show, the window closes, and the return keeps the steps below from using a
    // negative list number.
    if (gSC < 0) {
        trap(1, [this] { Unload(); });
        return;
    }
    trap(2, [this] {
        LocateAndSetChooseWnd();
        // Comes after the resizing, so the scroll range is set for the final window size.
        Lists::SetChooseScroll();
    });
    trap(3, [this] {
        if (gSC != InstrumentTypeList) return;
        for (int n = 1; n <= KindCount; ++n) {
            // Kinds count from 0 and buttons from 1, so button 1 stands for kind 0. A kind not in
            // use loses its button altogether.
            const bool used = Lists::KindInUse(n - 1);
            ChooseIcon(n).SetEnabled(used);
            ChooseIcon(n).SetVisible(used);
        }
    });
    trap(4, [] { Lists::ShowBigList(gSC); });
}

void ChooseNameWnd::Form_Paint() {
    // A failed paint draws what it could and reports nothing.
    IgnoreErrors([this] {
        if (pf::ActiveForm() != this) return;
        // OutputForm and the twips per pixel are shared drawing settings, so they are pointed at
        // this window before the list is drawn.
        OutputForm = this;
        gOutputTwipsX = int16_t(pf::ScreenTwipsPerPixelX());
        gOutputTwipsY = int16_t(pf::ScreenTwipsPerPixelY());
        Lists::ShowBigList(gSC);
        Lists::BigListEF(gSC);
    });
}

void ChooseNameWnd::Form_Resize() {
    ErrorTrap trap("Form_Resize", "ChooseNameWnd");
    trap(1, [this] { LocateAndSetChooseWnd(); });
    trap(2, [] { Lists::SetChooseScroll(); });
}

void ChooseNameWnd::Form_Unload(int& cancel) {
    (void)cancel;
    // The placement is saved while the window still exists to be measured.
    Init::SaveWindowPlace(WindowChooseName, *this);
    WindowOpen(WindowChooseName) = 0;
}

void ChooseNameWnd::Form_MouseDown(int button, int shift, float x, float y) {
    ErrorTrap trap("Form_MouseDown", "ChooseNameWnd");
    trap(1, [&] {
        // Form_Click and Form_DblClick receive no coordinates and use the point kept here.
        mouseX_ = int(std::lround(x));
        mouseY_ = int(std::lround(y));
        // The keys held at the press decide the click and double-click that follow.
        ShiftDown = (shift & pf::vbShiftMask) ? -1 : 0;
        CtrlDown = (shift & pf::vbCtrlMask) ? -1 : 0;
        AltDown = (shift & pf::vbAltMask) ? -1 : 0;
    });
    if (button == pf::vbRightButton) trap(2, [this] { PopupMenu(ContextMenu, mouseX_, mouseY_); });
}

void ChooseNameWnd::Form_MouseMove(int button, int shift, float x, float y) {
    (void)button, (void)shift;
    IgnoreErrors([&] {
        // Moves over a chooser that is not the active window are ignored, and the stored point
        // stays as it was.
        if (pf::ActiveForm() != this) return;
        mouseX_ = int(std::lround(x));
        mouseY_ = int(std::lround(y));
        Lists::ChooseMagic(mouseX_, mouseY_);
    });
}

void ChooseNameWnd::Form_MouseUp(int button, int shift, float x, float y) {
    (void)button, (void)shift;
    mouseX_ = int(std::lround(x));
    mouseY_ = int(std::lround(y));
}

void ChooseNameWnd::Form_Click() {
    ErrorTrap trap("Form_Click", "ChooseNameWnd");
    trap(1, [this] {
        // The result is a display position counted from 1; 0 or less means the click hit no name.
        CurrentListPos = Lists::FNFindListClick(0, mouseX_, mouseY_);
        ArrowKeysNavigate = -1;
        SetFocus();
    });
    // A click beside the names empties the box.
    trap(2, [this] {
        // Two lookups are needed: if position 3 of the display order holds slot 7, the box gets
        // the text of slot 7.
        ChooseFromBox.SetText(CurrentListPos > 0 ? PhraseText(CategoryOrderPointers(CurrentListPos, gSC), gSC) : "");
    });
}

void ChooseNameWnd::Form_DblClick() {
    ErrorTrap trap("Form_DblClick", "ChooseNameWnd");
    trap(1, [this] {
        // The -1 marks this as a double-click; Form_Click passes 0.
        CurrentListPos = Lists::FNFindListClick(-1, mouseX_, mouseY_);
        ChooseFromBox.SetText(CurrentListPos > 0 ? PhraseText(CategoryOrderPointers(CurrentListPos, gSC), gSC) : "");
    });
    trap(2, [this] {
        // Goes on only when the double-click hit a name and that name is flagged as chosen;
        // otherwise the window stays open and nothing is handed back.
        if (CurrentListPos < 1 || GroupChoice(CurrentListPos) != -1) return;
        // A partial printout takes its names back at once, before the
        // Printouts window can start the job.
        if (ChooseRequester == RequesterPartialPrint) {
            ChooseFromOKBtn_Click();
            return;
        }
        TakeBoxName();
        // The edit index is noted together with the name, before the hand-back is queued.
        ChosenEditIndex = AddingEditIndex;
        // Unloading also runs Form_Unload, which saves the placement and clears the open flag;
        // hiding keeps the window loaded.
        if (ChooseRequester == RequesterSearchText) Unload();
        else Hide();
        gProgressType = BusyHandingBack;
        // Queues the hand-back, where the OK button calls HandChosenNameBack directly.
        // gProgressType holds BusyHandingBack only around this push.
        QW2::PushSpecial(ActionHandBackChosenName);
        gProgressType = 1;
    });
}

void ChooseNameWnd::TakeBoxName() {
    ChosenName = ChooseFromBox.Text();
    // The user's own choice of a View: a name its list lacks is asked about
    // again, unlike the relists that hand the same name back.
    if (ChooseRequester == RequesterView) ContainingView = -1;
}

void ChooseNameWnd::ChooseFromAllBtn_Click() {
    ErrorTrap trap("ChooseFromAllBtn_Click", "ChooseNameWnd");
    trap(1, [] {
        // The inverts are drawn once with the old flags and once with the new, so the flags have
        // to change between the two calls. The count shown comes last, when every flag is set.
        Lists::DoBigListInverts(gSC);
        for (int p = 1; p <= gEX(gSC); ++p) GroupChoice(p) = -1;
        Lists::DoBigListInverts(gSC);
        Lists::ShowQtySel(gSC);
    });
}

void ChooseNameWnd::ChooseFromOKBtn_Click() {
    ErrorTrap trap("ChooseFromOKBtn_Click", "ChooseNameWnd");
    trap(1, [this] {
        // ChosenName has to be filled before the hand-back below runs.
        TakeBoxName();
        gProgressType = BusyHandingBack;
    });
    // Adding Units hides and unloads the chooser in its own hand-back.
    trap(2, [] { Lists::HandChosenNameBack(false); });
    trap(3, [this] {
        // The hand-back may already have unloaded the window, and then there is nothing left to
        // hide or unload.
        if (!Loaded()) return;
        if (ChooseRequester == RequesterSearchText) Unload();
        else Hide();
    });
}

void ChooseNameWnd::ChooseFromCancelBtn_Click() {
    ErrorTrap trap("ChooseFromCancelBtn_Click", "ChooseNameWnd");
    trap(1, [] { Lists::CancelChoice(); });
}

void ChooseNameWnd::ChooseFromBox_Click() {
    ErrorTrap trap("ChooseFromBox_Click", "ChooseNameWnd");
    trap(1, [] {
        // Clicking into the box turns off the list navigation that Form_Click turned on, and the
        // list is redrawn once its selection is cleared.
        ArrowKeysNavigate = 0;
        Lists::ClearListSelection();
        Lists::ShowBigList(gSC);
    });
}

void ChooseNameWnd::ContextFontSizeItem_Click() {
    Lists::SetListWindowFont(*this, WindowChooseName, QW2::SmallestPoints, QW2::LargestPoints,
                             {&ChooseTxt, &ChooseFromBox});
}

void ChooseNameWnd::HScroll1_Change() {
    ErrorTrap trap("HScroll1_Change", "ChooseNameWnd");
    // The list is drawn on the window itself, so a new scroll position shows only after this
    // redraw.
    trap(1, [] { Lists::ShowBigList(gSC); });
}
