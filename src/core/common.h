// core/common.h: small routines many windows share: centring a window or
// placing it inside another, playing a sound, keeping the worksheet's view
// before a job.
#pragma once
#include <string>

namespace pf {
class Form;
}

namespace Misc {

void CenterForm(pf::Form& form);
// Puts the window a little inside the owner's inside (below its caption and
// menu bar, within its frame), kept on the screen.
void PlaceInside(pf::Form& form, const pf::Form& owner);
// Plays the file when it exists; never reports anything.
void PlaySoundFile(const std::string& path);
// Keeps the worksheet's view in WorksheetState before a job changes it.
void WorksheetSave();

}  // namespace Misc
