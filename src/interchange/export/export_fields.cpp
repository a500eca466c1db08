// interchange/export/export_fields.cpp: the Export Field Order window's lists.
#include "interchange/export/export_fields.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/error_trap.h"
#include "core/text_edits.h"
#include "draw/lines_boxes.h"
#include "draw/wrapped_text.h"
#include "interchange/export/ExportWnd.h"
#include "platform/drawing/window_surface.h"
#include "platform/runtime/rt.h"
#include "platform/windows/form.h"
#include "platform/windows/input.h"
#include "platform/windows/msgbox.h"
#include "platform/windows/screen.h"
#include "state/code_numbers.h"
#include "state/interchange_state.h"
#include "state/show_state.h"
#include "state/show_tables.h"

namespace Export {
namespace {

// The room the rows are counted in, and where the first row's text starts.
constexpr int ExportListRoom = 1395;
constexpr int FirstTextTop = 240;
// A pointer's row is counted from here.
constexpr int FirstHitTop = 350;
constexpr int16_t IncludeTextLeft = 2940, IncludeTextRight = 3600;

int Nearest(double x) { return int(std::nearbyint(x)); }

// The window's surface in the window's font, which the rows are measured in.
pf::Surface& ExportSurface() {
    ExportWnd& window = TheExportWnd();
    pf::Surface& s = window.Surface();
    s.SetFontFace(window.Font().face);
    s.SetFontPoints(window.Font().points);
    s.SetFontBold(false);
    return s;
}

// The first position shown and the last, from the scroll bar's value.
std::pair<int, int> ShownPositions(int first) {
    if (first <= 0 || first > ExportFieldCount) first = 1;
    return {first, std::min(first + ExportVisibleRows() - 1, int(ExportFieldCount))};
}

int ScrollValue() { return TheExportWnd().ExportScroll.Value(); }

void EraseInside(pf::Surface& window, const DragEdges& box) {
    const int inset = 2 * pf::ScreenTwipsPerPixelX();
    QW2::EraseRect(window, pf::ToInt16(box.top + inset), pf::ToInt16(box.left + inset), pf::ToInt16(box.bottom - inset),
                   pf::ToInt16(box.right - inset));
}

void DrawList(int first, bool names) {
    pf::Surface& window = ExportSurface();
    EraseInside(window, names ? FieldListBox : IncludeBox);
    if (ExportFieldCount < 1) return;
    const auto [from, to] = ShownPositions(first);
    const int16_t h = ExportRowHeight();
    for (int n = from; n <= to; ++n) {
        const int16_t top = ExportRowTop(n - from);
        const auto bottom = pf::ToInt16(top + h);
        const int16_t category = ExportMap(n, MapCategory);
        if (names) {
            const std::string name = category >= 0 && category <= LastExportCategory
                                         ? QW2::TrimAll(CategoryNames(category, LongName))
                                         : std::string();
            QW2::TextBox(window, name, top, FieldTextLeft, bottom, FieldTextRight, AlignRight);
        } else {
            QW2::TextBox(window, ExportMap(n, MapUse) == -1 ? "Export" : "------", top, IncludeTextLeft, bottom,
                         IncludeTextRight, AlignLeft);
        }
    }
}

}  // namespace

int16_t ExportRowHeight() { return pf::ToInt16(Nearest(ExportSurface().MeasureHeight("Test"))); }

int16_t ExportRowPitch() { return pf::ToInt16(ExportRowHeight() + pf::ScreenTwipsPerPixelX()); }

int16_t ExportVisibleRows() {
    const int pitch = ExportRowPitch();
    return pitch > 0 ? pf::ToInt16(Nearest(double(ExportListRoom) / pitch)) : 0;
}

int16_t PositionAt(int first, int y) {
    if (first <= 0 || first > ExportFieldCount) first = 1;
    const int pitch = ExportRowPitch();
    return pitch > 0 ? pf::ToInt16(first + Nearest(double(y - FirstHitTop) / pitch)) : 0;
}

int16_t ExportRowTop(int k) { return pf::ToInt16(FirstTextTop + k * ExportRowPitch()); }

void CompactExportFields() {
    int kept = 0;
    for (int n = 1; n <= std::min<int>(ExportFieldCount, MapFields); ++n) {
        const int16_t category = ExportMap(n, MapCategory);
        if (category < 0 || category > LastExportCategory) continue;
        ++kept;
        ExportMap(kept, MapCategory) = category;
        ExportMap(kept, MapUse) = ExportMap(n, MapUse);
    }
    for (int n = kept + 1; n <= MapFields; ++n) ExportMap(n, MapCategory) = ExportMap(n, MapUse) = 0;
    ExportFieldCount = int16_t(kept);
}

void MoveExportField(int from, int to) {
    auto valid = [](int n) { return n >= 1 && n <= ExportFieldCount; };
    if (!valid(from) || !valid(to) || from == to) return;
    const int16_t category = ExportMap(from, MapCategory), use = ExportMap(from, MapUse);
    const int step = from < to ? 1 : -1;
    for (int n = from; n != to; n += step) {
        ExportMap(n, MapCategory) = ExportMap(n + step, MapCategory);
        ExportMap(n, MapUse) = ExportMap(n + step, MapUse);
    }
    ExportMap(to, MapCategory) = category;
    ExportMap(to, MapUse) = use;
}

void ExportRefresh() {
    ErrorTrap trap("ExportRefresh", "Export");
    trap(1, [&] {
        pf::Surface& window = ExportSurface();
        for (const DragEdges& box : {FieldListBox, IncludeBox})
            QW2::FrameRect(window, pf::ToInt16(box.top), pf::ToInt16(box.left), pf::ToInt16(box.bottom),
                           pf::ToInt16(box.right));
    });
    trap(2, [&] { DrawList(ScrollValue(), true); });
    trap(3, [&] { DrawList(ScrollValue(), false); });
}

void ExportLRefresh() {
    ErrorTrap trap("ExportLRefresh", "Export");
    trap(1, [&] { DrawList(ScrollValue(), true); });
}

void ExportRRefresh() {
    ErrorTrap trap("ExportRRefresh", "Export");
    trap(1, [&] { DrawList(ScrollValue(), false); });
}

bool FNAnyRowSelected() {
    for (int row = 0; row <= gNF; ++row)
        if (gSel(row) == WholeRowMask) return true;
    pf::SetScreenMousePointer(pf::vbDefault);
    pf::MsgBox("Sorry!\r\nThere aren't any rows\r\nselected on the worksheet!", pf::vbOKOnly + pf::vbCritical);
    return false;
}

}  // namespace Export
