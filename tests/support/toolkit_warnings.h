// tests/support/toolkit_warnings.h: the warnings the toolkit writes while a
// test runs (a repaint inside a paint, a painter on nothing), which the
// program's users would find on its error output.
#pragma once
#include <string>
#include <vector>

// Collects the toolkit's warnings from its making to its end, in place of
// standard error; one at a time.
class ToolkitWarnings {
public:
    ToolkitWarnings();
    ~ToolkitWarnings();
    ToolkitWarnings(const ToolkitWarnings&) = delete;
    ToolkitWarnings& operator=(const ToolkitWarnings&) = delete;
    const std::vector<std::string>& Seen() const { return seen_; }

private:
    std::vector<std::string> seen_;
};
