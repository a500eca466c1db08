// model/doc_slots.cpp: marking documents changed and stamping the show.
#include "model/doc_slots.h"

#include "core/error_trap.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/files.h"

namespace QW2 {

void MarkShowChanged() {
    // A bad CurrentDoc must not lose the show's own mark: every failing step
    // marks the show and goes on, silently.
    const auto markShow = [] { DocDirty(DocShow) = -1; };
    IgnoreErrors(markShow, markShow);
    IgnoreErrors([] { DocDirty(CurrentDoc) = -1; }, markShow);
    IgnoreErrors([] { ShowChanged = -1; }, markShow);
}

void MarkShowRepaired() {
    ShowRepaired = -1;
    MarkShowChanged();
}

void MarkAllChanged() {
    for (int slot = DocShow; slot <= DocCommaText; ++slot)
        if (!DocNames(slot).empty()) DocDirty(slot) = -1;
    DocDirty(DocShow) = -1;
    ShowChanged = -1;
}

int16_t AnyFileChanged() {
    for (int slot = 0; slot <= DocCommaText; ++slot)
        if (DocDirty(slot) == -1) return -1;
    return 0;
}

void StampDateTime() {
    if (AnyFileChanged() || DatedText.empty()) DatedText = pf::FormatDate(pf::Now(), "dd mmm yyyy");
    if (AnyFileChanged() || TimeText.empty()) TimeText = pf::FormatDate(pf::Now(), "Short Time");
}

}  // namespace QW2
