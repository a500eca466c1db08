// tests/support/expected_messages.h: message texts that tests of more than
// one subsystem expect word for word.
#pragma once
#include <string>
#include <vector>

// Reading a show.
inline constexpr const char* Structure =
    "File structure error:\r\nParts of this file are either\r\ncorrupted or missing.";
inline constexpr const char* TooBigText = "Sorry - \r\nThis file is too big to open!";
inline constexpr const char* Dimmers =
    "Caution!\r\nThe dimmer rack information was corrupted\r\nand has been erased.\r\nPlease re-enter it.";
// The lists of a show read, repaired.
inline constexpr const char* ListsNote =
    "One or more of the text lists was\r\ncorrupted. The list has been fixed,\r\n"
    "but you should use List Maintenance\r\nto check the order of all the lists.";

// Margins the printer cannot reach.
inline constexpr char kNarrowMargins[] =
    "Sorry!\r\nSome of your margins were too narrow for your\r\nprinter and have been adjusted.\r\n";

// A dimmer range row whose start or end reads as no dimmer.
inline constexpr const char* InvalidDimmerNumber = "Sorry!\r\nStarting and/or ending\r\ndimmer number is invalid.";

// A name longer than a phrase, cut by the lookup.
inline std::string TooLongText(const std::string& name) {
    return "Sorry!\r\nThis text was too long:\r\n" + name + "\r\nIt has been shortened to 80 char.";
}

// The box that counts the boxes of a kind a command left out: the first
// one's text, how often the kind came besides, what the others said that it
// did not (ten of them) and how many said more.
inline std::string LeftOutCount(const std::string& first, int more, const std::vector<std::string>& others = {},
                                int unnamed = 0) {
    std::string text = first + "\r\n\r\nThis message came " + std::to_string(more) +
                       (more == 1 ? " more time" : " more times") + " and was not shown again.";
    if (!others.empty()) text += "\r\nThe others read:";
    for (const std::string& other : others) text += "\r\n" + other;
    if (unnamed > 0) text += "\r\nand " + std::to_string(unnamed) + " more.";
    return text;
}
