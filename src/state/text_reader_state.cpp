// state/text_reader_state.cpp: the delimited-text reader's position and line at start.
#include "state/text_reader_state.h"

int32_t ReadPos;
std::string ParseLine;
std::string QuoteChar;

void ResetTextReader() {
    ReadPos = 0;
    ParseLine.clear();
    QuoteChar.assign(1, '"');
}
