// counting/count_positions.cpp: the pieces the counts by hanging position share.
#include "counting/count_positions.h"

#include "core/text_edits.h"
#include "draw/report_text.h"
#include "print/report_output.h"
#include "state/code_numbers.h"
#include "state/counting_state.h"
#include "state/output_state.h"
#include "state/phrase_tables.h"
#include "state/show_state.h"
#include "state/show_tables.h"

namespace Count {

// Serves counts by position with three independent helpers: one reads a list entry and its mark
// through the display order, one finds a position's rows in ScratchList, and one writes a heading
// to the text destinations.
bool MarkedEntry(int16_t list, int16_t p, std::string& name) {
    const int16_t slot = CategoryOrderPointers(p, list);
    name = QW2::TrimAll(CategoryPhrases(slot, list));
    return ListMarks(list, slot) != 0;
}

// The caller must pass both rows as -1, since they are written only on a match. Positions 2, 2, 4,
// 4, 2 give rows 2 and 3 for position 4; the walk stops at the row after the run.
void PositionRows(int16_t position, int16_t& firstRow, int16_t& lastRow) {
    for (int r = 0; r < gTN; ++r) {
        if (ItemTable(ScratchList(r), PositionCategory) == position) {
            if (firstRow == -1) firstRow = int16_t(r);
            lastRow = int16_t(r);
        } else if (firstRow != -1) {
            return;
        }
    }
}

void PositionHeadingText(const std::string& position) {
    switch (gReportWhere) {
        case ReportToWindow:
            // The rule is as long as the heading with its two line ends.
            qw::AddToReport(CrLf + position + CrLf);
            qw::AddToReport(std::string(position.size() + 4, '-') + CrLf + CrLf);
            break;
        case ReportToClipboard: qw::AddTextToClip(CrLf + std::string(CrLf) + position + CrLf); break;
        case ReportToFile: qw::AddToReportFile(CrLf + position + CrLf); break;
        default: break;
    }
}

}  // namespace Count
