// state/interchange_state.cpp: import and export maps and options at start.
#include "state/interchange_state.h"

pf::Arr2<int16_t, 0, MapFields, 0, 1> ImportMap;
pf::Arr2<int16_t, 0, MapFields, 0, 1> ExportMap;
int16_t ImportFieldCount;
int16_t ExportFieldCount;
int16_t ImportSkipFirst;
int16_t ImportOptionBits;
std::string ImportIgnoreText;
std::string ImportMarkChar;
int16_t ExportNoLabels;
int16_t ExportOptionBits;
std::string ExportFillText;

void ResetInterchangeState() {
    ImportMap.Fill(0);
    ExportMap.Fill(0);
    ImportFieldCount = 0;
    ExportFieldCount = 0;
    ImportSkipFirst = 0;
    ImportOptionBits = 0;
    ImportIgnoreText.clear();
    ImportMarkChar.clear();
    ExportNoLabels = 0;
    ExportOptionBits = 0;
    ExportFillText.clear();
}
