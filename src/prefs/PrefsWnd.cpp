// prefs/PrefsWnd.cpp: the Qwendolrake Preferences window's controls, its life
// cycle and its handlers.
#include "prefs/PrefsWnd.h"

#include <tuple>

#include "core/common.h"
#include "core/error_trap.h"
#include "draw/invalidate.h"
#include "draw/pictures.h"
#include "model/selection.h"
#include "platform/drawing/window_surface.h"
#include "platform/runtime/rt.h"
#include "prefs/program_prefs.h"
#include "state/prefs_state.h"
#include "state/settings_state.h"
#include "state/show_state.h"
#include "state/worksheet_state.h"

namespace {

// Builds the preferences window once in its constructor, with the controls of all three pages
// placed over one another in the same area below the tab strip. OpenFromSetupMenu puts the wanted
// page in the shared PrefsPage, loads the form, has the Preferences functions build that page and
// shows the window modally. Painting picks the tab picture by PrefsPage, and mouse presses go on
// to Preferences::QWPrefsMouse. OK hands the page still showing to QWPrefsClose, marks the
// preferences changed, unloads the window and redraws the worksheet.
const pf::FontSpec WindowFont{"Arial", 9.75};
const pf::FontSpec NoteFont{"Arial", 8.25};

constexpr int OptionLeft = 450, OptionWidth = 6150, OptionHeight = 300;
// General: the rows of the eight options.
constexpr int FirstOptionTop = 1080, OptionPitch = 450;
// Flip Pairs: two groups of left box, "and", right box; six rows each.
constexpr int FlipGroupLefts[2] = {450, 3600};
// In the first group the left box spans 450 to 1650, "and" runs to 2100 and the right box to 3300,
// which leaves 300 before the second group at 3600.
constexpr int FlipBoxWidth = 1200, AndWidth = 450, FlipBoxHeight = 315;
constexpr int FlipFirstTop = 1560, FlipPitch = 420;
// Dangerous: the four options under the warning.
constexpr int DangerFirstTop = 1800;

void PlaceOption(pf::CheckBox& box, int top, const char* caption) {
    box.Move(OptionLeft, top, OptionWidth, OptionHeight);
    box.SetCaption(caption);
    box.SetBackColor(pf::vbWhite);
}

void PlaceNote(pf::Label& label, int top, int height, const char* caption) {
    label.Move(OptionLeft, top, OptionWidth, height);
    label.SetCaption(caption);
    label.SetAlignment(pf::vbCenter);
    label.SetFont(NoteFont);
    label.SetBackColor(pf::vbWhite);
    label.SetUseMnemonic(false);
}

}  // namespace

PrefsWnd& ThePrefsWnd() { return OneWindow<PrefsWnd>(); }

PrefsWnd::PrefsWnd() : Form("PrefsWnd", 7065, 5100) {
    SetCaption("Qwendolrake Preferences");
    SetDialogStyle();
    SetBackColor(pf::vbWhite);
    SetFont(WindowFont);
    PrefOKBtn.Move(5595, 75, 1260, 330);
    PrefOKBtn.SetCaption("OK");
    PrefOKBtn.SetDefault(true);
    PrefOKBtn.Click = [this] { PrefOKBtn_Click(); };

    // The order of this list is the order of the rows, from 1080 down to 1080 + 7 * 450 = 4230.
    // RemindBtn has to stay third, because remindTop below counts two pitches to its row.
    int top = FirstOptionTop;
    for (auto [box, caption] :
         {std::tuple{&PermitUndoBtn, "Permit Undo (requires more hard disk space)"},
          std::tuple{&UseParenBtn, "Use parentheses ( ) around channel numbers"},
          std::tuple{&RemindBtn, "Remind me to save my data after"}, std::tuple{&UseSoundBtn, "Use sound effects"},
          std::tuple{&UseMetricBtn, "Use metric measurements"},
          std::tuple{&UseUniverseBtn, "Display dimmer numbers by universe"},
          std::tuple{&AutoFillBtn, "AutoFill active"},
          std::tuple{&UseFileLockingBtn, "Make show files read-only while they are open"}}) {
        PlaceOption(*box, top, caption);
        top += OptionPitch;
    }
    // PlaceOption gave RemindBtn the full 6150 width. It is narrowed here to end at 3750, so that
    // the minutes box at 3810 and its caption at 4500 fit in the same row, at 1980.
    const int remindTop = FirstOptionTop + 2 * OptionPitch;
    RemindBtn.Move(OptionLeft, remindTop, 3300, OptionHeight);
    RemindMinTxt.Move(OptionLeft + 3360, remindTop - 30, 600, 345);
    RemindMinCap.Move(OptionLeft + 4050, remindTop, 1200, OptionHeight);
    RemindMinCap.SetCaption("minutes");
    RemindMinCap.SetBackColor(pf::vbWhite);
    // These handlers mark the preferences changed at the moment of the edit. The other check boxes
    // get no handler here; for them the mark comes from PrefOKBtn_Click.
    AutoFillBtn.Click = [] { DocDirty(DocPrefs) = -1; };
    UseUniverseBtn.Click = [] { DocDirty(DocPrefs) = -1; };
    RemindMinTxt.Change = [] { DocDirty(DocPrefs) = -1; };

    PlaceNote(FlipCap1, 1080, 360, "Enter pairs of characters that are \"flipped\" versions of each other:");
    for (int k = 0; k < FlipPairsShown; ++k) {
        // Pair 7 gives group 1 and row 1: its left box stands at 3600, "and" at 4800 and the right
        // box at 5250, all in the row at 1560 + 420 = 1980.
        const int group = k / 6;
        const int left = FlipGroupLefts[group];
        const int rowTop = FlipFirstTop + (k % 6) * FlipPitch;
        FlipLeft(k).Move(left, rowTop, FlipBoxWidth, FlipBoxHeight);
        AndCap(k).Move(left + FlipBoxWidth, rowTop + 30, AndWidth, FlipBoxHeight - 30);
        AndCap(k).SetCaption("and");
        AndCap(k).SetAlignment(pf::vbCenter);
        AndCap(k).SetBackColor(pf::vbWhite);
        FlipRight(k).Move(left + FlipBoxWidth + AndWidth, rowTop, FlipBoxWidth, FlipBoxHeight);
    }
    FlipText.Wire([](pf::TextBox& box, int) { box.Change = [] { DocDirty(DocPrefs) = -1; }; });
    PlaceNote(FlipCap2, FlipFirstTop + 6 * FlipPitch + 120, 480,
              "Use the underscore character \"_\" where you want blank spaces to be considered.");

    DangerCap.Move(OptionLeft, 1080, OptionWidth, 480);
    DangerCap.SetCaption("Do NOT choose these options unless you know why they can be dangerous!");
    DangerCap.SetFont(pf::FontSpec{"Arial", 9.75, true});
    DangerCap.SetBackColor(pf::vbWhite);
    top = DangerFirstTop;
    for (auto [box, caption] :
         {std::tuple{&NeverVocabBtn, "Never tell me when vocabulary changes"},
          std::tuple{&NeverPrefsBtn, "Always save preferences without asking when quitting"},
          std::tuple{&AlwaysLayoutBtn, "Automatically save all changes to layouts without asking"},
          std::tuple{&UpdateDefaultBtn, "Make Update the default button in List Maintenance"}}) {
        PlaceOption(*box, top, caption);
        top += OptionPitch;
    }
}

