// counting/ColorFramesWnd.cpp: the Color Frames window's controls and handlers.
#include "counting/ColorFramesWnd.h"

#include <algorithm>

#include "core/common.h"
#include "core/error_trap.h"
#include "core/window_placements.h"
#include "counting/color_details.h"
#include "counting/color_editing.h"
#include "model/phrase_lists.h"
#include "model/selection.h"
#include "phrases/MaintenanceWnd.h"
#include "phrases/kind_icons.h"
#include "phrases/list_fonts.h"
#include "platform/drawing/resources_pictures.h"
#include "platform/drawing/strings.h"
#include "platform/runtime/rt.h"
#include "platform/windows/key_codes.h"
#include "platform/windows/screen.h"
#include "platform/windows/wheel.h"
#include "state/code_numbers.h"
#include "state/counting_state.h"
#include "state/main_window_state.h"
#include "state/output_state.h"
#include "state/phrase_tables.h"
#include "state/phrases_state.h"
#include "state/settings_state.h"
#include "state/show_state.h"
#include "state/worksheet_state.h"
#include "worksheet/DisplayWnd.h"
#include "worksheet/window_modes.h"

namespace {

// Builds and drives a window with two scrolled areas drawn on the form itself, the grid of
// instrument types above and the key of frame labels below, plus one edit field and two sheet size
// fields. The constructor lays out the controls and ties their events to the handlers, which leave
// drawing and storing to the Lists functions. DetailsRow and FramesKeyLabel hold the chosen row
// and label between events, so a handler that changes either must mind what is stored before and
// after. WindowOpen is -1 from load to unload, and the scroll handlers draw only in between.
const pf::FontSpec WindowFont{"Arial", 9.75};
const pf::FontSpec SmallFont{"Arial", 8.25};

// Where a press chooses a cell of the grid or a label of the key, the left
// and top edges included.
constexpr int PressLeft = 150, PressRight = 6930;
// The key's area and the grid's rows area as the scroll bars' pages count them.
constexpr int KeyPageHeight = 795, DetailsPageHeight = 1695;
constexpr int KindIconLefts[KindCount] = {135, 510, 870, 1245, 1605, 1980};

// The right and bottom edges are outside: x = 150 counts as a press in the grid, x = 6930 does
// not.
bool InGrid(int x, int y) {
    return x >= PressLeft && x < PressRight && y >= Lists::DetailsTop && y < Lists::DetailsBottom;
}
bool InKey(int x, int y) { return x >= PressLeft && x < PressRight && y >= Lists::KeyTop && y < Lists::KeyBottom; }

bool IsActive(const pf::Form& w) { return pf::ActiveForm() == &w; }

// With the whole text selected, the next character typed replaces it.
void SelectAll(pf::TextBox& field) {
    field.SetSelStart(0);
    field.SetSelLength(int(field.Text().size()));
}

}  // namespace

ColorFramesWnd& TheColorFramesWnd() { return OneWindow<ColorFramesWnd>(); }

