// tests/support/expected_messages.h: message texts that tests of more than
// one subsystem expect word for word.
#pragma once
#include <string>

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

// A name longer than a phrase, cut by the lookup.
inline std::string TooLongText(const std::string& name) {
    return "Sorry!\r\nThis text was too long:\r\n" + name + "\r\nIt has been shortened to 80 char.";
}
