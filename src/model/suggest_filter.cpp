// model/suggest_filter.cpp: type-ahead from the phrase lists.
#include "model/suggest_filter.h"

#include <string>

#include "core/error_trap.h"
#include "core/text_edits.h"
#include "platform/windows/controls.h"
#include "platform/windows/form.h"
#include "state/adding_state.h"
#include "state/code_numbers.h"
#include "state/phrase_tables.h"
#include "state/prefs_state.h"
#include "state/worksheet_state.h"

namespace {

constexpr int AutoFillWord = 10;  // 0 while AutoFill is on

// The box being typed into on that window, with its field's category; null
// when the window has none or is in a mode without one.
pf::TextBox* TypingBox(pf::Form& window, int& category) {
    pf::Control* box = nullptr;
    if (window.Name() == "DisplayWnd") {
        if (gWorkMode != 0) return nullptr;
        category = gCid;
        box = window.FindControl("DisplayEditBox");
    } else if (window.Name() == "AddingUnitsWnd") {
        category = DefaultColumnOrder(AddingFocusRow);
        box = window.FindControl("AddingEdit", AddingFocusRow - AddingTopRow);
    }
    if (!box || box->Kind() != pf::ControlKind::TextBox) return nullptr;
    return static_cast<pf::TextBox*>(box);
}

}  // namespace

namespace SuggestFilter {

int FNSuggestWords(pf::Form& window, int keyAscii) {
    ErrorTrap trap("FNSuggestWords", "SuggestFilter");
    int result = keyAscii;
    trap(1, [&] {
        if (PrefWords(AutoFillWord) != 0 || keyAscii < 32) return;
        int category = -1;
        pf::TextBox* box = TypingBox(window, category);
        if (!box || category < FirstListCategory || category > LastListCategory) return;
        const int list = category - FirstListCategory;
        if (gEX(list) == 0) return;

        const std::string text = box->Text();
        const auto typed = static_cast<std::size_t>(box->SelStart());
        // Only at the end of the text: a caret inside it edits, it does not complete.
        if (typed + static_cast<std::size_t>(box->SelLength()) != text.size()) return;
        const std::string prefix = text.substr(0, typed) + static_cast<char>(keyAscii);

        for (int position = 1; position <= gEX(list); ++position) {
            const std::string phrase = QW2::TrimAll(CategoryPhrases(CategoryOrderPointers(position, list), list));
            if (phrase.compare(0, prefix.size(), prefix) != 0 || phrase.size() < prefix.size()) continue;
            box->SetText(phrase);
            box->SetSelStart(static_cast<int>(prefix.size()));
            box->SetSelLength(static_cast<int>(phrase.size() - prefix.size()));
            result = 0;
            return;
        }
    });
    return result;
}

}  // namespace SuggestFilter
