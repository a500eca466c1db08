// layouts/layout_tables.cpp: paperwork titles and the page-header overrides.
#include "layouts/layout_tables.h"

pf::Arr<std::string, 0, 23> PaperworkTitles;
pf::Arr2<int16_t, 0, 10, 0, 9> HeaderOverrideAttrs;
pf::Arr<std::string, 0, 10> HeaderOverrideFonts;

void ResetLayoutTables() {
    static constexpr const char* factoryTitles[24] = {
        "Worksheet",        "Marks Listing",       "Channel Hookup",     "Dimmer Hookup",
        "Instrument Schedule", "Circuit Name Hookup", "Circuit# Hookup", "System Hookup",
        "Color Schedule",   "Template Schedule",   "Number 1 Hookup",    "Number 2 Hookup",
        "Number 3 Hookup",  "Number 4 Hookup",     "Text 1 Schedule",    "Text 2 Schedule",
        "Text 3 Schedule",  "Text 4 Schedule",     "Focus Charts",       "Focus Charts",
        "Cheat Sheet",      "Dimmer Information",  "Footnotes",          "Report"};
    for (int kind = 0; kind <= 23; ++kind) PaperworkTitles(kind) = factoryTitles[kind];
    HeaderOverrideAttrs.Fill(0);
    HeaderOverrideFonts.Fill(std::string());
}
