// prefs/ShowSetWnd.cpp: the Show Preferences window's controls, its life cycle
// and its handlers.
#include "prefs/ShowSetWnd.h"

#include <string>

#include "core/common.h"
#include "core/error_trap.h"
#include "draw/invalidate.h"
#include "draw/pictures.h"
#include "model/selection.h"
#include "model/special_queue.h"
#include "platform/drawing/window_surface.h"
#include "platform/runtime/rt.h"
#include "prefs/FKeyWnd.h"
#include "prefs/function_keys.h"
#include "prefs/number_formats.h"
#include "prefs/show_prefs.h"
#include "state/code_numbers.h"
#include "state/prefs_state.h"
#include "state/settings_state.h"
#include "state/show_state.h"
#include "state/worksheet_state.h"

namespace {

// Lays out and runs the four-page show preferences window. Tables of captions and places feed the
// constructor, which sets up the controls of all pages once. OpenFromSetupMenu sets the shared
// PrefsPage, loads the form, has Preferences::ShowPrefsBuild build that page and shows the window
// modally. The handlers keep little logic of their own and pass the work to Preferences functions.
// OK closes the page showing, unloads the window, queues a relabelling, redraws the worksheet and
// brings the function-key strip in line with its option bit.
const pf::FontSpec WindowFont{"Arial", 9.75};
const pf::FontSpec NoteFont{"Arial", 8.25};

struct Place {
    int left, top, width, height;
};

// Vocab: each word's label and the top of its box.
struct VocabRow {
    // The box has a top of its own because its offset from the caption differs by row: 67 twips in
    // the first row, none in the last.
    const char* caption;
    int left, top, boxTop;
};
// A row's position is also the index of its label in VocabCap and its box in VocabTxt, so moving a
// row here would put its caption beside another word's box.
constexpr VocabRow VocabRows[ShowSetWnd::VocabWords] = {
    {"The notation for \"No Color\" is:", 945, 1140, 1207},
    {"Footnote key phrase is:", 945, 1755, 1801},
    {"Template (gobo/pattern) key phrase is:", 945, 2370, 2415},
    {"Separate accessories from instrument types with:", 945, 2985, 2989},
    {"Separate colors (and templates) to count them individually with:", 930, 3570, 3585},
    {"When combining colors in a single frame, separate the colors with:", 930, 4170, 4170}};
constexpr int VocabBoxLeft = 5115;

struct Heading {
    const char* caption;
    Place place;
    // True sets the label in NoteFont; false leaves the label's font alone.
    bool small;
};
// The position is the PermCap index: four column headings, then the length limits under the last
// three of them, then the note at the foot of the page.
constexpr Heading PermHeadings[8] = {
    {"PERMANENT NAME", {270, 990, 2115, 270}, false},
    {"LONG NAME", {2415, 990, 1515, 270}, false},
    {"MEDIUM", {4230, 990, 1275, 270}, false},
    {"SHORT", {5715, 990, 900, 270}, false},
    {"1-15 characters", {2415, 1260, 1365, 255}, true},
    {"1-10 characters", {4230, 1260, 1365, 255}, true},
    {"1-3 char.", {5715, 1275, 990, 255}, true},
    {"Use this page to change the names of categories. The long, medium, or short name will be used, depending on "
     "the width of columns on the printouts.",
     {105, 3735, 4155, 675},
     true}};

// The frames are numbered down the columns: 1 and 2 on the left, 3 and 4 on the right.
constexpr Place NumFrames[4] = {
    {225, 1200, 3135, 1305}, {240, 2805, 3135, 1305}, {3675, 1185, 3135, 1305}, {3675, 2805, 3135, 1305}};
// The byte B1 is the plus-minus sign in the Windows Latin code page, not UTF-8. A hex escape runs
// on over any hex digits after it, so text added behind the sign needs a new string literal.
constexpr const char* NumCaptions[3] = {"Integer 0-32000 \xB1", "Decimal 0-3200.0 \xB1", "Decimal 0-320.00 \xB1"};
constexpr int NumButTops[3] = {330, 622, 930};

constexpr Heading FKHeadings[5] = {
    {"Short", {1245, 1095, 915, 285}, false},
    {"Playback when pressed", {2175, 1080, 2160, 285}, false},
    {"The \"Short\" column shows that text that appears in the FKey Window.", {4470, 1485, 2400, 780}, true},
    {"The Playback column shows the text that will be typed when you press the function key.",
     {4470, 3165, 2400, 780},
     true},
    {"Leave both fields blank if you want to use the function keys for other things.", {4470, 2325, 2400, 780}, true}};
// The eighth row's boxes start at 1410 + 7 * 360 = 3930 and end at 4290, inside the form's 4785.
constexpr int FKRowPitch = 360;

void PlaceHeading(pf::Label& label, const Heading& h, bool centred) {
    label.Move(h.place.left, h.place.top, h.place.width, h.place.height);
    label.SetCaption(h.caption);
    label.SetBackColor(pf::vbWhite);
    label.SetUseMnemonic(false);
    if (h.small) label.SetFont(NoteFont);
    if (centred) label.SetAlignment(pf::vbCenter);
}

}  // namespace

