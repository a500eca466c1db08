// checks/error_findings.h: how an error check writes what it finds: its
// heading just before the first finding (with the column header for checks
// that list items), then item rows, lines or run-on entries, keeping the page
// number and the printer line position between the report's writers.
#pragma once
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

class ErrorFindings {
public:
    explicit ErrorFindings(int16_t page);

    // A new heading for the next finding: a check, a sub-check or a system.
    void NewHeading() { found_ = false; }
    bool Found() const { return found_; }
    int16_t Page() const { return page_; }

    // An item row under heading; withHeader writes the column header after
    // the heading.
    void Item(const std::string& heading, bool withHeader, int16_t item);
    // A line of its own under heading.
    void Line(const std::string& heading, const std::string& text);
    // A run-on entry under heading: on paper joined to the one before by ", ".
    void Entry(const std::string& heading, const std::string& text);

    // Moves the busy pointer on, at most once a second.
    void Tick();
    // The report was cancelled: the walk in hand ends, no further check runs.
    static bool Cancelled();

private:
    void Heading(const std::string& heading, bool withHeader);
    void Message(const std::string& text, int16_t textClass, int16_t whole);

    int16_t page_;
    int16_t y_;
    bool found_ = false;
    int16_t watch_;
};

namespace ErrorChks {

// Sort definition 31 set to the categories, most important first, and
// ScratchList rows 0 to gTN - 1 sorted by it.
void SortItems(std::initializer_list<int16_t> categories);
// Whether the item passes the active printout limit and belongs to the system.
bool ListedIn(int16_t item, int system);
// Whether some item of the show names the system (counted at the run's start,
// whatever the limit).
bool SystemUsed(int system);
// "System " and the system's letter (A for 0), then the rest of a heading.
std::string SystemHeading(int system, std::string_view rest);

}  // namespace ErrorChks
