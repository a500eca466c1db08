// state/interchange_state.cpp: import and export maps and options, and the
// merge's record and matching state, at start.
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
int16_t ExportSelectedOnly;
pf::Arr<std::string, 0, LastFieldText> FieldTexts;
std::string RecordExternalId;
std::string RecordItemId;
std::string RecordDeviceType;
int16_t SkipFirstPending;
pf::Arr<std::string, 0, DupeScanLimit> DupeScanTexts;
int16_t MatchByItemId;
int16_t MatchByExternalId;
int16_t MatchHasPosition;
int16_t MatchHasUnit;
int16_t MatchHasPurpose;
int16_t MatchAnyMethod;
int16_t MatchChosenItem;
std::string MergeMarkText;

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
    ExportSelectedOnly = 0;
    FieldTexts.Fill({});
    RecordExternalId.clear();
    RecordItemId.clear();
    RecordDeviceType.clear();
    SkipFirstPending = 0;
    DupeScanTexts.Fill({});
    MatchByItemId = 0;
    MatchByExternalId = 0;
    MatchHasPosition = 0;
    MatchHasUnit = 0;
    MatchHasPurpose = 0;
    MatchAnyMethod = 0;
    MatchChosenItem = -1;
    MergeMarkText.clear();
}
