// model/kept_texts.cpp: kept choices follow a renamed name.
#include "model/kept_texts.h"

#include "core/text_edits.h"
#include "state/code_numbers.h"
#include "state/show_state.h"
#include "state/view_choice_state.h"
#include "state/worksheet_state.h"

namespace {

// "is" and "is not" name a name; "contains" names a piece of text.
bool NamesAName(int16_t relation) { return relation == 0 || relation == 1; }

// The kept text is trimmed for the comparison but from is not, so callers must pass it trimmed; a
// match replaces the whole text, padding included.
void Follow(std::string& text, const std::string& from, const std::string& to) {
    if (QW2::TrimAll(text) == from) text = to;
}

// The range test comes first so that ViewCategory is asked only about views 1 to 19.
bool IsViewOf(int16_t view, int category) { return view >= 1 && view <= 19 && ViewCategory(view) == category; }

}  // namespace

namespace QW1 {

void FollowRenamedName(int list, const std::string& from, const std::string& to) {
    // An empty old name would match every blank kept text and write the new name into choices that
    // name nothing.
    if (from.empty() || from == to) return;
    const int category = list + FirstListCategory;
    for (int n = 1; n <= LimitCount; ++n)
        if (LimitCategory(n) == category && NamesAName(LimitOperator(n))) Follow(LimitText(n), from, to);
    for (int flag = 1; flag <= 6; ++flag)
        if (FlagCategory(flag) == category && NamesAName(FlagRelation(flag))) Follow(FlagText(flag), from, to);
    if (IsViewOf(gIT, category)) {
        Follow(ChosenText, from, to);
        Follow(ChosenShown, from, to);
    }
    if (ViewGroupList == list)
        for (std::string& name : ViewGroupNames) Follow(name, from, to);
    // The undo copy carries its own view number, so its texts can follow even when the current
    // View's do not.
    if (IsViewOf(ViewAtUndoCopy.view, category)) {
        Follow(ViewAtUndoCopy.text, from, to);
        for (std::string& name : ViewAtUndoCopy.groupNames) Follow(name, from, to);
    }
}

}  // namespace QW1
