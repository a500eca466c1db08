// state/counting_state.cpp: the counting choice and frame sizes at start.
#include "state/counting_state.h"

int16_t gCountCat;
int16_t gCountHow;
int16_t AskFPIAnswer;
int16_t HighFootnote;
pf::Arr2<int16_t, 0, 105, 0, 1> FrameSizes;
int16_t DetailsRow;
int16_t DetailsColumn;
int16_t FramesKeyLabel;
int16_t MouseDownX;
int16_t MouseDownY;
pf::Arr2<int16_t, 0, 13, 0, MaxPhrases> ListMarks;
pf::Arr<std::string, 0, MaxPhrases + 1> SavedPhrases;
pf::Arr<int16_t, 0, MaxPhrases> SavedOrderPointers;
pf::Arr<int16_t, 0, MaxPhrases> SavedReversePointers;
int16_t SavedEX;
int16_t SavedHX;
std::shared_ptr<void> CountShowCopy;
int16_t PrintColorFrameInfo;
int16_t CountListSaved;
std::string AccessoryRest;
int16_t MouseButtonDown;
int16_t DragStartRow;

void ResetCountingState() {
    gCountCat = 0;
    gCountHow = 0;
    AskFPIAnswer = 0;
    HighFootnote = 0;
    ListMarks.Fill(0);
    SavedPhrases.Fill(std::string());
    SavedOrderPointers.Fill(0);
    SavedReversePointers.Fill(0);
    SavedEX = 0;
    SavedHX = 0;
    CountShowCopy.reset();
    PrintColorFrameInfo = 0;
    CountListSaved = 0;
    AccessoryRest.clear();
    MouseButtonDown = 0;
    DragStartRow = 0;
    FrameSizes.Fill(0);
    FrameSizes(ColorSheetSlot, 0) = 2400;
    FrameSizes(ColorSheetSlot, 1) = 2000;
    DetailsRow = 0;
    DetailsColumn = 0;
    FramesKeyLabel = 0;
    MouseDownX = MouseDownY = 0;
}
