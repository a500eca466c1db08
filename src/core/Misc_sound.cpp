// core/Misc_sound.cpp: the program's sounds, played only as a courtesy.
#include "core/ErrorTrap.h"
#include "core/Misc_common.h"
#include "model/qw_file_tests.h"
#include "platform/sound.h"

namespace Misc {

void PlaySoundFile(const std::string& path) {
    IgnoreErrors([&] {
        if (qw::FileExists(path)) pf::PlaySoundFile(path);
    });
}

}  // namespace Misc
