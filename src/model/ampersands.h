// model/ampersands.h: underscores in category names typed as ampersands.
#pragma once
#include <string>

namespace Misc {

// Each "_" becomes "&", and marks the show changed once per replacement.
void UnderscoreToAmpersand(std::string& text);

}  // namespace Misc
