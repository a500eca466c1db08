// print/report_sample.h: the Report layout's sample page in the page view.
#pragma once

namespace MainCode3 {

// Draws the report layout's sample on the output window: the page headers,
// notes and footers, and a placeholder text in each of the column-header,
// major and body blocks, whose rectangles the page keeps for the mouse. The
// kind's ganging becomes none.
void PrintReport();

}  // namespace MainCode3
