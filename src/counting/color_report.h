// counting/color_report.h: what the three color counts' reports share: the
// opening of the report's page, the page breaks on paper with the footers
// naming the page's first and last color or position, and the report's end.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "core/error_trap.h"

namespace Count {

// The color counts' tallies in RowList, slots 0 to MaxPhrases: the frames per
// frame label and per instrument type (without a label, in the plain count).
constexpr int LabelTally = 0, TypeTally = 1;

class ColorReport {
protected:
    ColorReport(const char* procedure, const char* module) : trap_(procedure, module) {}

    static bool Printed();
    static int16_t Pixel();

    // The report's title and page begun; columns lays out the printer's
    // columns first (body font set) when the report goes to the printer.
    void Begin(const std::function<void()>& columns);
    // The progress of the counting-list or position list, and the busy pointer.
    void Progress(int16_t position, int16_t lastPosition);
    // Both tallies cleared for the next color.
    static void ClearTallies();
    // The body left below y_ on paper for a line of the body font.
    int SpaceLeft() const;
    // Ends the page in hand and begins the next; the first line at top.
    void NewPage(int16_t top);
    // The name the page footers give for what is written now.
    void Named(const std::string& name);
    // Closes the progress, the last page's footers, and keeps the next page
    // number; returns position.
    int16_t End(int16_t position);

    ErrorTrap trap_;
    int16_t page_ = 1;
    // The Reports window's name field, in characters.
    int nameField_ = 0;
    // Paper: the line position, the body line and footer heights, the body of an empty page.
    int16_t y_ = 0, h21_ = 0, h23_ = 0;
    int fullPage_ = 0;

private:
    std::string pageFirst_, pageLast_;
    int16_t watch_;
};

}  // namespace Count
