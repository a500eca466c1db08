// state/output_state.h: where text and shapes go (a window or the printer),
// where reports go, the running report, and the highest and lowest numbers
// per control system.
#pragma once
#include <cstdint>
#include <string>

#include "platform/drawing/picture.h"
#include "platform/runtime/checked_array.h"

namespace pf {
class Form;
}

// -1 while text is measured and drawn on the printer instead of OutputForm.
extern int16_t gRouteToPrinter;
// The window drawing goes to when it does not go to the printer; null for none.
extern pf::Form* OutputForm;
// Twips per pixel of the current output, across and down.
extern int16_t gOutputTwipsX;
extern int16_t gOutputTwipsY;
// Where a report goes.
enum ReportDestination : int16_t { ReportToWindow = 0, ReportToPrinter = 1, ReportToClipboard = 2, ReportToFile = 3 };
extern int16_t gReportWhere;
// The major category of the paperwork kind last given to QW2::SetOnlyMajor; -1 = none.
extern int16_t gMajorTyp;

// The text of the report being built for the Reports window and the clipboard;
// a few routines borrow it as a work area and leave it empty.
extern std::string ReportText;
// -1 after "Cancel Printing" or when a report's destination failed to open.
extern int16_t PrintCancelled;
// The report text file being written: its path ("" while none is open) and
// the bytes written to it so far, which the report's end saves.
extern std::string ReportFileName;
extern std::string ReportFileText;
// Twips: where the next printed report line begins, and where the next
// message that runs on in the same line begins.
extern int16_t ReportLineY;
extern int16_t ReportLineX;

// Highest and lowest numbers each control system's items use: system 0..5 by
// numeric category 1..10.
extern pf::Arr2<int16_t, 0, 5, 1, 10> HighNums;
extern pf::Arr2<int16_t, 0, 5, 1, 10> LowNums;

// A rectangle in twips, its edges in the program's order.
struct TwipsRect {
    int16_t top, left, bottom, right;
};
// The page block being boxed; QW1::BoxIt grows it by the room its box took.
extern TwipsRect BoxRect;

// The pictures of the header graphic (slot 11, shared by all kinds) and of the
// current kind's body graphic (slot 13), loaded before a page is drawn.
extern pf::Picture HeaderPicture;
extern pf::Picture BodyPicture;

void ResetOutput();
