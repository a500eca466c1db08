// phrases/list_fonts.cpp: the list windows' font command.
#include "phrases/list_fonts.h"

#include "core/error_trap.h"
#include "draw/invalidate.h"
#include "draw/window_fonts.h"
#include "platform/drawing/fonts.h"
#include "platform/windows/controls.h"
#include "platform/windows/form.h"

namespace Lists {

void SetListWindowFont(pf::Form& window, int slot, int smallest, int largest,
                       std::initializer_list<pf::Control*> controls) {
    QW2::SlotFont font;
    bool chosen = false;
    // chosen starts false, so a dialog that fails ends the command just as a cancel does, before
    // anything is stored.
    IgnoreErrors([&] { chosen = QW2::AskSlotFont(slot, smallest, largest, font); });
    if (!chosen) return;
    IgnoreErrors([&] { QW2::StoreSlotFont(slot, font); });
    IgnoreErrors([&] {
        // Starts from the window's present font, so attributes not set here carry over.
        pf::FontSpec face = window.Font();
        face.face = font.face;
        face.points = font.points;
        face.bold = face.italic = false;
        window.SetFont(face);
    });
    // Controls keep their own bold and italic, unlike the window. Each has its own guard, so one
    // that refuses the font does not stop the others from getting it.
    for (pf::Control* control : controls)
        IgnoreErrors([&] {
            pf::FontSpec own = control->Font();
            own.face = font.face;
            own.points = font.points;
            control->SetFont(own);
        });
    IgnoreErrors([&] { QW2::InvalidateWindow(window); });
}

}  // namespace Lists
