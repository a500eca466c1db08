// phrases/kind_icons.cpp: drawing the instrument kind pictures.
#include "phrases/kind_icons.h"

#include "core/error_trap.h"
#include "draw/output_surface.h"
#include "platform/drawing/resources_pictures.h"
#include "platform/drawing/surface.h"
#include "state/phrase_tables.h"

namespace Lists {

// Wrapping the window in RoutedSurface lets the same call paint on the printer while output goes
// there. The arguments come top before left, while PaintImage takes left first.
void drawTypePict(pf::Surface& form, int picture, int16_t top, int16_t left) {
    ErrorTrap trap("drawTypePict", "Lists");
    trap(1, [&] { RoutedSurface(form).PaintImage(pf::LoadResPicture(picture), left, top); });
}

int FirstOfKind(int kind) {
    // Walks the display order and maps each position to its slot, because TypeDetails is indexed
    // by slot. An empty list falls straight through to 0.
    for (int p = 1; p <= gEX(InstrumentTypeList); ++p)
        if (TypeDetails(CategoryOrderPointers(p, InstrumentTypeList), TypeKind) == kind) return p;
    return 0;
}

bool KindInUse(int kind) { return FirstOfKind(kind) > 0; }

void DrawTypeIcons(pf::Surface& form, int16_t top, int16_t left) {
    ErrorTrap trap("DrawTypeIcons", "Lists");
    for (int kind = 0; kind < KindCount; ++kind) {
        const int x = left + IconCell * kind;
        // The return inside the lambda ends this cell only. When trap gives false, the rest of the
        // row is left undrawn.
        if (!trap(1, [&] {
                if (KindInUse(kind)) {
                    form.PaintImage(pf::LoadResPicture(LargeKindPicture + kind), x, top);
                    return;
                }
                form.SetFillPattern(pf::FillSolid);
                // Pen and fill share the button colour so that the blank cell shows no outline;
                // black and white are put back afterwards for later drawing.
                form.SetPenColor(pf::vbButtonFace);
                form.SetFillColor(pf::vbButtonFace);
                form.DrawBox(x, top, x + IconCell, top + IconCell);
                form.SetPenColor(pf::vbBlack);
                form.SetFillColor(pf::vbWhite);
            }))
            return;
    }
}

}  // namespace Lists