ColorFramesWnd::ColorFramesWnd() : Form("ColorFramesWnd", 7170, 4185) {
    SetCaption("Color Frames");
    SetDialogStyle(pf::BorderStyle::FixedSingle);
    SetControlBox(true);
    SetKeyPreview(true);
    SetFont(WindowFont);

    // The loop below uses every entry, so a larger KindCount needs its icon here and its left in
    // KindIconLefts; an entry left out would be a null pointer.
    pf::PictureBox* const icons[KindCount] = {&ChooseIcon1, &ChooseIcon2, &ChooseIcon3,
                                              &ChooseIcon4, &ChooseIcon5, &ChooseIcon6};
    for (int kind = 0; kind < KindCount; ++kind) {
        icons[kind]->Move(KindIconLefts[kind], 120, 360, 360);
        icons[kind]->SetPicture(pf::LoadResPicture(LargeKindPicture + kind));
        // The kind is captured by value, since the loop's variable is gone when the click comes.
        // Clicks pass 1 to KindCount because ColorIconClicked ignores 0.
        icons[kind]->Click = [this, kind] { ColorIconClicked(kind + 1); };
    }

    DetailsEditLabel.Move(3525, 120, 2235, 360);
    DetailsEditLabel.SetAlignment(pf::vbRightJustify);
    // An ampersand in the label's text shows as itself instead of underlining the letter after it.
    DetailsEditLabel.SetUseMnemonic(false);
    DetailsEditField.Move(5835, 120, 1320, 360);
    ColorHead.Move(3045, 510, 3900, 240);
    ColorHead.SetAlignment(pf::vbCenter);
    ColorHead.SetFont(SmallFont);
    Line1.SetPoints(3090, 765, 6885, 765);
    TypeHead.Move(180, 705, 2775, 285);
    const struct {
        pf::Label* label;
        int left, width, height;
    } heads[] = {{&LabelHead, 3060, 435, 180},
                 {&SizeHead, 3510, 1605, 240},
                 {&PerCktHead, 5130, 705, 180},
                 {&SheetHead, 6000, 1035, 180}};
    for (const auto& h : heads) {
        h.label->Move(h.left, 810, h.width, h.height);
        h.label->SetAlignment(pf::vbCenter);
        h.label->SetFont(SmallFont);
    }
    DetailsTopScrollBar.Move(6915, 1050, 240, 1815);
    // The wheel's area takes in the grid and its bar: from 150, a width of 7005 ends at 7155, the
    // bar's own right edge (6915 + 240).
    pf::SetWheelArea(DetailsTopScrollBar, 150, 1050, 7005, 1815);
    Label1.Move(165, 3000, 2745, 210);
    Label1.SetCaption("Labels Key:");
    Label1.SetFont(pf::FontSpec{"Arial", 9});
    ColorInstField.Move(3075, 3015, 1845, 195);
    ColorInstField.SetAlignment(pf::vbRightJustify);
    ColorInstField.SetFont(SmallFont);
    ColorInstField.SetCaption(pf::LoadResString(pf::StrColorSheetsAre));
    DetailsSheet1.Move(5025, 2970, 915, 315);
    Label2.Move(5985, 2985, 240, 255);
    Label2.SetAlignment(pf::vbCenter);
    Label2.SetCaption("X");
    DetailsSheet2.Move(6240, 2940, 915, 315);
    DetailsBotScrollBar.Move(6900, 3285, 240, 855);
    pf::SetWheelArea(DetailsBotScrollBar, 150, 3285, 6990, 855);
    DetailsBotScrollBar.SetMin(1);
    DetailsBotScrollBar.SetMax(LastFrameLabel);
    DetailsBotScrollBar.SetValue(1);
    DetailsTopScrollBar.SetMin(1);
    DetailsTopScrollBar.SetValue(1);

    // The edit field first in the tab order, then the two size fields.
    int tab = 0;
    for (pf::TextBox* field : {&DetailsEditField, &DetailsSheet1, &DetailsSheet2}) {
        field->SetTabIndex(tab++);
        field->GotFocus = [field] { SelectAll(*field); };
        field->KeyDown = [this](int& keyCode, int) { Field_KeyDown(keyCode); };
    }
    DetailsEditField.KeyPress = [this](int& keyAscii) { DetailsEditField_KeyPress(keyAscii); };
    for (pf::TextBox* sheet : {&DetailsSheet1, &DetailsSheet2}) {
        sheet->SetFont(SmallFont);
        sheet->KeyPress = [this](int& keyAscii) { DetailsSheet_KeyPress(keyAscii); };
        sheet->LostFocus = [this] { DetailsSheet_LostFocus(); };
    }
    // Tied only after the bars got their first values, so that setting them up above runs no
    // handler.
    DetailsTopScrollBar.Change = [this] { DetailsTopScrollBar_Change(); };
    DetailsBotScrollBar.Change = [this] { DetailsBotScrollBar_Change(); };

    // Kept out of sight as a menu of its own; a right press opens it through PopupMenu.
    ContextMenu.SetVisible(false);
    ContextFontSizeItem.Click = [this] { ContextFontSizeItem_Click(); };
}

