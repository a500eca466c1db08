// worksheet/editing/stage_flips.cpp: flipping stage words in a Purpose.
#include "worksheet/editing/stage_flips.h"

#include <string>

#include "core/error_trap.h"
#include "model/phrase_lists.h"
#include "platform/windows/form.h"
#include "platform/windows/input.h"
#include "platform/windows/msgbox.h"
#include "state/adding_state.h"
#include "state/phrase_tables.h"
#include "state/prefs_state.h"

namespace Adding {

namespace {

// Covers the places already changed, so that a word written by one
// replacement is never matched again.
constexpr char ChangedPlace = '\xFF';

// The first unchanged occurrence of `from` becomes `to`.
void ReplaceOnce(std::string& text, std::string& mask, const std::string& from, const std::string& to) {
    // The search runs on the mask but the edit on both strings; they stay equal in length, so a
    // position in one is valid in the other.
    const size_t p = mask.find(from);
    if (p == std::string::npos) return;
    text.replace(p, from.size(), to);
    mask.replace(p, from.size(), std::string(to.size(), ChangedPlace));
}

// Each pair is tried once in both directions. With SL and SR, "SL to SR" first becomes "SR to SR";
// the mask hides the new SR, so the second call changes the old one and gives "SR to SL".
std::string Flipped(const std::string& incoming) {
    std::string text = incoming;
    std::string mask = incoming;
    for (int slot = 0; slot <= 20; ++slot) {
        const std::string& pair = FlipPairs(slot);
        // An empty slot ends the list, whereas a pair without a separator is merely skipped.
        if (pair.empty()) break;
        const size_t separator = pair.find(FlipPairSeparator);
        if (separator == std::string::npos) continue;
        const std::string first = pair.substr(0, separator);
        const std::string second = pair.substr(separator + 1);
        // An empty word would match at the very start of every text.
        if (first.empty() || second.empty()) continue;
        ReplaceOnce(text, mask, first, second);
        ReplaceOnce(text, mask, second, first);
    }
    return text;
}

// Both texts must agree, so the same Purpose with a different result is asked about again. Entries
// start at 1.
bool Approved(const std::string& before, const std::string& after) {
    for (int r = 1; r <= ApprovedFlipCount; ++r)
        if (ApprovedFlips(r, 0) == before && ApprovedFlips(r, 1) == after) return true;
    return false;
}

}  // namespace

void ForgetApprovedFlips() {
    ApprovedFlips.Fill(std::string());
    ApprovedFlipCount = 0;
}

void Transpose(std::string_view text, int16_t list) {
    ErrorTrap trap("Transpose", "Adding");
    const std::string incoming(text);
    std::string result = incoming;
    trap(1, [&] {
        if (incoming.empty()) return;
        result = Flipped(incoming);
        if (result == incoming || Approved(incoming, result)) return;
        pf::SetScreenMousePointer(pf::vbDefault);
        const int answer =
            pf::MsgBox({"Is it okay to flip \r\n" + incoming + "\r\n to become \r\n" + result + "?", pf::Here()},
                       pf::vbYesNo | pf::vbQuestion);
        if (answer != pf::vbYes) {
            // A refusal is not recorded, so the same text brings up the question again.
            result = incoming;
            return;
        }
        // With the table full the flip still goes ahead, but it will be asked about next time.
        if (ApprovedFlipCount + 1 > MaxApprovedFlips) return;
        ApprovedFlipCount = int16_t(ApprovedFlipCount + 1);
        ApprovedFlips(ApprovedFlipCount, 0) = incoming;
        ApprovedFlips(ApprovedFlipCount, 1) = result;
    });
    trap(2, [&] {
        // Cleared first so that an empty result leaves 0 instead of an earlier slot.
        gHIX = 0;
        if (result.empty()) return;
        if (QW1::FNOneFifty(result, list, 2) == 1) gHIX = 0;
    });
}

}  // namespace Adding
