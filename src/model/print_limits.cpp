// model/print_limits.cpp: the stored printout limits.
#include "model/print_limits.h"

pf::Arr<int16_t, 0, 10> LimitKinds;
pf::Arr<int16_t, 0, 10> LimitCategory;
pf::Arr<int16_t, 0, 10> LimitOperator;
pf::Arr<std::string, 0, 10> LimitText;
pf::Arr<int16_t, 0, 10> LimitValue;
pf::Arr<std::string, 0, 10> LimitLabel;
int16_t CurrentLimit = 0;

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
