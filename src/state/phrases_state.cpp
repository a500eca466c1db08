// state/phrases_state.cpp: the list chooser's requester and choice at start.
#include "state/phrases_state.h"

int16_t ChooseRequester;
std::string ChosenName;
pf::Arr<int16_t, 0, 2000> GroupChoice;
int16_t ArrowKeysNavigate;
int16_t MaintOpenedFromChooser;
int16_t ChosenEditIndex;
int16_t CurrentListPos;
int16_t MaintEditColumn;
int16_t ClickedRow;
int16_t HitTestX, HitTestY;
int16_t DragLineRow, DragTargetRow;

void ResetPhrasesState() {
    ChooseRequester = 0;
    ChosenName.clear();
    GroupChoice.Fill(0);
    ArrowKeysNavigate = 0;
    MaintOpenedFromChooser = 0;
    ChosenEditIndex = 0;
    CurrentListPos = 0;
    MaintEditColumn = EditName;
    ClickedRow = 0;
    HitTestX = HitTestY = 0;
    DragLineRow = DragTargetRow = 0;
}
