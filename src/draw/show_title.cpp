// draw/show_title.cpp: the Show Title window's contents into the show.
#include "draw/show_title.h"

#include "core/error_trap.h"
#include "layouts/ShowTitleWnd.h"
#include "model/doc_slots.h"
#include "state/layout_tables.h"
#include "worksheet/window_modes.h"

namespace {

constexpr int16_t TitleSlot = 0, FirstLongSlot = 5, LastLongSlot = 10;
constexpr int16_t FlagAttr = 0;

int16_t Ticked(const pf::CheckBox& box) { return box.Value() == pf::vbChecked ? -1 : 0; }

}  // namespace

namespace MainCode {

void SaveShowTitleWnd() {
    ErrorTrap trap("SaveShowTitleWnd", "MainCode");
    ShowTitleWnd* window = nullptr;
    trap(1, [&] {
        if (ShowTitleWnd::IsShown()) window = ShowTitleWnd::LoadedWindow();
    });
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

}  // namespace MainCode
