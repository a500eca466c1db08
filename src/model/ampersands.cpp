// model/ampersands.cpp: underscores to ampersands.
#include "model/ampersands.h"

#include "model/doc_slots.h"

namespace Misc {

void UnderscoreToAmpersand(std::string& text) {
    for (char& c : text) {
        if (c != '_') continue;
        c = '&';
        QW2::MarkShowChanged();
    }
}

}  // namespace Misc
