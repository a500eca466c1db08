// counting/color_editing.cpp: the Color Frames window's hit tests and the
// storing of what is typed into it.
#include "counting/color_editing.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "core/error_trap.h"
#include "core/text_edits.h"
#include "counting/ColorFramesWnd.h"
#include "counting/color_details.h"
#include "model/doc_slots.h"
#include "model/footnote_text.h"
#include "model/numbers.h"
#include "model/ucase.h"
#include "platform/drawing/strings.h"
#include "platform/runtime/rt.h"
#include "platform/runtime/val_unbounded.h"
#include "platform/windows/msgbox.h"
#include "platform/windows/sound.h"
#include "state/counting_state.h"
#include "state/main_window_state.h"
#include "state/phrase_tables.h"
#include "state/prefs_state.h"
#include "state/show_state.h"

namespace Lists {

namespace {

// A typed count or size above this is refused, as is one below what 16 bits hold.
constexpr double MostTyped = 32000;
constexpr double LeastStored = -32768;
// A color sheet with a side of 0 yields no frame, and a count in sheets would
// find none to cut.
constexpr double LeastSheetSide = 1;
constexpr double SizeHundredthsPerMillimetre = 3.93701;
constexpr int LettersInAlphabet = 26;

ColorFramesWnd* Window() { return LoadedWindow<ColorFramesWnd>(); }

int TypeCount() { return gEX(InstrumentTypeList); }

// The chosen row's instrument type slot, 0 while no row of the list is chosen.
int16_t ChosenSlot() {
    if (DetailsRow < 1 || DetailsRow > TypeCount()) return 0;
    return CategoryOrderPointers(DetailsRow, InstrumentTypeList);
}

bool IsLabel(int label) { return label >= 1 && label <= LastFrameLabel; }

// The column's x range a press chooses, both ends included.
struct ColumnHit {
    int left, right;
    int16_t column;
};
constexpr ColumnHit ColumnHits[] = {{2940, 3500, DetailsLabelColumn},
                                    {3501, 4300, DetailsFirstSizeColumn},
                                    {4301, 5125, DetailsSecondSizeColumn},
                                    {5126, 5840, DetailsPerCircuitColumn},
                                    {5841, 6885, DetailsPerSheetColumn}};

std::string CellText() {
    const int16_t slot = ChosenSlot();
    if (slot == 0) return {};
    const int16_t label = TypeDetails(slot, TypeFrameLabel);
    switch (DetailsColumn) {
        case DetailsLabelColumn: return qw::FNNumToLtrStr(label);
        case DetailsPerCircuitColumn: return qw::FNStockNumberStr(slot, TypeFramesPerCircuit);
        case DetailsStockColumn:
        case DetailsPerSheetColumn: return pf::Str(int(TypeDetails(slot, DetailsColumn)));
        case DetailsFirstSizeColumn:
        case DetailsSecondSizeColumn:
            return IsLabel(label) ? qw::FNMakeSizeStr(FrameSizes(label, DetailsColumn - DetailsFirstSizeColumn))
                                  : qw::FNMakeSizeStr(0);
        default: return {};
    }
}

std::string CellCaption() {
    if (DetailsColumn < DetailsStockColumn || DetailsColumn > DetailsSecondSizeColumn) return {};
    return pf::LoadResString(pf::StrDetailsCaptions + DetailsColumn);
}

// A typed size in hundredths of an inch, rounded down; nothing for a text
// that is no number or a size outside least..32000.
std::optional<int16_t> ReadSize(std::string_view text, double least) {
    const double factor = (UseMetric & MetricBit) ? SizeHundredthsPerMillimetre : 100.0;
    const float x = QW2::FNRound(pf::SngUnbounded(pf::ValUnbounded(text) * factor));
    // Past every number x is infinite, and a comparison with it fails.
    if (!pf::BeginsWithNumber(text) || !(x <= MostTyped && std::floor(x) >= least)) return std::nullopt;
    return pf::ToInt16(int64_t(std::floor(x)));
}

void ReportIllegalSize(std::string_view text, pf::BoxSite site = pf::Here()) {
    pf::MsgBox({"SORRY!\r\nDimension: " + std::string(text) + "\r\nis outside of legal ranges", site}, pf::vbCritical);
}

// The field shows a size rounded (to whole millimetres with the metric
// preference), so a text left as it was shown keeps the exact size behind it
// rather than drifting by the rounding.
bool ShownAsStored(const std::string& text, int16_t stored) { return text == qw::FNMakeSizeStr(stored); }

void SelectAll(pf::TextBox& field) {
    field.SetSelStart(0);
    field.SetSelLength(int(field.Text().size()));
}

// The label a typed text names: its first letter and its length count.
int16_t TypedLabel(const std::string& typed) {
    const std::string text = QW2::TrimAll(UCase(typed));
    if (text.empty()) return 0;
    if (text[0] < 'A' || text[0] > 'Z') {
        pf::Beep();
        return 0;
    }
    const int label = (text[0] - 'A' + 1) + int(text.size() - 1) * LettersInAlphabet;
    return label > LastFrameLabel ? int16_t(0) : int16_t(label);
}

// How many types of the list carry the label.
int Carriers(int16_t label) {
    int count = 0;
    for (int p = 1; p <= TypeCount(); ++p)
        if (TypeDetails(CategoryOrderPointers(p, InstrumentTypeList), TypeFrameLabel) == label) ++count;
    return count;
}

// A frame-size entry: the type keeps its label (asking first when other
// types share it) or gets the first blank one. True when the label's
// dimension changed; a refusal beeps and stores nothing.
bool StoreTypeSize(int16_t slot, int dimension, int16_t size) {
    const int16_t old = TypeDetails(slot, TypeFrameLabel);
    FramesKeyLabel = old;
    if (old != 0) {
        if (Carriers(old) > 1 && pf::MsgBox("There are other items\r\nusing this frame label.\r\nChange frame size "
                                            "for ALL\r\nitems with this label?",
                                            pf::vbYesNo + pf::vbQuestion) != pf::vbYes)
            FramesKeyLabel = -1;
    } else {
        FramesKeyLabel = FNFindBlankFrameSlot();
    }
    if (!IsLabel(FramesKeyLabel)) {
        pf::Beep();
        return false;
    }
    TypeDetails(slot, TypeFrameLabel) = FramesKeyLabel;
    if (FramesKeyLabel != old)
        pf::MsgBox({"New frame size is\r\nlabel " + qw::FNNumToLtrStr(FramesKeyLabel), pf::Here()}, pf::vbInformation);
    const int16_t before = FrameSizes(FramesKeyLabel, dimension);
    FrameSizes(FramesKeyLabel, dimension) = size;
    return size != before;
}

// A count typed: the number at the start of the text to the nearest whole
// (halves to even), 0 for an empty text. False, after a beep, for a text that
// is no number, or one beyond a 16-bit count's room or above 32000.
bool TypedCount(std::string_view text, int16_t& count) {
    const bool empty = text.find_first_not_of(" \t") == std::string_view::npos;
    const double whole = std::nearbyint(pf::ValUnbounded(text));
    if ((!empty && !pf::BeginsWithNumber(text)) || whole > MostTyped || whole < LeastStored) {
        pf::Beep();
        return false;
    }
    count = pf::CInt(whole);
    return true;
}

// The two size fields stored as the sizes of a label or of the color sheet.
// A refused text, told of once for both, leaves its size, shown again.
void StoreSizeFields(ColorFramesWnd& w, int slot, double least) {
    pf::TextBox* fields[2] = {&w.DetailsSheet1, &w.DetailsSheet2};
    bool told = false;
    for (int d = 0; d < 2; ++d) {
        const std::string text = fields[d]->Text();
        const std::optional<int16_t> size = ShownAsStored(text, FrameSizes(slot, d)) ? FrameSizes(slot, d)
                                                                                     : ReadSize(text, least);
        if (size) {
            FrameSizes(slot, d) = *size;
            continue;
        }
        if (!told) ReportIllegalSize(text);
        told = true;
        fields[d]->SetText(qw::FNMakeSizeStr(FrameSizes(slot, d)));
    }
}

// The sheet fields show the color sheet, its smaller side first.
void ShowSheetFields(ColorFramesWnd& w) {
    if (FrameSizes(ColorSheetSlot, 1) < FrameSizes(ColorSheetSlot, 0))
        QW1::SwapValues(FrameSizes(ColorSheetSlot, 0), FrameSizes(ColorSheetSlot, 1));
    w.ColorInstField.SetCaption(pf::LoadResString(pf::StrColorSheetsAre));
    w.DetailsSheet1.SetText(qw::FNMakeSizeStr(FrameSizes(ColorSheetSlot, 0)));
    w.DetailsSheet2.SetText(qw::FNMakeSizeStr(FrameSizes(ColorSheetSlot, 1)));
}

}  // namespace

int16_t FNFindDetailsRow() {
    ErrorTrap trap("FNFindDetailsRow", "Lists");
    int16_t row = 0;
    trap(1, [] { gSC = InstrumentTypeList; });
    trap(2, [&] {
        const int offset = (MouseY - DetailsRowsTop) / std::max(1, DetailsRowPitch());
        ColorFramesWnd* w = Window();
        const int p = (w ? w->DetailsTopScrollBar.Value() : 1) + offset;
        row = p > TypeCount() || p < 1 ? int16_t(0) : int16_t(p);
    });
    return row;
}

int16_t FNFindDetailsColumn() {
    for (const ColumnHit& hit : ColumnHits)
        if (MouseX >= hit.left && MouseX <= hit.right) return hit.column;
    return DetailsNoColumn;
}

int16_t FNFindFramesClick() {
    ErrorTrap trap("FNFindFramesClick", "Lists");
    int16_t label = -1;
    trap(1, [&] {
        const int row = (MouseY - KeyRowsTop) / std::max(1, KeyRowPitch());
        const int column = (MouseX - KeyCellLeft) / KeyCellWidth;
        // The strip right of the third cell names no label.
        if (column >= KeyColumns) return;
        const int n = row * KeyColumns + column + KeyFirstLabel();
        if (IsLabel(n)) label = int16_t(n);
    });
    return label;
}

int16_t FNFindBlankFrameSlot() {
    for (int16_t n = 1; n <= LastFrameLabel; ++n)
        if (FrameSizes(n, 0) == 0 && FrameSizes(n, 1) == 0) return n;
    return -1;
}

void HandleDTOPClick() {
    ErrorTrap trap("HandleDTOPClick", "Lists");
    ColorFramesWnd* w = Window();
    if (!w) return;
    trap(1, [&] { ShowSheetFields(*w); });
    trap(2, [] {
        FramesInverts();
        DoColorInverts();
    });
    trap(3, [] {
        FramesKeyLabel = 0;
        DetailsColumn = FNFindDetailsColumn();
        DetailsRow = FNFindDetailsRow();
    });
    trap(4, [] {
        if (CtrlDown && ShiftDown) DetailsEditReturn();
    });
    trap(5, [&] {
        w->DetailsEditLabel.SetCaption(CellCaption());
        w->DetailsEditField.SetFocus();
        w->DetailsEditField.SetText(CellText());
        SelectAll(w->DetailsEditField);
    });
    trap(6, [] { DoColorInverts(); });
}

void SetDTOPField() {
    ErrorTrap trap("SetDTOPField", "Lists");
    ColorFramesWnd* w = Window();
    if (!w) return;
    trap(1, [&] {
        w->DetailsEditLabel.SetCaption(CellCaption());
        w->DetailsEditField.SetFocus();
        w->DetailsEditField.SetText(CellText());
    });
}

void DetailsEditReturn() {
    ErrorTrap trap("DetailsEditReturn", "Lists");
    ColorFramesWnd* w = Window();
    const int16_t slot = ChosenSlot();
    if (!w || slot == 0 || DetailsColumn == DetailsNoColumn) return;
    bool changed = false;
    trap(1, [&] {
        const std::string text = w->DetailsEditField.Text();
        switch (DetailsColumn) {
            case DetailsLabelColumn: {
                const int16_t label = TypedLabel(text);
                changed = label != TypeDetails(slot, TypeFrameLabel);
                TypeDetails(slot, TypeFrameLabel) = label;
                break;
            }
            case DetailsPerCircuitColumn: {
                const std::string typed = QW2::TrimAll(UCase(text));
                int16_t count = -1;  // N/A, "none": the type is not counted
                if (typed.empty() || typed[0] != 'N')
                    if (!TypedCount(typed, count)) break;
                changed = count != TypeDetails(slot, TypeFramesPerCircuit);
                TypeDetails(slot, TypeFramesPerCircuit) = count;
                break;
            }
            case DetailsStockColumn:
            case DetailsPerSheetColumn: {
                int16_t count = 0;
                if (pf::ValUnbounded(text) >= 0 && !TypedCount(text, count)) break;
                changed = count != TypeDetails(slot, DetailsColumn);
                TypeDetails(slot, DetailsColumn) = count;
                break;
            }
            case DetailsFirstSizeColumn:
            case DetailsSecondSizeColumn: {
                const int16_t label = TypeDetails(slot, TypeFrameLabel);
                const int dimension = DetailsColumn - DetailsFirstSizeColumn;
                const int16_t shown = IsLabel(label) ? FrameSizes(label, dimension) : int16_t(0);
                const std::optional<int16_t> size = ShownAsStored(text, shown) ? shown : FNCalcSizeNumber(text);
                if (!size) break;
                changed = StoreTypeSize(slot, dimension, *size);
                // A label given counts as a change too: the type carries it from now on.
                changed = changed || label != TypeDetails(slot, TypeFrameLabel);
                break;
            }
            default: break;
        }
    });
    if (!changed) return;
    trap(2, [] { QW2::MarkShowChanged(); });
    trap(3, [] { ForceTopRefresh(); });
}

std::optional<int16_t> FNCalcSizeNumber(std::string_view text) {
    ErrorTrap trap("FNCalcSizeNumber", "Lists");
    std::optional<int16_t> size;
    trap(1, [&] {
        size = ReadSize(text, LeastStored);
        if (!size) ReportIllegalSize(text);
    });
    return size;
}

void DetailColorFields() {
    ErrorTrap trap("DetailColorFields", "Lists");
    ColorFramesWnd* w = Window();
    if (!w) return;
    trap(1, [&] {
        if (!IsLabel(FramesKeyLabel)) {
            ShowSheetFields(*w);
            return;
        }
        w->ColorInstField.SetCaption(pf::LoadResString(pf::StrLabelWord) + " " + qw::FNNumToLtrStr(FramesKeyLabel) +
                                     " " + pf::LoadResString(pf::StrDimensionsAre));
        w->DetailsSheet1.SetText(qw::FNMakeSizeStr(FrameSizes(FramesKeyLabel, 0)));
        w->DetailsSheet2.SetText(qw::FNMakeSizeStr(FrameSizes(FramesKeyLabel, 1)));
    });
}

void DetailsSizeReturn() {
    ErrorTrap trap("DetailsSizeReturn", "Lists");
    ColorFramesWnd* w = Window();
    if (!w) return;
    if (!IsLabel(FramesKeyLabel)) {
        trap(1, [] { GetSheetSizes(); });
        trap(2, [] { ForceTopRefresh(); });
        return;
    }
    trap(3, [] { QW2::MarkShowChanged(); });
    trap(4, [&] { StoreSizeFields(*w, FramesKeyLabel, LeastStored); });
    trap(5, [] {
        ForceTopRefresh();
        ForceBottomRefresh();
    });
}

void GetSheetSizes() {
    ErrorTrap trap("GetSheetSizes", "Lists");
    ColorFramesWnd* w = Window();
    if (!w) return;
    trap(1, [] { QW2::MarkShowChanged(); });
    trap(2, [&] {
        StoreSizeFields(*w, ColorSheetSlot, LeastSheetSide);
        w->DetailsSheet1.SetText(qw::FNMakeSizeStr(FrameSizes(ColorSheetSlot, 0)));
        w->DetailsSheet2.SetText(qw::FNMakeSizeStr(FrameSizes(ColorSheetSlot, 1)));
    });
}

}  // namespace Lists
