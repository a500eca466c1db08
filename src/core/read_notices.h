// core/read_notices.h: what a show's read tells the user about the file it
// reads, held back while the read is quiet: the read-back of the show's own
// temporary copy, a file the user never opened, whose caller tells the user
// once what came of it.
#pragma once
#include <cstdint>
#include <string_view>

#include "platform/windows/msgbox.h"

namespace Misc {

// Tells of a trouble the read met in its file or mended in the show it read
// (OK alone): shown, or counted while a quiet read lasts.
void ReadNotice(pf::BoxPrompt prompt, int style, std::string_view title = pf::AppTitle);

// A read made quiet for the scope: its notices, and the errors its traps meet
// (core/error_trap.h), are counted, not shown, and its repair mark
// (ShowRepaired) does not outlast it, since what it repaired was the copy.
class QuietRead {
public:
    QuietRead();
    ~QuietRead();
    QuietRead(const QuietRead&) = delete;
    QuietRead& operator=(const QuietRead&) = delete;

    // Whether the read held a notice or an error back or repaired what it
    // read: then the file did not read back as it was written.
    bool Troubled() const;

private:
    int16_t quiet_;
    int16_t held_;
    int16_t repaired_;
};

}  // namespace Misc
