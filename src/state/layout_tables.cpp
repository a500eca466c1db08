// state/layout_tables.cpp: paperwork titles, the layout tables and the
// page-header overrides.
#include "state/layout_tables.h"

#include "platform/drawing/strings.h"

pf::Arr<std::string, 0, 23> PaperworkTitles;
int16_t PartialPageView;
bool FixedTextEditing;
pf::Arr2<int16_t, 0, 1, 0, 2000> FocusViewPairs;
pf::Arr3<int16_t, 0, 23, 0, 23, 0, 20> PInfo;
pf::Arr2<std::string, 0, 23, 0, 23> PFontStr;
pf::Arr2<int16_t, 0, 23, 0, 20> PageOpts;
pf::Arr<int16_t, 0, 23> ShortHt;
pf::Arr2<int16_t, 0, 23, 0, 50> PrintSeq;
pf::Arr2<int16_t, 0, 23, 0, 50> ColumnStarts;
pf::Arr2<int16_t, 0, 23, 0, 50> ColumnWidths;
pf::Arr2<int16_t, 0, 23, 0, 3> Margins;
pf::Arr<std::string, 0, 23> BodyText;
pf::Arr<std::string, 0, 23> BodyGraphics;
std::string HeaderGraphic;
std::string PrinterName;
pf::Arr<int16_t, 0, 10> PrinterInfo;
pf::Arr2<int16_t, 0, 10, 0, 9> HeaderOverrideAttrs;
pf::Arr<std::string, 0, 10> HeaderOverrideFonts;

void ResetLayoutTables() {
    // Kinds 1 to 22 take their titles from the string table; the worksheet and
    // the report have fixed ones.
    PaperworkTitles(0) = "Worksheet";
    for (int kind = 1; kind <= 22; ++kind) PaperworkTitles(kind) = pf::LoadResString(pf::StrPaperworkTitles + kind);
    PaperworkTitles(23) = "Report";
    PartialPageView = 0;
    FixedTextEditing = false;
    FocusViewPairs.Fill(0);
    PInfo.Fill(0);
    PFontStr.Fill(std::string());
    PageOpts.Fill(0);
    ShortHt.Fill(0);
    PrintSeq.Fill(0);
    ColumnStarts.Fill(0);
    ColumnWidths.Fill(0);
    Margins.Fill(0);
    BodyText.Fill(std::string());
    BodyGraphics.Fill(std::string());
    HeaderGraphic.clear();
    PrinterName.clear();
    PrinterInfo.Fill(0);
    HeaderOverrideAttrs.Fill(0);
    HeaderOverrideFonts.Fill(std::string());
}