// Pairs 0 to 5 fill the left group's rows, 6 to 11 the right group's.
pf::TextBox& PrefsWnd::FlipLeft(int pair) const { return FlipText(pair < 6 ? pair : pair + 6); }
// FlipText holds four columns of six boxes: 0 to 5 and 6 to 11 are the left and right boxes of
// pairs 0 to 5, 12 to 17 and 18 to 23 those of pairs 6 to 11. Pair 7 has its left box at 13 and
// its right box at 19.
pf::TextBox& PrefsWnd::FlipRight(int pair) const { return FlipText(pair < 6 ? pair + 6 : pair + 12); }

// The page number is stored first, since the build step and Form_Paint both read PrefsPage. A
// window already up is not shown a second time and just gets the new page.
void PrefsWnd::OpenFromSetupMenu(int16_t page) {
    ErrorTrap trap("PrefsItem_Click", "DisplayWnd");
    PrefsWnd& w = ThePrefsWnd();
    trap(1, [&] { PrefsPage = page; });
    trap(2, [&] { w.Load(); });
    trap(3, [&] { Preferences::QWPrefsBuild(PrefsPage); });
    trap(4, [&] {
        if (!w.Visible()) w.Show(pf::vbModal);
    });
}

void PrefsWnd::Form_Load() {
    // Flags such as this one use -1 for true, as Visual Basic does; Form_Unload puts it back to 0.
    WindowOpen(WindowPrefs) = -1;
    Misc::CenterForm(*this);
    SetHelpContextID(Preferences::GeneralHelp);
}

void PrefsWnd::Form_Paint() {
    ErrorTrap trap("Form_Paint", "PrefsWnd");
    // DrawPicture takes the top before the left.
    trap(1, [this] { QW1::DrawPicture(Surface(), Preferences::PrefsTabPicture(PrefsPage), TabTop, TabLeft); });
}

void PrefsWnd::Form_MouseDown(int button, int shift, float x, float y) {
    (void)button, (void)shift;
    const int16_t pressX = pf::CInt(x), pressY = pf::CInt(y);
    QW2::ReadModifierKeys();
    Preferences::QWPrefsMouse(pressX, pressY);
}

// The page is stored before Unload, while its controls still hold what the user entered, and the
// worksheet is redrawn after the new options are in place.
void PrefsWnd::PrefOKBtn_Click() {
    ErrorTrap trap("PrefOKBtn_Click", "PrefsWnd");
    trap(1, [] { Preferences::QWPrefsClose(PrefsPage); });
    trap(2, [] { DocDirty(DocPrefs) = -1; });
    trap(3, [this] { Unload(); });
    // The worksheet shows the options just stored (parentheses, dimmer numbers).
    trap(4, [] {
        FullRedraw = -1;
        qw::RefreshWorksheet();
    });
}

// OK stores the page shown; closing any other way would lose it.
void PrefsWnd::Form_QueryUnload(int& cancel, int unloadMode) {
    // This refuses the close box and the window menu's Close. The Unload call in PrefOKBtn_Click
    // comes from code, arrives with another mode and goes through.
    if (unloadMode == pf::vbFormControlMenu) cancel = 1;
}

void PrefsWnd::Form_Unload(int& cancel) {
    (void)cancel;
    WindowOpen(WindowPrefs) = 0;
}
