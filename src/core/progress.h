// core/progress.h: telling the user a counted job is busy: the hourglass
// while it looks short, the progress window once it does not.
#pragma once
#include <cstdint>
#include <string>

namespace QW1 {

// After each step of a counted job; done > total closes the progress window.
void ShowProgress(int16_t done, int16_t total, const std::string& what);

}  // namespace QW1
