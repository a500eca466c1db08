// layouts/show_title.cpp: the Show Title window's contents into the show.
#include "layouts/show_title.h"

#include "core/error_trap.h"
#include "layouts/ShowTitleWnd.h"
#include "model/doc_slots.h"
#include "state/layout_tables.h"
#include "state/show_tables.h"
#include "worksheet/window_modes.h"

namespace {

// Moves the Show Title window's texts and override boxes into the show. SaveChangedShowTitleWnd
// first compares window and show through MatchesShow and goes on to SaveShowTitleWnd only when
// they differ, since that one marks the show changed without comparing. Both act only on a shown
// window.
constexpr int16_t TitleSlot = 0, FirstLongSlot = 5, LastLongSlot = 10;
constexpr int16_t FlagAttr = 0;

// Flags are -1 for on and 0 for off; a box in another state than ticked counts as off.
int16_t Ticked(const pf::CheckBox& box) { return box.Value() == pf::vbChecked ? -1 : 0; }

// Whether the window holds what the show holds: the texts of the title lines
// and, for each flag its boxes set, the same override on or off.
bool MatchesShow(const ShowTitleWnd& window) {
    for (const ShowTitleWnd::TitleField& field : ShowTitleWnd::Fields)
        if ((window.*field.box).Text() != ShowInfo(field.line)) return false;
    const auto same = [](const pf::CheckBox& box, int16_t slot) {
        return (Ticked(box) == -1) == (HeaderOverrideAttrs(slot, FlagAttr) == -1);
    };
    if (!same(window.TitleOrideBtn, TitleSlot)) return false;
    // One box stands for all six slots. If slot 5 is on and slot 6 off, neither state of the box
    // matches, so a save follows and gives the six the same flag.
    for (int16_t slot = FirstLongSlot; slot <= LastLongSlot; ++slot)
        if (!same(window.LongOrideBtn, slot)) return false;
    return true;
}

}  // namespace

namespace MainCode {

void SaveShowTitleWnd() {
    ErrorTrap trap("SaveShowTitleWnd", "MainCode");
    ShowTitleWnd* window = nullptr;
    trap(1, [&] {
        if (ShowTitleWnd::IsShown()) window = LoadedWindow<ShowTitleWnd>();
    });
    // The pointer is still null when the window is not shown, and the steps below use it
    // unchecked.
    if (!window) return;
    trap(2, [] {
        Display2::GetShowTitleWnd();
        QW2::MarkShowChanged();
    });
    trap(3, [&] { HeaderOverrideAttrs(TitleSlot, FlagAttr) = Ticked(window->TitleOrideBtn); });
    trap(4, [&] {
        const int16_t flag = Ticked(window->LongOrideBtn);
        for (int16_t slot = FirstLongSlot; slot <= LastLongSlot; ++slot) HeaderOverrideAttrs(slot, FlagAttr) = flag;
    });
}

void SaveChangedShowTitleWnd() {
    ErrorTrap trap("SaveChangedShowTitleWnd", "MainCode");
    bool changed = false;
    trap(1, [&] {
        const ShowTitleWnd* window = ShowTitleWnd::IsShown() ? LoadedWindow<ShowTitleWnd>() : nullptr;
        changed = window && !MatchesShow(*window);
    });
    if (changed) SaveShowTitleWnd();
}

}  // namespace MainCode
