// platform/windows/sound.h: sounds: WAV files played without waiting, and the beep.
#pragma once
#include <string_view>

namespace pf {

// Starts playing a WAV file and returns at once. A missing or unreadable
// file, or a system without sound, plays nothing and reports nothing.
void PlaySoundFile(std::string_view path);
// The system's warning beep.
void Beep();

}  // namespace pf
