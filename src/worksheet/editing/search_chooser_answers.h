// worksheet/editing/search_chooser_answers.h: the Search & Replace window's
// answers to the name chooser, which app/ connects as the chooser's roads.
#pragma once

namespace Lists {

// The chosen name into the search text (requester 4) or the replace text
// (requester 5) while the Search & Replace window is visible; either way the
// busy state ends.
void SearchTextTakesName(bool deferred);
void ReplaceTextTakesName(bool deferred);
// The chooser's Cancel on a search-text request: the chooser is unloaded so
// that the next request loads it anew.
void SearchTextCancelsChoice();

}  // namespace Lists