ShowSetWnd& TheShowSetWnd() { return OneWindow<ShowSetWnd>(); }

ShowSetWnd::ShowSetWnd() : Form("ShowSetWnd", 7020, 4785) {
    SetCaption("Show Preferences");
    SetDialogStyle();
    SetBackColor(pf::vbWhite);
    SetFont(WindowFont);
    ShowOKBtn.Move(5385, 195, 1260, 330);
    ShowOKBtn.SetCaption("OK");
    ShowOKBtn.SetDefault(true);
    ShowOKBtn.Click = [this] { ShowOKBtn_Click(); };

    for (int k = 0; k < VocabWords; ++k) {
        const VocabRow& row = VocabRows[k];
        VocabCap(k).Move(row.left, row.top, 3900, 495);
        VocabCap(k).SetCaption(row.caption);
        VocabCap(k).SetBackColor(pf::vbWhite);
        VocabCap(k).SetUseMnemonic(false);
        VocabTxt(k).Move(VocabBoxLeft, row.boxTop, 1110, 360);
    }

    for (int k = 0; k < 8; ++k) PlaceHeading(PermCap(k), PermHeadings[k], false);
    for (int r = 0; r < Preferences::NamesPageRows; ++r) Names.PermTxt(r).SetBackColor(pf::vbWhite);
    Names.NameScrollBar.SetLargeChange(6);
    // Wired before Form_Load sets the bar's value, which is why the handler checks loading_.
    Names.NameScrollBar.Change = [this] { NameScrollBar_Change(); };
    UsePermBtn.Move(4350, 3870, 2445, 360);
    UsePermBtn.SetCaption("Use Permanent Names");
    UsePermBtn.Click = [this] { UsePermBtn_Click(); };

    for (int n = 1; n <= 4; ++n) {
        const Place& p = NumFrames[n - 1];
        NumFrame(n).Move(p.left, p.top, p.width, p.height);
        NumFrame(n).SetCaption("Number " + std::to_string(n));
        NumFrame(n).SetBackColor(pf::vbWhite);
        for (int i = 0; i < 3; ++i) {
            pf::OptionButton& option = NumBut(n, i);
            // The buttons are children of their frame, so their places count from its corner and
            // the same three tops serve all four frames. The last one ends at 930 + 240 = 1170,
            // within the frame's height of 1305.
            option.Move(315, NumButTops[i], 2595, 240);
            option.SetCaption(NumCaptions[i]);
            option.SetBackColor(pf::vbWhite);
            // The numbers are captured by value, because the loop variables are gone by the time
            // of a click.
            option.Click = [this, n, i] { NumBut_Click(n, i); };
        }
    }

    // Just the two column headings are centred; the three notes keep their alignment.
    for (int k = 0; k < 5; ++k) PlaceHeading(FKCap(k), FKHeadings[k], k < 2);
    for (int r = 0; r < FKeyRows; ++r) {
        FKLabel(r).Move(360, 1380 + FKRowPitch * r, 915, 360);
        FKLabel(r).SetCaption("F" + std::to_string(r + 5));
        FKLabel(r).SetAlignment(pf::vbCenter);
        FKLabel(r).SetBackColor(pf::vbWhite);
        FKShortTxt(r).Move(1245, 1410 + FKRowPitch * r, 900, 360);
        FKPlaybackTxt(r).Move(2145, 1410 + FKRowPitch * r, 2190, 360);
    }
    FKeyShowBtn.Move(4500, 1080, 2370, 300);
    FKeyShowBtn.SetCaption("Show FKey Window");
    FKeyShowBtn.SetBackColor(pf::vbWhite);
}

pf::Frame& ShowSetWnd::NumFrame(int n) {
    pf::Frame* const frames[4] = {&Num1Frame, &Num2Frame, &Num3Frame, &Num4Frame};
    if (n < 1 || n > 4) pf::Raise(pf::ErrSubscript);
    return *frames[n - 1];
}

// The frame number is checked here, counted from 1, while i goes to the control array, whose
// bounds are 0 to 2. NumBut(3, 0) is the first button of Num3But.
pf::OptionButton& ShowSetWnd::NumBut(int n, int i) {
    pf::ControlArray<pf::OptionButton>* const arrays[4] = {&Num1But, &Num2But, &Num3But, &Num4But};
    if (n < 1 || n > 4) pf::Raise(pf::ErrSubscript);
    return (*arrays[n - 1])(i);
}

void ShowSetWnd::OpenFromSetupMenu(int16_t page) {
    ErrorTrap trap("ShowPrefsItem_Click", "DisplayWnd");
    ShowSetWnd& w = TheShowSetWnd();
    // Set ahead of the other steps because the build, Form_Paint and the OK button all work on
    // PrefsPage.
    trap(1, [&] { PrefsPage = page; });
    trap(2, [&] { w.Load(); });
    trap(3, [&] { Preferences::ShowPrefsBuild(PrefsPage); });
    trap(4, [&] { w.Show(pf::vbModal); });
}

