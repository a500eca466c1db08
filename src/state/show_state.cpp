// state/show_state.cpp: the model's run state and its start values.
#include "state/show_state.h"

#include "platform/runtime/files.h"

pf::Arr2<int16_t, 0, 1, 0, 7000> RowList;
int16_t gNF;
pf::Arr<int32_t, 0, 5000> gSel;
pf::Arr<int16_t, 0, 7000> ScratchList;
pf::Arr<int32_t, 0, 7000> ScratchLongs;
pf::Arr2<int16_t, 0, 7000, 0, 5> ScratchTable;
pf::Arr<std::string, 0, 2000> ScratchTexts;
int16_t ShiftDown;
int16_t AltDown;
int16_t CtrlDown;
pf::Arr<int16_t, 0, 10> SpecialQueue;
std::vector<int16_t> SpecialsAside;
pf::Arr<std::string, 0, 10> DocNames;
pf::Arr<std::string, 0, 10> DocFolders;
pf::Arr<int16_t, 0, 10> DocDirty;
pf::Arr<int16_t, 0, 10> DocLocked;
int16_t CurrentDoc;
int16_t ShowChanged;
int16_t ShowRepaired;
std::string DatedText;
std::string TimeText;
int16_t UndoKind;
int16_t UndoItemCount;
bool UndoIdsHeld;
pf::Arr<int32_t, 0, 5000> UndoItemIds;
pf::Arr<std::string, 0, 5000> UndoExternalIds;
int64_t ShowGeneration;
int64_t LastShowGeneration;
int64_t UndoGeneration;
bool UndoLeftKept;
int16_t UndoLeftCount;
pf::Arr2<int16_t, 0, 5000, 0, 21> UndoLeftTable;
pf::Arr<int32_t, 0, 5000> UndoLeftIds;
pf::Arr<std::string, 0, 5000> UndoLeftExternalIds;
pf::Arr<int16_t, 0, 21> UndoLeftInterpretations;
pf::Arr<int16_t, 0, 10> LimitKinds;
pf::Arr<int16_t, 0, 10> LimitCategory;
pf::Arr<int16_t, 0, 10> LimitOperator;
pf::Arr<std::string, 0, 10> LimitText;
pf::Arr<int16_t, 0, 10> LimitValue;
pf::Arr<std::string, 0, 10> LimitLabel;
int16_t CurrentLimit;
int32_t ProgressStart;
std::string ProgressCaption;
int32_t WatchSecond;
int32_t MouseIconId;
std::string UnitText;
int16_t UnitNumber;
int16_t UnitLetter;
int16_t UnitPrefix;
int16_t UnitCode;
int16_t ImportRunning;
int16_t ImportCancelled;
int16_t EntryWarningsOff;
int32_t ValuesRefused;
int16_t TroubleTelling;
std::string TroubleRunName;
int16_t TroubleRunHeld;
pf::Arr<int32_t, 0, TroubleKinds - 1> TroublesMet;

namespace {

void ResetRowLists() {
    RowList.Fill(0);
    gNF = -1;
    gSel.Fill(0);
    ScratchList.Fill(0);
    ScratchLongs.Fill(0);
    ScratchTable.Fill(0);
    ScratchTexts.Fill(std::string());
    ShiftDown = AltDown = CtrlDown = 0;
    SpecialQueue.Fill(0);
    SpecialsAside.clear();
}

void ResetDocSlots() {
    DocNames.Fill("");
    DocFolders.Fill("");
    DocDirty.Fill(0);
    DocLocked.Fill(0);
    DocFolders(DocPrefs) = pf::ProgramFolder() + "SETTINGS\\";
    CurrentDoc = 0;
    ShowChanged = 0;
    ShowRepaired = 0;
    DatedText.clear();
    TimeText.clear();
}

// The limits have no factory values: the settings file fills them.
void ResetPrintLimits() {
    LimitKinds.Fill(0);
    LimitCategory.Fill(0);
    LimitOperator.Fill(0);
    LimitText.Fill(std::string());
    LimitValue.Fill(0);
    LimitLabel.Fill(std::string());
    CurrentLimit = 0;
}

void ResetRegisters() {
    ProgressStart = 0;
    ProgressCaption.clear();
    WatchSecond = 0;
    MouseIconId = 0;
    UnitText.clear();
    UnitNumber = UnitLetter = UnitPrefix = UnitCode = 0;
    ImportRunning = 0;
    ImportCancelled = 0;
    EntryWarningsOff = 0;
    ValuesRefused = 0;
    TroubleTelling = TellEachTrouble;
    TroubleRunName.clear();
    TroubleRunHeld = 0;
    TroublesMet.Fill(0);
}

}  // namespace

void ResetShowState() {
    ResetRowLists();
    ResetDocSlots();
    UndoKind = 0;
    UndoItemCount = 0;
    UndoIdsHeld = false;
    ShowGeneration = 0;
    LastShowGeneration = 0;
    UndoGeneration = 0;
    UndoLeftKept = false;
    UndoLeftCount = 0;
    ResetPrintLimits();
    ResetRegisters();
}
