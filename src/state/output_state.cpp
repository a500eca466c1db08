// state/output_state.cpp: the output routing and the running report at start.
#include "state/output_state.h"

int16_t gRouteToPrinter;
pf::Form* OutputForm;
int16_t gOutputTwipsX;
int16_t gOutputTwipsY;
int16_t gReportWhere;
int16_t gMajorTyp;
std::string ReportText;
int16_t PrintCancelled;
std::string ReportFileName;
std::string ReportFileText;
int16_t ReportLineY;
int16_t ReportLineX;
pf::Arr2<int16_t, 0, 5, 1, 10> HighNums;
pf::Arr2<int16_t, 0, 5, 1, 10> LowNums;
TwipsRect BoxRect;
pf::Picture HeaderPicture;
pf::Picture BodyPicture;

void ResetOutput() {
    gRouteToPrinter = 0;
    OutputForm = nullptr;
    // A screen pixel at 96 dots per inch until the output is measured.
    gOutputTwipsX = 15;
    gOutputTwipsY = 15;
    gReportWhere = 0;
    gMajorTyp = 0;
    ReportText.clear();
    PrintCancelled = 0;
    ReportFileName.clear();
    ReportFileText.clear();
    ReportLineY = 0;
    ReportLineX = 0;
    HighNums.Fill(0);
    LowNums.Fill(0);
    BoxRect = {};
    HeaderPicture = pf::Picture();
    BodyPicture = pf::Picture();
}
