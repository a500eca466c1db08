// state/clipboard_state.h: the worksheet's clipboard text as Copy builds it
// and Paste reads it, and the switch of the clipboard commands' trace file.
#pragma once
#include <cstdint>
#include <string>

// The text Copy put on the clipboard, or Paste took from it.
extern std::string gTextHndl;
// -1 writes the clipboard commands' trace file "QWTestLog" in the program
// folder; 0 (the program's own start value) writes none.
extern int16_t TraceClipboard;

// An empty text; no trace.
void ResetClipboardState();
