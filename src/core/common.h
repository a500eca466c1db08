// core/common.h: small routines many windows share: centring a window,
// playing a sound, keeping the worksheet's view before a job.
#pragma once
#include <string>

namespace pf {
class Form;
}

namespace Misc {

void CenterForm(pf::Form& form);
// Plays the file when it exists; never reports anything.
void PlaySoundFile(const std::string& path);
// Keeps the worksheet's view in WorksheetState before a job changes it.
void WorksheetSave();

}  // namespace Misc
