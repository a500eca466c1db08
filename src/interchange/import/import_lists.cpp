// interchange/import/import_lists.cpp: the Importing window's lists.
#include "interchange/import/import_lists.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/error_trap.h"
#include "core/text_edits.h"
#include "draw/lines_boxes.h"
#include "draw/wrapped_text.h"
#include "interchange/import/ImportWnd.h"
#include "interchange/import/import_map.h"
#include "model/chop_text.h"
#include "platform/drawing/window_surface.h"
#include "platform/runtime/rt.h"
#include "platform/windows/screen.h"
#include "state/code_numbers.h"
#include "state/import_window_state.h"
#include "state/interchange_state.h"
#include "state/show_tables.h"
#include "state/text_reader_state.h"

namespace Import {
namespace {

// The room rows are counted in, and the leader of dashes before a field's category.
constexpr int ImportListsRoom = 1980;
constexpr int LeaderWidth = 2880;
constexpr std::size_t DashLeaderLength = 200;
constexpr int16_t ValueLeft = 420, ValueRight = 3360;
constexpr int16_t MatchedNameLeft = 3405, MatchedNameRight = 5775;
constexpr DragEdges FieldsArea{420, 1275, 5745, 3255};
constexpr DragEdges AvailableArea{6195, 1245, 8535, 3285};

pf::Surface& WindowSurface() {
    ImportWnd& window = TheImportWnd();
    pf::Surface& s = window.Surface();
    s.SetFontFace(window.Font().face);
    s.SetFontPoints(window.Font().points);
    s.SetFontBold(false);
    return s;
}

int16_t RowTop(int k) { return pf::ToInt16(FirstRowTop + k * RowStep()); }

void Erase(const DragEdges& area) {
    QW2::EraseRect(WindowSurface(), pf::ToInt16(area.top), pf::ToInt16(area.left), pf::ToInt16(area.bottom),
                   pf::ToInt16(area.right));
}

// The first and last rows shown of a list of n from its scroll bar's value.
std::pair<int, int> ShownRows(int value, int n) {
    const int first = std::clamp(value, 1, std::max(n, 1));
    return {first, std::min(first + VisibleRows() - 1, n)};
}

void DrawFieldRow(pf::Surface& s, int field, int k) {
    const int16_t top = RowTop(k);
    const auto bottom = pf::ToInt16(top + RowHeight());
    const int16_t category = ImportMap(field, MapCategory);
    std::string text = ImportFieldValues(field);
    if (category != NoCategory) {
        text += ' ';
        if (text.size() < DashLeaderLength) text.append(DashLeaderLength - text.size(), '-');
        text = QW2::FNChopStr(s, text, LeaderWidth);
    }
    QW2::TextBox(s, text, top, ValueLeft, bottom, ValueRight, AlignLeft);
    if (category >= 0 && category <= LastCategory)
        QW2::TextBox(s, QW2::TrimAll(CategoryNames(category, LongName)), top, MatchedNameLeft, bottom, MatchedNameRight,
                     AlignLeft);
}

}  // namespace

int16_t RowHeight() { return pf::CInt(std::round(WindowSurface().MeasureHeight("Testy"))); }

int16_t RowStep() { return pf::ToInt16(RowHeight() + pf::ScreenTwipsPerPixelY()); }

int16_t VisibleRows() { return pf::CInt(std::round(double(ImportListsRoom) / RowStep())); }

int16_t RowOffset(int y) { return pf::ToInt16((y - FirstRowTop) / RowStep()); }

void ImportRefresh() {
    ErrorTrap trap("ImportRefresh", "Import");
    ImportWnd& window = TheImportWnd();
    trap(1, [] {
        pf::Surface& s = WindowSurface();
        for (const DragEdges& frame : {FieldsFrame, AvailableFrame})
            QW2::FrameRect(s, pf::ToInt16(frame.top), pf::ToInt16(frame.left), pf::ToInt16(frame.bottom),
                           pf::ToInt16(frame.right));
    });
    trap(2, [] { ImportLRefresh(); });
    trap(3, [&] {
        MakeQWImportList();
        pf::VScrollBar& bar = window.ImportScrollRight;
        bar.SetValue(1);
        bar.SetMax(ImportAvailable(0));
        bar.SetLargeChange(std::max<int>(VisibleRows(), 1));
    });
    trap(4, [] { ImportRRefresh(); });
}

void ImportLRefresh() {
    ErrorTrap trap("ImportLRefresh", "Import");
    ImportWnd& window = TheImportWnd();
    trap(1, [] { Erase(FieldsArea); });
    trap(2, [&] {
        if (ImportFieldCount < 1) return;
        const auto [first, last] = ShownRows(window.ImportScrollLeft.Value(), ImportFieldCount);
        pf::Surface& s = WindowSurface();
        for (int field = first; field <= last; ++field) DrawFieldRow(s, field, field - first);
    });
    trap(3, [&] {
        window.ImptDescTxt.SetCaption(ImportRecordNumber == 1 ? std::string("Data being imported")
                                                              : "Record #" + pf::Str(ImportRecordNumber) + ":");
    });
    trap(4, [&] {
        window.ImptScanBtn.SetEnabled(ReadPos != -1);
        window.ImptScanHomeBtn.SetEnabled(ImportRecordNumber > 1);
    });
}

void ImportRRefresh() {
    ErrorTrap trap("ImportRRefresh", "Import");
    trap(1, [] { Erase(AvailableArea); });
    trap(2, [] {
        const int n = ImportAvailable(0);
        if (n < 1) return;
        const auto [first, last] = ShownRows(TheImportWnd().ImportScrollRight.Value(), n);
        pf::Surface& s = WindowSurface();
        for (int j = first; j <= last; ++j) {
            const int16_t top = RowTop(j - first);
            QW2::TextBox(s, QW2::TrimAll(CategoryNames(ImportAvailable(j), LongName)), top, AvailableRowLeft,
                         pf::ToInt16(top + RowHeight()), AvailableRowRight, AlignLeft);
        }
    });
}

}  // namespace Import
