// state/code_numbers.h: the numbers the tables are indexed by and the windows
// pass each other: categories, worksheet Views, the name chooser's
// requesters, the paperwork kinds and the deferred actions. Code
// names them from here, never by a local copy.
#pragma once
#include <cstdint>

// Categories: the numbered fields of an item; 0-21 are stored per item in
// ItemTable, 27-29 and 34-39 carry none.
enum Category : int {
    NoCategory = -1,
    MarkCategory = 0,
    ChannelCategory = 1,
    DimmerCategory = 2,
    UnitCategory = 3,
    WattageCategory = 4,
    CircuitNumCategory = 5,
    SystemCategory = 6,
    Number1Category = 7,
    Number2Category = 8,
    Number3Category = 9,
    Number4Category = 10,
    PurposeCategory = 11,
    PositionCategory = 12,
    TypeCategory = 13,
    ColorCategory = 14,
    TemplateCategory = 15,
    CircuitNameCategory = 16,
    Text1Category = 17,
    Text2Category = 18,
    Text3Category = 19,
    Text4Category = 20,
    UnitOrderCategory = 21,   // unit order in a locked position
    DeviceTypeCategory = 22,  // the kind of the item's instrument type
    ExternalIdCategory = 23,
    ItemIdCategory = 24,
    PositionOrderCategory = 25,
    UnitSequenceCategory = 26,
    // The combined columns.
    PositionUnitCategory = 30,
    TypeWattageCategory = 31,
    CircuitNameNumCategory = 32,
    ColorTemplateCategory = 33,

    // Ranges.
    FirstNumberCategory = Number1Category,
    LastNumberCategory = Number4Category,
    FirstListCategory = PurposeCategory,  // phrase list = category - FirstListCategory
    LastListCategory = Text4Category,
    FirstTextCategory = Text1Category,
    LastTextCategory = Text4Category,
    LastColumnCategory = Text4Category,  // 0-20: the worksheet's columns
    LastStoredCategory = UnitOrderCategory,
    LastImportCategory = ItemIdCategory,
    LastFixedCategory = UnitSequenceCategory,  // the last with a meaning of its own
    LastExportCategory = UnitSequenceCategory,
    LastRenamableCategory = 38,
    LastCategory = 39,
};

constexpr bool IsListCategory(int category) { return category >= FirstListCategory && category <= LastListCategory; }

// Worksheet Views (gIT); 1-19 show the items of one category's value.
enum WorksheetView : int {
    ViewChannel = 1,
    ViewDimmer = 2,
    ViewPosition = 3,
    ViewPurpose = 4,
    ViewType = 5,
    ViewColor = 6,
    ViewTemplate = 7,
    ViewCircuitNum = 8,
    ViewCircuitName = 9,
    ViewWattage = 10,
    ViewSystem = 11,
    ViewNumber1 = 12,
    ViewNumber4 = 15,
    ViewText1 = 16,
    ViewText4 = 19,
    ViewMarked = 20,
    ViewNotMarked = 21,
    ViewFlagged = 22,
    ViewAll = 23,

    LastViewWithCategory = ViewText4,
    LastView = ViewAll,
};

// Where the name chooser hands a chosen name (ChooseRequester).
enum Requester : int {
    RequesterView = 1,
    RequesterCell = 2,
    RequesterAddingUnits = 3,
    RequesterSearchText = 4,
    RequesterReplaceText = 5,
    RequesterColorFrames = 6,
    RequesterClone = 7,
    RequesterPartialPrint = 8,
    RequesterImportMerge = 10,    // the import window serves a merge
    RequesterImportCompare = 11,  // the import window serves a compare
    RequesterFlagText = 13,
};

// Paperwork kinds, the first index of every layout table.
enum PaperworkKind : int {
    KindWorksheet = 0,
    KindMarks = 1,
    KindChannel = 2,
    KindDimmer = 3,
    KindInstrument = 4,
    KindCircuitName = 5,
    KindCircuitNum = 6,
    KindSystem = 7,
    KindColor = 8,
    KindTemplate = 9,
    KindNumber1 = 10,
    KindNumber2 = 11,
    KindNumber3 = 12,
    KindNumber4 = 13,
    KindText1 = 14,
    KindText2 = 15,
    KindText3 = 16,
    KindText4 = 17,
    KindFocus = 18,
    KindFocus2 = 19,
    KindCheatSheet = 20,
    KindDimmerInfo = 21,
    KindFootnotes = 22,
    KindReport = 23,
};
constexpr int LastKind = KindReport;

// Deferred actions: the codes a handler posts on SpecialQueue (QW2::PushSpecial)
// for the idle dispatcher, which runs one per idle run. A multi-step job posts
// its next step, or its own code again, until it is done.
enum DeferredAction : int16_t {
    ActionRefreshFreeSpace = 1,
    // The counting chain.
    ActionCountSnapshot = 3,  // the show saved before an instrument-type count changes it
    ActionCountAssemble = 4,  // the list of names to count
    ActionCountList = 5,      // the Counting List window with the counted names
    ActionCountReportStart = 6,
    ActionCountReportEnd = 7,  // after an instrument-type or text count
    ActionCountFinish = 8,     // an instrument-type or text count, the snapshot read back
    ActionCountColorPage = 9,
    ActionCountFinishPages = 10,  // a color or template count
    ActionCountColorCancelled = 11,
    ActionCountColorPositionPage = 12,
    ActionCountPositionList = 13,  // the Counting List window with the positions
    ActionCountTemplatePage = 14,
    ActionCountTemplateCancelled = 15,
    ActionCountTemplatePositionPage = 16,
    ActionCountColorSheetPage = 17,
    // The error check and the technical reports, one part per step.
    ActionErrorCheckStart = 18,
    ActionErrorCheckPart = 19,
    ActionErrorCheckEnd = 20,
    ActionTechReportsStart = 21,
    ActionTechReportsPart = 22,
    ActionTechReportsEnd = 23,
    ActionImportMergeStep = 30,
    ActionResortLists = 50,
    ActionRecomputeHighs = 51,
    ActionConvertV2Dimmers = 52,
    ActionRelabelViewButtons = 54,
    ActionFindKeptChoices = 55,
    ActionOpenWorkColumns = 60,
    ActionAutoAssignDimmers = 102,
    ActionOpenCommandLineFile = 106,
    ActionReplayAutomated = 200,
    ActionHandBackChosenName = 300,
};
