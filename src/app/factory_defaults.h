// app/factory_defaults.h: the program's global tables at their factory
// values before any file is read, and the fonts the program cannot run without.
#pragma once
#include <cstdint>
#include <string_view>

namespace Init2 {

// Gives every table the start-up values that the owners' resets leave open
// (the document slots, the measured font heights, the built-in layouts, the
// import and export maps, the start view and paperwork kind), and tests the
// required fonts: a missing one ends the program (false). Needs ProgramFolder.
bool Initialize();
// The export's fill text.
void GetDefaults();
// -1 when the face is there (on the printer too when asked); otherwise the
// font's message and the end of the program, and 0.
int16_t TestRequiredFont(std::string_view face, bool onPrinter);

}  // namespace Init2
