// checks/error_checks_channels.cpp: the checks of blank footnotes in use and
// of channels with more than one purpose or color.
#include "checks/error_checks_channels.h"

#include <string>

#include "checks/error_findings.h"
#include "core/error_trap.h"
#include "core/text_edits.h"
#include "platform/runtime/rt.h"
#include "state/code_numbers.h"
#include "state/dimmer_tables.h"
#include "state/phrase_tables.h"
#include "state/show_state.h"
#include "state/show_tables.h"

namespace ErrorChks {

namespace {

constexpr int16_t BlankFootnotesCheck = 33, PurposesCheck = 34, ColorsCheck = 35;
// A footnote number read past this can no longer come back into 1 to 100.
constexpr int NoteNumberCeiling = 1000;

// ScratchList serves here as one flag per footnote number, not as a sorted item list. It is
// cleared first because earlier checks leave item numbers in it. Marking before reporting gives
// each footnote one entry, in number order, however many phrases refer to it.
void BlankFootnotes(ErrorFindings& out) {
    if (gFootnoteStr.empty()) return;
    for (int n = 0; n <= LastFootnote; ++n) ScratchList(n) = 0;
    for (int16_t c = FirstListCategory; c <= LastListCategory; ++c) {
        out.Tick();
        EmptyFootsCheck({}, c);
    }
    for (int n = 0; n <= LastFootnote && !ErrorFindings::Cancelled(); ++n)
        if (ScratchList(n) == -1) out.Entry("Blank footnotes being used:", gFootnoteStr + pf::Str(n));
}

// Channels of the system whose listed units differ in the category (a unit
// without a value differs from one with it), in channel order.
void SeveralPerChannel(ErrorFindings& out, int16_t category, const char* headingRest) {
    // Sorting by channel and then by the category puts a channel's units side by side, so
    // comparing neighbours is enough. Purposes 3, 3 and 5 on one channel set the flag at the third
    // unit and give a single entry when the group closes.
    for (int s = 0; s < SystemCount && !ErrorFindings::Cancelled(); ++s) {
        if (!SystemUsed(s)) continue;
        out.NewHeading();
        SortItems({ChannelCategory, category});
        const std::string heading = SystemHeading(s, headingRest);
        int16_t prevChannel = -1, prevValue = -1;
        bool several = false;
        const auto closeGroup = [&] {
            if (!several) return;
            // The letter is dropped: 12A reads as channel 12.
            out.Entry(heading, QW2::TrimAll(CategoryNames(ChannelCategory, LongName)) + pf::Str(prevChannel / 10));
            several = false;
        };
        for (int r = 0; r < gTN && !ErrorFindings::Cancelled(); ++r) {
            out.Tick();
            const int16_t item = ScratchList(r);
            // Skipped items leave the previous values alone, so they neither split a channel's
            // group nor count as a difference within it.
            if (!ListedIn(item, s)) continue;
            const int16_t channel = ItemTable(item, ChannelCategory), value = ItemTable(item, category);
            if (prevChannel != -1) {
                if (channel != prevChannel) closeGroup();
                else if (prevValue != -1 && value != prevValue) several = true;
            }
            prevChannel = channel;
            prevValue = value;
        }
        // No later channel follows to close the last group, so it is closed here. After a cancel
        // it is dropped, as its units may not all have been read.
        if (!ErrorFindings::Cancelled()) closeGroup();
    }
}

}  // namespace

void RunChannelCheck(int16_t n, ErrorFindings& out) {
    switch (n) {
        case BlankFootnotesCheck: BlankFootnotes(out); break;
        case PurposesCheck: SeveralPerChannel(out, PurposeCategory, ": More than one purpose in:"); break;
        case ColorsCheck: SeveralPerChannel(out, ColorCategory, ": More than one color in:"); break;
        default: break;
    }
}

void EmptyFootsCheck(std::string_view text, int16_t category) {
    (void)text;
    ErrorTrap trap("EmptyFootsCheck", "ErrorChks");
    trap(1, [&] {
        // List categories start at FirstListCategory while the phrase lists start at 0, so
        // category 11 reads list 0.
        const int list = category - FirstListCategory;
        for (int16_t item = 0; item < gTN; ++item) {
            const int16_t n = FNGetNoteNum(QW2::TrimAll(CategoryPhrases(ItemTable(item, category), list)));
            // The -1 must be ruled out first, since n is used as an index into both tables. Marks
            // are only ever set here, so calls for several categories add up.
            if (n != -1 && NoteTexts(FootnoteRow, n).empty()) ScratchList(n) = -1;
        }
    });
}

// With the word "Note", the text "Note 1 2; Note 7" first gives 12, the blank between the digits
// being skipped, and then 7, which is returned. A number outside 1 to 100 does not replace one
// found earlier.
int16_t FNGetNoteNum(std::string_view text) {
    ErrorTrap trap("FNGetNoteNum", "ErrorChks");
    int16_t result = -1;
    trap(1, [&] {
        const std::string_view word = gFootnoteStr;
        // An empty word would match at every place, and a bare number in a phrase would then pass
        // for a reference.
        if (word.empty()) return;
        std::string_view rest = text;
        while (!rest.empty()) {
            const size_t at = rest.find(word);
            if (at == std::string_view::npos) break;
            size_t end = at + word.size();
            int number = 0;
            // Once the ceiling is reached, further digits are passed over but not added. The
            // number thus stays at 9999 or below, and a long row of digits cannot overflow it.
            for (; end < rest.size() && (rest[end] == ' ' || (rest[end] >= '0' && rest[end] <= '9')); ++end)
                if (rest[end] != ' ' && number < NoteNumberCeiling) number = number * 10 + (rest[end] - '0');
            if (number >= 1 && number <= LastFootnote) result = int16_t(number);
            // The character that ended the reference is passed over too.
            rest = end < rest.size() ? rest.substr(end + 1) : std::string_view{};
        }
    });
    return result;
}

}  // namespace ErrorChks
