// state/show_tables.cpp: the show's central tables and their factory values.
#include "state/show_tables.h"

#include <array>

#include "platform/drawing/strings.h"
#include "state/code_numbers.h"

int16_t gTN;
pf::Arr2<int16_t, 0, MaxItems, 0, 21> ItemTable;
pf::Arr<int16_t, 0, 21> Interpretations;
pf::Arr<int32_t, 0, MaxItems> ItemIds;
pf::Arr<std::string, 0, MaxItems> ExternalIds;
int32_t ItemIdBase;
int32_t ItemIdCounter;
pf::Arr2<std::string, 0, 39, 0, 2> CategoryNames;

std::string gNCStr;
std::string gGBOStr;
std::string gACStr;
std::string gCSStr;
std::string gACSStr;
std::string gFootnoteStr;
std::string MarkSymbols;

pf::Arr<std::string, 0, 7> ShowInfo;
pf::Arr2<std::string, 0, 1, 0, 100> NoteTexts;
pf::Arr<int16_t, 0, 100> FootnoteBreakdown;
std::string ShowNote;
std::string FileIdentifier;
std::string LastLayoutUsed;
pf::Arr<int16_t, 0, 21> SystemBreakdown;
pf::Arr2<int16_t, 0, 1, 0, 2000> FocusChartSetup;

namespace {

constexpr std::array<int16_t, 22> FactoryInterpretations{4, 2, 11, 8, 3, 2, 9, 5, 6, 7, 5,
                                                         1, 1, 1,  1, 1, 1, 1, 1, 1, 1, 0};

// The string table marks a category without a built-in name this way.
constexpr std::string_view NoBuiltInName = "---";

}  // namespace

std::string PermanentCategoryName(int category, int kind) {
    if (kind < LongName || kind > ShortName) pf::Raise(pf::ErrSubscript);
    static constexpr int FirstIds[3] = {pf::StrCategoryLongNames, pf::StrCategoryMediumNames,
                                        pf::StrCategoryShortNames};
    std::string name = pf::LoadResString(FirstIds[kind] + category);
    if (name == NoBuiltInName) name.clear();
    return name;
}

void SetCategoryName(int category, int kind, std::string_view name) {
    std::string& slot = CategoryNames(category, kind);
    const std::size_t width = std::size_t(CategoryNameWidth[kind]);
    slot.assign(name.substr(0, width));
    slot.resize(width, ' ');
}

std::string BlankExternalId() { return std::string(ExternalIdWidth, ' '); }

void ResetItemTables() {
    gTN = 0;
    ItemTable.Fill(0);
    ItemIds.Fill(0);
    ExternalIds.Fill(BlankExternalId());
    ItemIdBase = 0;
    ItemIdCounter = 0;
}

void ResetVocabulary() {
    for (int c = 0; c <= 21; ++c) Interpretations(c) = FactoryInterpretations[std::size_t(c)];
    for (int c = 0; c <= 39; ++c)
        for (int kind = LongName; kind <= ShortName; ++kind) SetCategoryName(c, kind, PermanentCategoryName(c, kind));
    for (int kind = LongName; kind <= ShortName; ++kind)
        SetCategoryName(DeviceTypeCategory, kind, DeviceTypeNames[kind]);
    gNCStr = "N/C";
    gGBOStr = "T:";
    gACStr = "w/";
    gCSStr = ",";
    gACSStr = "+";
    gFootnoteStr = "Note";
    MarkSymbols = FactoryMarkSymbols;
}

void ResetShowNotes() {
    ShowInfo.Fill(std::string());
    NoteTexts.Fill(std::string());
    FootnoteBreakdown.Fill(0);
    ShowNote.assign(ShowNoteWidth, ' ');
    FileIdentifier.clear();
    LastLayoutUsed.clear();
    // Channel, Dimmer, Circuit#, System and Circuit Name are kept per system.
    SystemBreakdown.Fill(0);
    for (int category : {1, 2, 5, 6, 16}) SystemBreakdown(category) = -1;
    FocusChartSetup.Fill(0);
}
