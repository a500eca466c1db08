// state/other_show_state.cpp: the other show file and the temporary files.
#include "state/other_show_state.h"

std::string OtherFilePath;
std::string OtherFileFolder;
int16_t OtherFileKind;
std::string ShowTempName;
std::string WorkTempName;

void ResetOtherShowState() {
    OtherFilePath.clear();
    OtherFileFolder.clear();
    OtherFileKind = 0;
    ShowTempName.clear();
    WorkTempName.clear();
}
