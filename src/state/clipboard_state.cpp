// state/clipboard_state.cpp: the clipboard text and the trace switch at start.
#include "state/clipboard_state.h"

std::string gTextHndl;
int16_t TraceClipboard;

void ResetClipboardState() {
    gTextHndl.clear();
    TraceClipboard = 0;
}
