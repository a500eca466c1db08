// platform/drawing/strings.cpp: the string table. Category names (long at 124 + n,
// medium at 164 + n, short at 204 + n; "---" for a category without one),
// paperwork titles (277 + kind), unit texts, and the holiday greetings
// (dates at 413 to 430, names at 432 to 449), the Color Frames window's texts
// (249 to 268). Later windows add their own.
#include "platform/drawing/strings.h"

#include <map>

#include "platform/drawing/picture.h"
#include "platform/runtime/rt.h"

namespace pf {

namespace {

struct CategoryNames {
    const char* longName;
    const char* mediumName;
    const char* shortName;
};

constexpr const char* None = "---";

// Categories 0 to 39.
constexpr CategoryNames Categories[40] = {
    {"Mark", "Mk", "M"},
    {"Channel", "Chn", "Chn"},
    {"Dimmer", "Dim", "Dim"},
    {"Unit#", "Unit", "U#"},
    {"Wattage", "Watts", "W"},
    {"Circuit#", "Cir#", "C#"},
    {"System", "Sys", "Sy"},
    {"Number 1", "Num1", "N1"},
    {"Number 2", "Num2", "N2"},
    {"Number 3", "Num3", "N3"},
    {"Number 4", "Num4", "N4"},
    {"Purpose", "Purpose", "Pur"},
    {"Position", "Position", "Pos"},
    {"Instrument Type", "Type", "Typ"},
    {"Color", "Color", "Clr"},
    {"Template", "Template", "Tmpl"},
    {"Circuit Name", "CktN", "CktN"},
    {"Text 1", "Text1", "Tx1"},
    {"Text 2", "Text2", "Tx2"},
    {"Text 3", "Text3", "Tx3"},
    {"Text 4", "Text4", "Tx4"},
    {None, None, None},
    {None, None, None},
    {"External ID", "Ext ID", "Ext"},
    {"Qwendolrake ID#", "QW ID#", "QW#"},
    {"Position Order", "Pos Order", "P Ord"},
    {"Unit Sequence", "Unit Seq", "U Seq"},
    {None, None, None},
    {None, None, None},
    {None, None, None},
    {"Position & Unit#", "Position & U#", "Pos/#"},
    {"Type & Wattage", "Type & Watts", "Typ/W"},
    {"Circuit Name & Cir#", "Ckt Name & #", "Ckt/#"},
    {"Color & Template", "Color & Temp", "Clr/Tmp"},
    {None, None, None},
    {None, None, None},
    {None, None, None},
    {None, None, None},
    {None, None, None},
    {None, None, None},
};

// Paperwork kinds 1 to 22.
constexpr const char* PaperworkTitles[22] = {
    "Marks Listing",      "Channel Hookup",  "Dimmer Hookup",   "Instrument Schedule", "Circuit Name Hookup",
    "Circuit# Hookup",    "System Hookup",   "Color Schedule",  "Template Schedule",   "Number 1 Hookup",
    "Number 2 Hookup",    "Number 3 Hookup", "Number 4 Hookup", "Text 1 Schedule",     "Text 2 Schedule",
    "Text 3 Schedule",    "Text 4 Schedule", "Focus Charts",    "Focus Charts",        "Cheat Sheet",
    "Dimmer Information", "Footnotes",
};

// Technical reports 1 to 12.
constexpr const char* TechReportNames[12] = {
    "Spare (unused) channels",
    "Channels in each position",
    "Positions in each channel",
    "Spare (unused) dimmers",
    "Total load of entire show",
    "Current & maximum loads on each dimmer",
    "Dimmers used in each position",
    "Positions in each dimmer",
    "Minimum # of circuits needed for each position",
    "Minimum # of circuits needed for each dimmer",
    "Actual # of circuits in use in each dimmer, multicable",
    "Actual # of circuits in use in each dimmer, ordinary",
};

struct Holiday {
    const char* date;
    const char* name;
};

constexpr Holiday Holidays[18] = {
    {"01/01", "New Year's"},        {"02/14", "Valentine's Day"},
    {"07/04", "Independence Day"},  {"02/22", "Washington's Birthday"},
    {"10/31", "Halloween"},         {"02/12", "Lincoln's Birthday"},
    {"03/12", "Commonwealth Day"},  {"07/01", "Canada Day"},
    {"07/15", "St. Swithin's Day"}, {"04/01", "April Fool's Day"},
    {"12/26", "Boxing Day"},        {"06/14", "Flag Day"},
    {"07/14", "Bastille Day"},      {"02/15", "Lupercalia"},
    {"05/01", "May Day"},           {"03/17", "St. Patrick's Day"},
    {"03/15", "The Ides of March"}, {"02/02", "Ground Hog Day"},
};

const std::map<int, std::string>& Table() {
    static const std::map<int, std::string> table = [] {
        std::map<int, std::string> t;
        for (int n = 0; n < 40; ++n) {
            t[124 + n] = Categories[n].longName;
            t[164 + n] = Categories[n].mediumName;
            t[204 + n] = Categories[n].shortName;
        }
        for (int kind = 1; kind <= 22; ++kind) t[277 + kind] = PaperworkTitles[kind - 1];
        for (int report = 1; report <= 12; ++report) t[357 + report] = TechReportNames[report - 1];
        t[249] = "Color Frames";
        t[250] = "Instrument Type";
        t[253] = "Label";
        t[254] = "Size";
        t[255] = "Per Ckt";
        t[256] = "Per Sheet";
        const char* details[8] = {"Stock Qty:",       "Frame Label:",     "Frames Per Circuit:", "Frames Per Sheet:",
                                  "Default Wattage:", "Instrument Type:", "First dimension:",    "Second dimension:"};
        for (int column = 0; column < 8; ++column) t[257 + column] = details[column];
        t[266] = "Color sheets are";
        t[267] = "Label";
        t[268] = "dimensions are";
        t[398] = "N/A";
        t[401] = "K";
        t[402] = "kw";
        t[403] = "w";
        t[404] = "- Please wait -";
        t[406] = "Sorry!";
        const char* kinds[6] = {"Lights", "Moving Lights", "Devices", "Accessories", "Power", "Misc"};
        for (int kind = 0; kind < 6; ++kind) t[407 + kind] = kinds[kind];
        for (int i = 0; i < 18; ++i) {
            t[413 + i] = Holidays[i].date;
            t[432 + i] = Holidays[i].name;
        }
        return t;
    }();
    return table;
}

}  // namespace

std::string LoadResString(int id) {
    const auto& table = Table();
    auto it = table.find(id);
    if (it == table.end()) Raise(ErrResourceNotFound);
    return it->second;
}

}  // namespace pf
