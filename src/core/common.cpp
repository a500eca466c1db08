// core/common.cpp: centring a window or placing it inside another, playing a sound, keeping the worksheet's view before a job.
#include "core/common.h"

#include <algorithm>

#include "core/error_trap.h"
#include "core/file_checks.h"
#include "platform/windows/form.h"
#include "platform/windows/screen.h"
#include "platform/windows/sound.h"
#include "state/error_state.h"
#include "state/phrase_tables.h"
#include "state/print_state.h"
#include "state/worksheet_state.h"

namespace Misc {

void CenterForm(pf::Form& form) {
    const int left = (pf::ScreenWidthTwips() - form.Width()) / 2;
    const int top = (pf::ScreenHeightTwips() - form.Height()) / 2;
    form.Move(left, top);
}

void PlaceInside(pf::Form& form, const pf::Form& owner) {
    // The inside's corner: the frame is as wide at the bottom as at the sides.
    const int frame = (owner.Width() - owner.ScaleWidth()) / 2;
    const int insideLeft = owner.Left() + frame;
    const int insideTop = owner.Top() + owner.Height() - frame - owner.ScaleHeight();
    constexpr int Indent = 360;
    // Pulled back towards the corner, never past it, to stay on the screen.
    const int left = std::max(insideLeft, std::min(insideLeft + Indent, pf::ScreenWidthTwips() - form.Width()));
    const int top = std::max(insideTop, std::min(insideTop + Indent, pf::ScreenHeightTwips() - form.Height()));
    form.Move(left, top);
}

void PlaySoundFile(const std::string& path) {
    IgnoreErrors([&] {
        if (qw::FileExists(path)) pf::PlaySoundFile(path);
    });
}

void WorksheetSave() {
    ErrorTrap trap("WorksheetSave", "Misc");
    trap(1, [] {
        if (gWorkMode == 0) {
            WorksheetState(SavedList) = gSC;
            WorksheetState(SavedIsGroup) = ChosenIsGroup;
            WorksheetState(SavedView) = gIT;
            WorksheetState(SavedSort) = gDIO;
            WorksheetState(SavedLow) = gChosenHIX;
            WorksheetState(SavedHigh) = gChosenHIX2;
            WorksheetState(SavedWhere) = gWhere;
            WorksheetState(SavedIsRange) = ChosenIsRange;
        } else if (gWorkMode == 1) {
            WorksheetState(SavedKind) = gPwork;
        }
    });
}

}  // namespace Misc
