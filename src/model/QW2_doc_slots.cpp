// model/QW2_doc_slots.cpp: marking documents changed and stamping the show.
#include "model/QW2_doc_slots.h"

#include "core/ErrorTrap.h"
#include "platform/datetime.h"
#include "platform/files.h"

// Keeps a name, folder, changed mark and lock for each document slot, together with the show's
// date and time stamp. The marking methods set DocDirty and ShowChanged, and StampDateTime asks
// AnyFileChanged whether the stamp must be renewed.
pf::Arr<std::string, 0, 10> DocNames;
pf::Arr<std::string, 0, 10> DocFolders;
pf::Arr<int16_t, 0, 10> DocDirty;
pf::Arr<int16_t, 0, 10> DocLocked;
int16_t CurrentDoc = 0;
int16_t ShowChanged = 0;
std::string DatedText;
std::string TimeText;

void ResetDocSlots() {
    DocNames.Fill("");
    DocFolders.Fill("");
    DocDirty.Fill(0);
    DocLocked.Fill(0);
    // Comes after the fill above, which would otherwise clear it.
    DocFolders(DocPrefs) = pf::ProgramFolder() + "SETTINGS\\";
    CurrentDoc = 0;
    ShowChanged = 0;
    DatedText.clear();
    TimeText.clear();
}

namespace QW2 {

void MarkShowChanged() {
    // A bad CurrentDoc must not lose the show's own mark: every failing step
    // marks the show and goes on, silently.
    auto step = [](auto&& statement) {
        try {
            statement();
        } catch (...) {
            IgnoreErrors([] { DocDirty(DocShow) = -1; });
        }
    };
    step([] { DocDirty(DocShow) = -1; });
    step([] { DocDirty(CurrentDoc) = -1; });
    step([] { ShowChanged = -1; });
}

void MarkAllChanged() {
    // Slots without a name are passed over, but the show is marked below even when it has none.
    for (int slot = DocShow; slot <= DocCommaText; ++slot)
        if (!DocNames(slot).empty()) DocDirty(slot) = -1;
    DocDirty(DocShow) = -1;
    ShowChanged = -1;
}

int16_t AnyFileChanged() {
    // Starts at slot 0, unlike MarkAllChanged: CurrentDoc is 0 after a reset, so MarkShowChanged
    // may leave its mark there.
    for (int slot = 0; slot <= DocCommaText; ++slot)
        if (DocDirty(slot) == -1) return -1;
    return 0;
}

void StampDateTime() {
    // With nothing changed, an existing stamp stays as it is.
    if (AnyFileChanged() || DatedText.empty()) DatedText = pf::FormatDate(pf::Now(), "dd mmm yyyy");
    if (AnyFileChanged() || TimeText.empty()) TimeText = pf::FormatDate(pf::Now(), "Short Time");
}

}  // namespace QW2