void ColorFramesWnd::Open() {
    ErrorTrap trap("ColorFramesItem_Click", "DisplayWnd");
    ColorFramesWnd& w = TheColorFramesWnd();
    // A window already visible is not shown again, only given the focus. It is modeless, so the
    // worksheet can be used beside it.
    trap(1, [&] {
        if (!w.Visible()) w.Show(pf::vbModeless);
    });
    trap(2, [&] { w.SetFocus(); });
}

void ColorFramesWnd::TakeFocusBack() {
    // The window takes no name; the save reminder may run again.
    gProgressType = 0;
    // Asks for the loaded window rather than TheColorFramesWnd, which would make one just to give
    // it the focus.
    ColorFramesWnd* w = LoadedWindow<ColorFramesWnd>();
    if (w && w->Visible()) w->SetFocus();
}

void ColorFramesWnd::SetColorFramesScroll() {
    ErrorTrap trap("SetColorFramesScroll", "ColorFramesWnd");
    // At least 1, as both page sizes below divide by it.
    const int pitch = std::max(1, Lists::DetailsRowPitch());
    trap(1, [&] {
        // The rows that fit set both steps: at a pitch of 240, 795 / 240 is 3.3, so 3 rows, a
        // small step of 3 labels and a large one of 3 times KeyColumns. A pitch taller than the
        // area still gives 1, so the bar can move.
        const int rows = std::max(1, int(pf::CInt(double(KeyPageHeight) / pitch)));
        DetailsBotScrollBar.SetMin(1);
        DetailsBotScrollBar.SetMax(LastFrameLabel);
        DetailsBotScrollBar.SetSmallChange(rows);
        DetailsBotScrollBar.SetLargeChange(rows * Lists::KeyColumns);
    });
    trap(2, [&] {
        // At the same pitch the grid counts 1695 / 240 = 7.06, so a large step is 7 rows while a
        // small one stays at a single row.
        const int rows = std::max(1, int(pf::CInt(double(DetailsPageHeight) / pitch)));
        DetailsTopScrollBar.SetMin(1);
        DetailsTopScrollBar.SetMax(gEX(InstrumentTypeList));
        DetailsTopScrollBar.SetSmallChange(1);
        DetailsTopScrollBar.SetLargeChange(rows);
    });
}

void ColorFramesWnd::ColorIconClicked(int n) {
    ErrorTrap trap("ColorIconClicked", "ColorFramesWnd");
    if (n == 0) return;
    trap(1, [] {
        gSC = InstrumentTypeList;
        QW1::Asortex(InstrumentTypeList, 1);
    });
    trap(2, [&] {
        // FirstOfKind counts kinds from 0 and the icons from 1: icon 3 asks for kind 2. An answer
        // of 12 scrolls to row 12; 0 or less leaves the bar where it is.
        const int first = Lists::FirstOfKind(n - 1);
        DetailsTopScrollBar.SetValue(first > 0 ? first : DetailsTopScrollBar.Value());
    });
}

void ColorFramesWnd::Form_Load() {
    ErrorTrap trap("Form_Load", "ColorFramesWnd");
    trap(1, [] { WindowOpen(WindowNumber) = -1; });
    trap(2, [this] { Display4::PlaceSecondaryWnd(*this, WindowNumber); });
    trap(3, [this] { SetColorFramesScroll(); });
}

// The ranges are worked out again at each activation, so that a list length or row pitch changed
// in the meantime is taken up.
void ColorFramesWnd::Form_Activate() { SetColorFramesScroll(); }

