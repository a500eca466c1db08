// state/other_show_state.h: the other show file of a merge or compare and
// the temporary files the current show passes through meanwhile.
#pragma once
#include <cstdint>
#include <string>

// The file chosen by File > Merge or File > Compare: OtherFilePath the full
// path for a merge, the bare name for a compare (with OtherFileFolder), and
// its kind by its first line (FileKind).
extern std::string OtherFilePath;
extern std::string OtherFileFolder;
extern int16_t OtherFileKind;
// Bare names in the program folder ("QW Temp" and a number): the current
// show's copy and the file of what is taken from the other show; "" none.
extern std::string ShowTempName;
extern std::string WorkTempName;

void ResetOtherShowState();
