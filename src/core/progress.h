// core/progress.h: telling the user a counted job is busy: the hourglass
// while it looks short, the progress window once it does not.
#pragma once
#include <cstdint>
#include <string>

namespace QW1 {

// After each step of a counted job; done > total closes the progress window.
// 32-bit, as a show file's own count sizes the job of reading it.
void ShowProgress(int32_t done, int32_t total, const std::string& what);

// Held while a counted job of several parts runs: however it ends, at its
// last step, an early return or an error, the progress window it opened
// closes.
class ProgressWindowGuard {
public:
    ProgressWindowGuard() = default;
    ~ProgressWindowGuard();
    ProgressWindowGuard(const ProgressWindowGuard&) = delete;
    ProgressWindowGuard& operator=(const ProgressWindowGuard&) = delete;
};

}  // namespace QW1