void ShowSetWnd::Form_Load() {
    ErrorTrap trap("Form_Load", "ShowSetWnd");
    trap(1, [] { WindowOpen(WindowShowPrefs) = -1; });
    trap(2, [this] { SetHelpContextID(Preferences::VocabHelp); });
    trap(3, [this] {
        // Tab stops: the words, the names row by row, the formats, the keys row by row.
        int index = 0;
        // One running index gives each control a number of its own in reading order. The words
        // take 0 to 5, the names go on from 6 with three to a row, then come twelve format buttons
        // and sixteen key boxes.
        for (int k = 0; k < VocabWords; ++k) VocabTxt(k).SetTabIndex(index++);
        for (int r = 0; r < Preferences::NamesPageRows; ++r)
            for (pf::TextBox* box : {&Names.LongTxt(r), &Names.MedTxt(r), &Names.ShortTxt(r)})
                box->SetTabIndex(index++);
        for (int n = 1; n <= 4; ++n)
            for (int i = 0; i < 3; ++i) NumBut(n, i).SetTabIndex(index++);
        for (int r = 0; r < FKeyRows; ++r) {
            FKShortTxt(r).SetTabIndex(index++);
            FKPlaybackTxt(r).SetTabIndex(index++);
        }
    });
    trap(4, [this] {
        // Setting the value can fire Change, and NameScrollBar_Change would then read the name
        // boxes before OpenFromSetupMenu has built the page. The flag makes the handler return at
        // once.
        loading_ = true;
        Names.NameScrollBar.SetValue(1);
        loading_ = false;
    });
    trap(5, [this] { Misc::CenterForm(*this); });
}

void ShowSetWnd::Form_Paint() {
    ErrorTrap trap("Form_Paint", "ShowSetWnd");
    trap(1, [this] { QW1::DrawPicture(Surface(), Preferences::ShowPrefsTabPicture(PrefsPage), TabTop, TabLeft); });
}

void ShowSetWnd::Form_MouseDown(int button, int shift, float x, float y) {
    (void)button, (void)shift;
    QW2::ReadModifierKeys();
    Preferences::ShowPrefsMouse(x, y);
}

// The boxes are read before they are refilled, so that names typed in the rows on view are not
// overwritten when the list scrolls.
void ShowSetWnd::NameScrollBar_Change() {
    if (loading_) return;
    Preferences::ShowCatGet(Names);
    Preferences::ShowCatShow(Names);
}

// Unlike scrolling, this refills the boxes without calling ShowCatGet first, so text just typed in
// them is not read back.
void ShowSetWnd::UsePermBtn_Click() {
    Preferences::ShowCatPerms(0);
    Preferences::ShowCatShow(Names);
}

// A format the user declined goes back to the one in use.
void ShowSetWnd::NumBut_Click(int n, int i) {
    Preferences::ShowNumBtns(int16_t(n), int16_t(i));
    Preferences::ShowNumFormat(int16_t(n));
}

// The page is closed while its controls still exist, and the redraw and the strip's step follow
// once the new values are stored.
void ShowSetWnd::ShowOKBtn_Click() {
    ErrorTrap trap("ShowOKBtn_Click", "ShowSetWnd");
    trap(1, [] {
        Preferences::ShowPrefsClose(PrefsPage);
        // The strip's labels are set again here when the keys page is the one being closed.
        if (PrefsPage == Preferences::FKeysPage) Preferences::SetFKeyWnd();
    });
    trap(2, [this] { Unload(); });
    trap(3, [] { DocDirty(DocPrefs) = -1; });
    trap(4, [] { QW2::PushSpecial(ActionRelabelViewButtons); });
    // The worksheet shows the names, words and formats just stored.
    trap(5, [] {
        FullRedraw = -1;
        qw::RefreshWorksheet();
    });
    trap(6, [] {
        // The bit is read after the page has been closed in the first step. A strip that is
        // already visible is not shown again. The WindowOpen test keeps TheFKeyWnd, which makes
        // the strip on first use, from creating one just to unload it.
        if (OptionBits & FKeyStripBit) {
            FKeyWnd& strip = TheFKeyWnd();
            if (!strip.Visible()) strip.Show();
        } else if (WindowOpen(WindowFKeys)) {
            TheFKeyWnd().Unload();
        }
    });
}

// OK stores the page shown; closing any other way would lose it.
void ShowSetWnd::Form_QueryUnload(int& cancel, int unloadMode) {
    // OK unloads the window from code, which comes with another mode and is let through.
    if (unloadMode == pf::vbFormControlMenu) cancel = 1;
}

void ShowSetWnd::Form_Unload(int& cancel) {
    (void)cancel;
    WindowOpen(WindowShowPrefs) = 0;
}