// Draws only while it is the active window; the window keeps its last
// drawing meanwhile.
void ColorFramesWnd::Form_Paint() {
    if (!IsActive(*this)) return;
    IgnoreErrors([this] {
        // The output form and its scale are shared globals, so they are set before the drawing
        // calls. At 96 dots per inch a pixel is 15 twips.
        OutputForm = this;
        gOutputTwipsX = int16_t(pf::ScreenTwipsPerPixelX());
        gOutputTwipsY = int16_t(pf::ScreenTwipsPerPixelY());
        Lists::ShowColorDetails();
        Lists::ShowFramesKey();
        Lists::DetailColorFields();
    });
}

// What was typed and not stored is dropped.
void ColorFramesWnd::Form_Unload(int& cancel) {
    (void)cancel;
    ErrorTrap trap("Form_Unload", "ColorFramesWnd");
    // The placement is read while the window still has one. The cancel argument is left alone, so
    // this handler never stops the closing.
    trap(1, [this] { Init::SaveWindowPlace(WindowNumber, *this); });
    trap(2, [] { WindowOpen(WindowNumber) = 0; });
}

void ColorFramesWnd::Form_MouseDown(int button, int shift, float x, float y) {
    (void)shift;
    ErrorTrap trap("Form_MouseDown", "ColorFramesWnd");
    trap(1, [&] {
        MouseDownX = MouseX = pf::CInt(x);
        MouseDownY = MouseY = pf::CInt(y);
        // Read at the press itself, as CtrlDown and ShiftDown decide below what a press in the key
        // does.
        QW2::ReadModifierKeys();
    });
    if (!pf::ActiveForm()) return;
    // The menu opens wherever the right button is pressed in the window; the area tests below are
    // for the other buttons.
    if (button == pf::vbRightButton) {
        trap(3, [&] { PopupMenu(ContextMenu, x, y); });
        return;
    }
    if (InGrid(MouseX, MouseY) && IsActive(*this)) {
        trap(4, [this] {
            DetailsEditField.SetFocus();
            SelectAll(DetailsEditField);
            Lists::HandleDTOPClick();
        });
    } else if (InKey(MouseX, MouseY) && IsActive(*this)) {
        trap(5, [this] {
            // FramesInverts runs on both sides of the change of FramesKeyLabel, first with the old
            // label and then with the new one. Keep the two calls paired around it.
            Lists::FramesInverts();
            FramesKeyLabel = Lists::FNFindFramesClick();
            // With Ctrl and Shift held, this runs after the new label is chosen but before
            // DetailColorFields, so it works with the sizes the two fields held before the press.
            if (CtrlDown && ShiftDown) Lists::DetailsSizeReturn();
            Lists::DetailColorFields();
            Lists::FramesInverts();
            DetailsSheet1.SetFocus();
            SelectAll(DetailsSheet1);
        });
    }
}

void ColorFramesWnd::Form_MouseMove(int button, int shift, float x, float y) {
    (void)button, (void)shift;
    // A move writes MouseDownX and MouseDownY, while MouseX and MouseY keep the place of the last
    // press.
    MouseDownX = pf::CInt(x);
    MouseDownY = pf::CInt(y);
    Lists::AutoColorCursor();
}

void ColorFramesWnd::Form_KeyDown(int& keyCode, int shift) {
    (void)keyCode, (void)shift;
    // Called on key presses and releases too, so that the cursor can follow the modifier keys
    // while the mouse rests. The key preview set in the constructor brings these keys here even
    // when a field has the focus.
    Lists::AutoColorCursor();
}

void ColorFramesWnd::Form_KeyUp(int& keyCode, int shift) {
    (void)keyCode, (void)shift;
    Lists::AutoColorCursor();
}

