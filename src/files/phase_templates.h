// files/phase_templates.h: phase template files: the phases of one dimmer
// range's dimmers, in dimmer order, saved and laid onto a range again.
#pragma once
#include <string>

// A template's first line; a file that does not start with it is refused.
inline constexpr const char* PhaseTemplateHeader = "Qwendolrake V3 PHASE TEMPLATE FILE 9/23/96";
// Where templates are offered, beside the program.
inline constexpr const char* PhasesFolder = "Phases/";

namespace File3 {

// Saves the phases of range CurrentDimRange of system gSysNum to a file the
// user chooses; the path written, "" when nothing was. A range whose
// entries are missing means broken dimmer information: all of it is erased,
// with a message.
std::string FNSavePhaseTStr();
// Lays a template the user chooses onto range CurrentDimRange of system
// gSysNum, repeating it to fill the range (asked first when its length
// differs). A file that is not a template, or holds a phase outside 0-3, is
// refused whole. The chosen file's name without its folder, "" after Cancel.
std::string FNGetPhaseTStr();

}  // namespace File3
