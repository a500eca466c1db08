// state/page_rows_state.cpp: the row table at start.
#include "state/page_rows_state.h"

pf::Arr<std::string, 0, 50> RowCellText;
pf::Arr2<int16_t, 0, 23, 0, 50> CellPrintMode;
int16_t PageBodyBottom;
int16_t PageMajorBottom;
pf::Arr<int16_t, 0, 5000> UnitRepeatFlag;

void ResetPageRows() {
    RowCellText.Fill(std::string());
    CellPrintMode.Fill(CellNone);
    PageBodyBottom = 0;
    PageMajorBottom = 0;
    UnitRepeatFlag.Fill(0);
}
