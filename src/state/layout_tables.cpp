// state/layout_tables.cpp: paperwork titles and the page-header overrides.
#include "state/layout_tables.h"

#include "platform/strings.h"

pf::Arr<std::string, 0, 23> PaperworkTitles;
pf::Arr2<int16_t, 0, 10, 0, 9> HeaderOverrideAttrs;
pf::Arr<std::string, 0, 10> HeaderOverrideFonts;

void ResetLayoutTables() {
    // Kinds 1 to 22 take their titles from the string table; the worksheet and
    // the report have fixed ones.
    PaperworkTitles(0) = "Worksheet";
    for (int kind = 1; kind <= 22; ++kind) PaperworkTitles(kind) = pf::LoadResString(pf::StrPaperworkTitles + kind);
    PaperworkTitles(23) = "Report";
    HeaderOverrideAttrs.Fill(0);
    HeaderOverrideFonts.Fill(std::string());
}
