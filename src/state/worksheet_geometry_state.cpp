// state/worksheet_geometry_state.cpp: worksheet body and column geometry at start.
#include "state/worksheet_geometry_state.h"

#include "platform/windows/screen.h"

// Holds where the worksheet stands on the main window, and resets it to an unpainted state: just
// the body's top and left edges get real values.
int16_t BodyTop;
int16_t BodyLeft;
int16_t BodyBottom;
int16_t BodyRight;
pf::Arr2<int16_t, 0, 19, 0, 22> WorkColLeft;
pf::Arr2<int16_t, 0, 19, 0, 22> WorkColWidth;
int16_t WidenedColumn;
int16_t RefigureColumns;
int16_t TopRow;
int16_t VisibleRows;
int16_t RowsTop;
int16_t RowsBottom;
HotRect RowsHotRect;
HotRect MarkerHotRect;
HotRect HeaderHotRect;
HotRect CornerHotRect;

namespace {
constexpr int16_t FactoryBodyTop = 1515;
}

void ResetWorksheetGeometry() {
    BodyTop = FactoryBodyTop;
    // The frame comes in pixels and the edge is kept in twips: 4 pixels at 15 twips give 60.
    BodyLeft = static_cast<int16_t>(pf::GetSystemMetrics(pf::SM_CXFRAME) * pf::ScreenTwipsPerPixelX());
    BodyBottom = 0;
    BodyRight = 0;
    WorkColLeft.Fill(0);
    WorkColWidth.Fill(0);
    WidenedColumn = 0;
    RefigureColumns = 0;
    TopRow = 0;
    VisibleRows = 0;
    RowsTop = 0;
    RowsBottom = 0;
    RowsHotRect = MarkerHotRect = HeaderHotRect = CornerHotRect = HotRect{0, 0, 0, 0};
}
