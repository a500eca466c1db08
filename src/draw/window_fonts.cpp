// draw/window_fonts.cpp: choosing and keeping a window's font.
#include "draw/window_fonts.h"

#include "core/error_trap.h"
#include "draw/line_heights.h"
#include "platform/runtime/rt.h"
#include "platform/windows/dialogs.h"
#include "state/settings_state.h"
#include "state/show_state.h"

namespace QW2 {

bool AskSlotFont(int slot, int smallest, int largest, SlotFont& chosen) {
    pf::CommonDialog dialog;
    bool cancelled = false;
    // Until the dialog has closed nothing is changed, and nothing reported.
    IgnoreErrors([&] {
        dialog.cancelError = true;
        dialog.color = 0;
        dialog.fontName = WindowFontName(slot);
        dialog.fontSize = WindowFontAttr(slot, FontAttrSize);
        dialog.min = smallest;
        dialog.max = largest;
        dialog.flags = pf::cdlCFScreenFonts | pf::cdlCFLimitSize | pf::cdlCFForceFontExist;
        OnErrors(
            {pf::ErrCancel}, [&] { dialog.ShowFont(); }, [&] { cancelled = true; });
    });
    if (cancelled) return false;
    chosen.face = dialog.fontName;
    chosen.points = pf::ToInt16(pf::CInt(dialog.fontSize));
    return true;
}

void StoreSlotFont(int slot, const SlotFont& font) {
    WindowFontName(slot) = font.face;
    WindowFontAttr(slot, FontAttrSize) = font.points;
    WindowFontAttr(slot, FontAttrLineHeight) = Init::HappyHeight(font.face, font.points);
    DocDirty(DocSettings) = -1;
}

}  // namespace QW2