void ColorFramesWnd::Form_DblClick() {
    ErrorTrap trap("Form_DblClick", "ColorFramesWnd");
    // Its list is the instrument types', whichever list a press elsewhere
    // left in gSC.
    trap(1, [] {
        // Both are set before the window is shown: a modal Show returns only when that window
        // closes, too late to tell it who asked.
        ChooseRequester = RequesterColorFrames;
        gSC = InstrumentTypeList;
    });
    trap(2, [] {
        MaintenanceWnd& maintenance = TheMaintenanceWnd();
        if (!maintenance.Visible()) maintenance.Show(pf::vbModal);
    });
}

void ColorFramesWnd::DetailsTopScrollBar_Change() {
    // A bar also changes when code sets its value, even while the window is loading; drawing waits
    // until the window is marked open and visible.
    if (WindowOpen(WindowNumber) == -1 && Visible()) Lists::ShowColorDetails();
}

void ColorFramesWnd::DetailsBotScrollBar_Change() {
    if (WindowOpen(WindowNumber) == -1 && Visible()) Lists::ShowFramesKey();
}

// Up and Down store the edit field and move to the same column of the next
// row, scrolling only when that row leaves the rows shown. The key never
// reaches the field.
void ColorFramesWnd::Field_KeyDown(int& keyCode) {
    if (keyCode != pf::vbKeyUp && keyCode != pf::vbKeyDown) return;
    const bool up = keyCode == pf::vbKeyUp;
    keyCode = 0;
    // At the first or last row the key is swallowed and nothing is stored.
    if (up ? DetailsRow <= 1 : DetailsRow >= gEX(InstrumentTypeList)) return;
    // Must come before DetailsRow changes, so that the text is stored while DetailsRow still names
    // the row being left.
    Lists::DetailsEditReturn();
    DetailsRow = int16_t(DetailsRow + (up ? -1 : 1));
    Lists::SetDTOPField();
    SelectAll(DetailsEditField);
    if (up && DetailsRow < DetailsTopScrollBar.Value()) {
        DetailsTopScrollBar.SetValue(DetailsRow);
    } else if (!up && DetailsRow > Lists::DetailsFirstRow() + Lists::DetailsVisibleRows() - 1) {
        // Scrolls just far enough to make the new row the last one shown: with rows 5 to 11
        // visible, 7 in all, moving to row 12 sets the bar to 12 - 7 + 1 = 6.
        DetailsTopScrollBar.SetValue(DetailsRow - Lists::DetailsVisibleRows() + 1);
    } else {
        // Without a scroll no Change event redraws the grid, so the refresh is asked for here.
        Lists::ForceTopRefresh();
    }
}

void ColorFramesWnd::DetailsEditField_KeyPress(int& keyAscii) {
    if (keyAscii != pf::vbKeyReturn) return;
    // Zero keeps Return from the field, where a one-line Windows edit box would beep. The focus
    // and the row stay as they are.
    keyAscii = 0;
    Lists::DetailsEditReturn();
}

void ColorFramesWnd::DetailsSheet_KeyPress(int& keyAscii) {
    if (keyAscii != pf::vbKeyReturn) return;
    keyAscii = 0;
    // Stores without waiting for the focus to leave; leaving the field afterwards still runs
    // DetailsSheet_LostFocus.
    Lists::DetailsSizeReturn();
}

// Leaving a size field always stores both, and marks the show changed.
void ColorFramesWnd::DetailsSheet_LostFocus() {
    // A FramesKeyLabel of 0 stands for no chosen label, and then only GetSheetSizes runs.
    if (FramesKeyLabel != 0) Lists::DetailsSizeReturn();
    else Lists::GetSheetSizes();
}

// Only the face changes: the size offered is the one the slot has.
void ColorFramesWnd::ContextFontSizeItem_Click() {
    // The slot's size is passed as both size arguments: with 10 points stored, the call gets 10
    // and 10, which leaves no other size to pick.
    const int points = WindowFontAttr(WindowNumber, FontAttrSize);
    Lists::SetListWindowFont(*this, WindowNumber, points, points, {&DetailsEditField, &DetailsSheet1, &DetailsSheet2});
}
