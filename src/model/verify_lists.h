// model/verify_lists.h: checking the phrase lists after a show is read.
#pragma once

namespace MainCode {

// Checks the ten lists after a show is read and repairs a list whose display
// order misses phrases, with one message for all.
void VerifyLists();

}  // namespace MainCode
