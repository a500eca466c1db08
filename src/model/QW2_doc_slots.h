// model/QW2_doc_slots.h: the document slots, the show's changed marks and its
// date and time stamp.
#pragma once
#include <cstdint>
#include <string>

#include "platform/checked_array.h"

// Document slots by file kind.
constexpr int DocShow = 1;
constexpr int DocTabText = 2;
constexpr int DocCommaText = 3;
constexpr int DocLayouts = 5;
constexpr int DocPrefs = 6;
constexpr int DocSettings = 7;
constexpr int DocLibrary = 8;

extern pf::Arr<std::string, 0, 10> DocNames;    // "" = none
extern pf::Arr<std::string, 0, 10> DocFolders;
extern pf::Arr<int16_t, 0, 10> DocDirty;        // -1 = changed since read or written
extern pf::Arr<int16_t, 0, 10> DocLocked;       // -1 = held read-only while open
// The kind last opened, saved, imported or exported.
extern int16_t CurrentDoc;
// -1 after any change of show data.
extern int16_t ShowChanged;
// The show's date and time stamp, printed in page headers.
extern std::string DatedText;
extern std::string TimeText;

// Slots, marks and stamp at their start-up values.
void ResetDocSlots();

namespace QW2 {

// Marks the show and the current document changed; never reports an error.
void MarkShowChanged();
// Marks every open document of slots 1 to 3 and the show changed.
void MarkAllChanged();
// -1 when any of slots 0 to 3 is marked changed, else 0.
int16_t AnyFileChanged();
// Renews DatedText and TimeText when something changed or they are empty.
void StampDateTime();

}  // namespace QW2
