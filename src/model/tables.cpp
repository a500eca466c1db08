// model/tables.cpp: the show's central tables and their factory values.
#include "model/tables.h"

#include <array>

#include "app/settings.h"
#include "core/frmError.h"
#include "counting/counting_state.h"
#include "draw/output.h"
#include "files/File4_save.h"
#include "model/QW2_doc_slots.h"
#include "model/QW2_selection.h"
#include "model/QW2_special_queue.h"
#include "model/Undo.h"
#include "model/row_lists.h"
#include "prefs/sorting_state.h"
#include "print/page_area.h"
#include "worksheet/display_state.h"

#include "app/data_changed.h"
#include "model/QW1_convert.h"
#include "model/dimmer_storage.h"
#include "model/phrase_lists.h"

// Holds the item table, the item ids and the category names with their built-in values, and puts
// the whole show back to its start state. ResetShowTables is the entry point: it resets the tables
// defined here first, then calls the reset routines of the other modules. Category names start
// from the constant table kBuiltIn and are stored through SetCategoryName, which keeps them at a
// fixed width. The item rows in use run from 0 to gTN - 1.
int16_t gTN = 0;
pf::Arr2<int16_t, 0, MaxItems, 0, 21> ItemTable;
pf::Arr<int16_t, 0, 21> Interpretations;
pf::Arr<int32_t, 0, MaxItems> ItemIds;
pf::Arr<std::string, 0, MaxItems> ExternalIds;
int32_t ItemIdBase = 0;
int32_t ItemIdCounter = 0;
pf::Arr2<std::string, 0, 39, 0, 2> CategoryNames;

std::string gNCStr;
std::string gGBOStr;
std::string gACStr;
std::string gCSStr;
std::string gACSStr;
std::string gFootnoteStr;

namespace {

// The string table's names: long at id 124 + n, medium 164 + n, short 204 + n.
struct BuiltInNames {
    const char* longName;
    const char* mediumName;
    const char* shortName;
};
constexpr BuiltInNames kNone{"---", "---", "---"};
// The index is the category number, so moving or dropping an entry would rename the categories
// after it: entry 2 is Dimmer, entry 13 Instrument Type. Numbers without a name of their own hold
// kNone to keep the count.
constexpr std::array<BuiltInNames, 40> kBuiltIn{{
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
    kNone,
    kNone,  // Device Type: its names are fixed texts, set apart
    {"External ID", "Ext ID", "Ext"},
    {"Qwendolrake ID#", "QW ID#", "QW#"},
    {"Position Order", "Pos Order", "P Ord"},
    {"Unit Sequence", "Unit Seq", "U Seq"},
    kNone, kNone, kNone,
    {"Position & Unit#", "Position & U#", "Pos/#"},
    {"Type & Wattage", "Type & Watts", "Typ/W"},
    {"Circuit Name & Cir#", "Ckt Name & #", "Ckt/#"},
    {"Color & Template", "Color & Temp", "Clr/Tmp"},
    kNone, kNone, kNone, kNone, kNone, kNone,
}};

// One start value for each of the categories 0 to 21, copied by index in ResetVocabulary.
constexpr std::array<int16_t, 22> kFactoryInterpretations{
    4, 2, 11, 8, 3, 2, 9, 5, 6, 7, 5, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0};

void ResetItemTables() {
    gTN = 0;
    ItemTable.Fill(0);
    ItemIds.Fill(0);
    // An id without a value is a full width of blanks, not an empty string.
    ExternalIds.Fill(BlankExternalId());
    ItemIdBase = 0;
    ItemIdCounter = 0;
}

void ResetVocabulary() {
    for (int c = 0; c <= 21; ++c) Interpretations(c) = kFactoryInterpretations[std::size_t(c)];
    for (int c = 0; c <= 39; ++c)
        for (int kind = LongName; kind <= ShortName; ++kind)
            SetCategoryName(c, kind, PermanentCategoryName(c, kind));
    // This has to follow the loop, which has just given category 22 the table's "---".
    SetCategoryName(22, LongName, "Device Type");
    SetCategoryName(22, MediumName, "Dev Typ");
    SetCategoryName(22, ShortName, "Dev");
    gNCStr = "N/C";
    gGBOStr = "T:";
    gACStr = "w/";
    gCSStr = ",";
    gACSStr = "+";
    gFootnoteStr = "Note";
}

}  // namespace

// Reads the constant table, so names changed through SetCategoryName do not affect it. A category
// outside 0 to 39 makes at() throw std::out_of_range; an unknown kind raises the subscript error.
std::string PermanentCategoryName(int category, int kind) {
    const BuiltInNames& names = kBuiltIn.at(std::size_t(category));
    switch (kind) {
        case LongName: return names.longName;
        case MediumName: return names.mediumName;
        case ShortName: return names.shortName;
        default: pf::Raise(pf::ErrSubscript);
    }
}

// Each kind of name has its own width: a longer name is cut to it and a shorter one padded with
// blanks. Code that shows or joins a stored name therefore has to trim it first, as FNMakeLimitStr
// does.
void SetCategoryName(int category, int kind, std::string_view name) {
    std::string& slot = CategoryNames(category, kind);
    const std::size_t width = std::size_t(CategoryNameWidth[kind]);
    slot.assign(name.substr(0, width));
    slot.resize(width, ' ');
}

std::string BlankExternalId() { return std::string(ExternalIdWidth, ' '); }

void ResetShowTables() {
    ResetItemTables();
    ResetVocabulary();
    ResetDocSlots();
    ResetSpecialQueue();
    ResetUndo();
    ResetSettings();
    ResetOutput();
    ResetDisplayState();
    ResetPageArea();
    ResetCountingState();
    ResetSortingState();
    LastError = {};
    SaveInProgress = 0;
    ShiftDown = AltDown = CtrlDown = 0;
    // Covers a further group of tables, among them the row lists, printout limits and show notes,
    // so those need no call of their own here.
    ResetWorkTables();
    ResetPhraseLists();
    ResetDimmerStorage();
    ResetCodecState();
    ResetDataChanged();
}
