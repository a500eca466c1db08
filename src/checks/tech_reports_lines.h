// checks/tech_reports_lines.h: what every technical report shares: which
// items it looks at, their sorted order, how a value reads, and its lines on
// the report's destination with its title written just before the first.
#pragma once
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "core/watch_pointer.h"
#include "platform/windows/msgbox.h"

namespace Report {

// Amounts in the reports: thousands by commas, nothing at all for 0.
inline constexpr const char* TotalWattsPattern = "#,###,###";
inline constexpr const char* DimmerWattsPattern = "##,###";
inline constexpr const char* CircuitsPattern = "#,###";

// The lines of one step of the technical reports: the page and the printer
// line position carry from report to report.
class TechReportLines {
public:
    // Takes the printer's left edge as it stands: indented lines move it and
    // put it back.
    TechReportLines(int16_t page, int16_t y);

    // The next report's title, not written until it has something to say.
    void Begin(std::string title);
    // Writes the title now when it has not been written yet.
    void Title();
    // A heading after the gap that stands before a title on paper.
    void SpacedHeading(std::string_view text);
    // A heading on a line of its own (under a dashed rule on paper).
    void Heading(std::string_view text);
    // A line of its own.
    void Line(std::string_view text);
    // A line of its own except on paper, where entries run on joined by ", ".
    void Entry(std::string_view text);
    // A line that stands indentTwips right of the left edge on paper; other
    // destinations take it as a plain line.
    void IndentedLine(std::string_view text, int16_t indentTwips);

    // "Cancel Printing" was clicked or the report is aborted.
    static bool Cancelled();
    // Advances the busy pointer, at most once a second.
    void Watch();

    int16_t Page() const { return page_; }

private:
    void Message(std::string_view text, int16_t textClass, int16_t whole, int16_t indentTwips = 0);
    void Gap();

    std::string title_;
    bool titled_ = true;
    int16_t page_;
    int16_t y_;
    int16_t watch_ = WatchFirstFrame;
};

// The items a report of the system looks at: of that system and passing
// the active printout limit.
bool ListedItem(int16_t item, int16_t system);
// Sort definition 31 takes the keys, RowList list 0 the items 0 to gTN - 1
// sorted by them.
void SortItemsBy(std::initializer_list<int16_t> categories);
// The number a stored channel or dimmer value stands for, its letter
// dropped: 71 (7A) is 7 and -121 (N12A) is -12.
int16_t UnitNumber(int16_t stored);
// A channel as a report shows it: "7A", "N3", "" for none.
std::string ChannelText(int16_t channel);
// A position's name, "[No position]" for none.
std::string PositionText(int16_t slot);
// Whether the system has dimmer ranges; when not, the message box that the
// report cannot figure what it names without them.
bool HasDimmerRanges(int16_t system, std::string_view figured, pf::BoxSite site = pf::Here());

}  // namespace Report
