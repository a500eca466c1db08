// checks/error_checks_channels.h: error checks 33 to 35: footnotes that the
// show's phrases refer to while they are empty, and channels whose units have
// more than one purpose or more than one color.
#pragma once
#include <cstdint>
#include <string_view>

class ErrorFindings;

namespace ErrorChks {

constexpr int16_t FirstChannelCheck = 33;
constexpr int16_t LastChannelCheck = 35;

// Runs check n (33 to 35) and writes its findings.
void RunChannelCheck(int16_t n, ErrorFindings& out);
// Marks in ScratchList entries 1 to 100 (-1) every empty footnote that an
// item's phrase of the list category (11 to 20) refers to, whatever the
// printout limit. The text is not read.
void EmptyFootsCheck(std::string_view text, int16_t category);
// The footnote (1 to 100) of the last reference to one in the text: the
// footnote word, then digits and blanks read as one number; -1 for none.
int16_t FNGetNoteNum(std::string_view text);

}  // namespace ErrorChks
