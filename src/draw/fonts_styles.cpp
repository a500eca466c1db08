// draw/fonts_styles.cpp: fonts of layout slots, window slots and reports.
#include "draw/fonts_styles.h"

#include "core/error_trap.h"
#include "core/missing_fonts.h"
#include "draw/output_surface.h"
#include "model/doc_slots.h"
#include "platform/drawing/fonts.h"
#include "platform/drawing/printer.h"
#include "platform/runtime/rt.h"
#include "platform/windows/controls.h"
#include "platform/windows/dialogs.h"
#include "platform/windows/form.h"
#include "state/layout_tables.h"
#include "state/output_state.h"
#include "state/print_state.h"
#include "state/settings_state.h"
#include "state/show_state.h"

namespace {

constexpr const char* ReportsWindowName = "ReportsWnd";
// Layout slots 0 to 10 (titles and headers) may take the show's own fonts.
constexpr int LastOverrideSlot = 10;

bool SizeUsable(int size) { return size >= 1 && size <= 2048; }

bool OnReportsWindow() { return gRouteToPrinter != -1 && OutputForm && OutputForm->Name() == ReportsWindowName; }

void GiveReportBoxItsFont() {
    pf::Control* box = OutputForm->FindControl(ReportBoxName);
    if (!box) pf::Raise(ErrObjectNotSet, "Object variable or With block variable not set");
    pf::FontSpec font = box->Font();
    font.face = ReportWindowFace;
    font.points = ReportPoints;
    box->SetFont(font);
}

bool OverrideOn(int slot) { return slot >= 0 && slot <= LastOverrideSlot && HeaderOverrideAttrs(slot, 0) == -1; }

}  // namespace

namespace QW1 {

void SetUpFontDialog(pf::CommonDialog& dialog, std::string_view face, double points, int16_t style) {
    dialog.cancelError = true;
    dialog.color = 0;
    dialog.fontName = std::string(face);
    dialog.fontSize = points;
    dialog.fontBold = (style & StyleBold) != 0;
    dialog.fontItalic = (style & StyleItalic) != 0;
    dialog.fontStrikethru = (style & StyleStrikethrough) != 0;
    dialog.fontUnderline = (style & StyleUnderline) != 0;
    dialog.flags = LayoutFontDialogFlags;
}

int16_t FNFontDialogStyle(const pf::CommonDialog& dialog) {
    int16_t style = 0;
    if (dialog.fontBold) style |= StyleBold;
    if (dialog.fontItalic) style |= StyleItalic;
    if (dialog.fontUnderline) style |= StyleUnderline;
    if (dialog.fontStrikethru) style |= StyleStrikethrough;
    return style;
}

void SetOnlySty(const int16_t& style) {
    ErrorTrap trap("SetOnlySty", "QW1");
    trap(1, [&] {
        pf::Surface& surface = OutputSurface();
        surface.SetFontBold(false);
        surface.SetFontItalic(false);
        surface.SetFontStrikethrough(false);
        surface.SetFontUnderline(false);
        surface.SetFontBold((style & StyleBold) != 0);
        surface.SetFontItalic((style & StyleItalic) != 0);
        surface.SetFontStrikethrough((style & StyleStrikethrough) != 0);
        surface.SetFontUnderline((style & StyleUnderline) != 0);
    });
}

std::string CheckFontName(std::string_view face, int16_t onPrinter, int16_t place) {
    if (face.empty()) return std::string();
    bool missing = false;
    try {
        missing = pf::FaceInUse(face) != face;
        if (onPrinter == -1) {
            pf::Printer& printer = pf::ThePrinter();
            printer.SetFontFace(face);
            if (printer.FontFace() != face) missing = true;
        }
    } catch (...) {
        missing = true;
    }
    if (!missing) return std::string(face);
    Misc::AddMissingFont(face, place);
    return std::string();
}

void SetFontSizeSty(int16_t slot) {
    ErrorTrap trap("SetFontSizeSty", "QW1");
    std::string face;
    int16_t size = 0;
    int16_t style = 0;
    trap(1, [&] {
        face = PFontStr(gPwork, slot);
        size = PInfo(gPwork, slot, AttrSize);
        style = PInfo(gPwork, slot, AttrStyle);
    });
    pf::Surface* surface = nullptr;
    bool done = false;
    trap(2, [&] {
        if (gRouteToPrinter != -1 && !OutputForm) {
            done = true;
        } else if (OnReportsWindow()) {
            GiveReportBoxItsFont();
            done = true;
        } else {
            surface = &OutputSurface();
        }
    });
    if (done || !surface) return;
    trap(3, [&] {
        if (face.empty() || !SizeUsable(size)) return;
        surface->SetFontFace(face);
        surface->SetFontPoints(size);
    });
    trap(4, [&] { SetOnlySty(style); });
    trap(5, [&] {
        if (!OverrideOn(slot) || HeaderOverrideFonts(slot).empty() || !SizeUsable(HeaderOverrideAttrs(slot, AttrSize)))
            return;
        surface->SetFontFace(HeaderOverrideFonts(slot));
        surface->SetFontPoints(HeaderOverrideAttrs(slot, AttrSize));
    });
}

void FixedFont() {
    ErrorTrap trap("FixedFont", "QW1");
    trap(1, [] {
        if (OnReportsWindow()) {
            GiveReportBoxItsFont();
            return;
        }
        pf::Surface& surface = OutputSurface();
        surface.SetFontFace(ReportFace);
        surface.SetFontPoints(ReportPoints);
    });
}

}  // namespace QW1

namespace QW2 {

void SetFontHere(pf::Surface& window, int16_t slot) {
    ErrorTrap trap("SetFontHere", "QW2");
    std::string face;
    trap(1, [&] { face = QW1::CheckFontName(WindowFontName(slot), gRouteToPrinter, FontPlaceUnlisted); });
    trap(2, [&] {
        if (!face.empty()) return;
        WindowFontName(slot) = "Arial";
        DocDirty(DocSettings) = -1;
    });
    trap(3, [&] {
        pf::Surface& surface = gRouteToPrinter == -1 ? pf::ThePrinter() : window;
        surface.SetFontFace(WindowFontName(slot));
        surface.SetFontPoints(WindowFontAttr(slot, FontAttrSize));
        surface.SetPenStyle(pf::PenSolid);
        if (gRouteToPrinter != -1 && slot == WindowMain) surface.SetFontBold(false);
    });
}

}  // namespace QW2

namespace qw {

void CalcHeights() {
    ErrorTrap trap("CalcHeights", "QW");
    if (!OutputForm && gRouteToPrinter == 0) return;
    const int16_t routeBefore = gRouteToPrinter;
    trap(1, [] {
        if (gReportWhere == ReportToPrinter || gPrintItOut != 0) {
            gRouteToPrinter = -1;
            SetTwips();
        }
    });
    pf::Surface* surface = nullptr;
    std::string faceBefore;
    int32_t pointsBefore = DefaultPoints;
    trap(2, [&] {
        surface = &OutputSurface();
        faceBefore = surface->FontFace();
        pointsBefore = pf::CLng(surface->FontPoints());
    });
    if (surface) {
        const int kind = gPwork;
        for (int slot = 0; slot <= LastSlot && !trap.Left(); ++slot) {
            trap(3, [&] {
                if (!PFontStr(kind, slot).empty()) surface->SetFontFace(PFontStr(kind, slot));
                if (SizeUsable(PInfo(kind, slot, AttrSize))) {
                    surface->SetFontPoints(PInfo(kind, slot, AttrSize));
                } else {
                    PInfo(kind, slot, AttrSize) = DefaultPoints;
                    DocDirty(DocLayouts) = -1;
                    surface->SetFontPoints(DefaultPoints);
                }
                QW1::SetOnlySty(PInfo(kind, slot, AttrStyle));
            });
            trap(4, [&] {
                if (!OverrideOn(slot)) return;
                if (HeaderOverrideFonts(slot).empty() || !SizeUsable(HeaderOverrideAttrs(slot, AttrSize))) {
                    HeaderOverrideAttrs(slot, 0) = 0;
                    if (!SizeUsable(HeaderOverrideAttrs(slot, AttrSize)))
                        HeaderOverrideAttrs(slot, AttrSize) = DefaultPoints;
                    QW2::MarkShowChanged();
                    return;
                }
                surface->SetFontFace(HeaderOverrideFonts(slot));
                surface->SetFontPoints(HeaderOverrideAttrs(slot, AttrSize));
                QW1::SetOnlySty(HeaderOverrideAttrs(slot, AttrStyle));
            });
            trap(5, [&] {
                const int16_t height = QW1::FNTextHeight(HeightSample);
                PInfo(kind, slot, AttrLineHt) = height;
                PInfo(kind, slot, AttrLineHt3Q) = pf::CInt(height * 0.75);
                PInfo(kind, slot, AttrLineHt1Q) = pf::CInt(height * 0.25);
                PInfo(kind, slot, AttrLineHtHalf) = pf::CInt(height * 0.5);
            });
        }
        trap(6, [&] {
            if (!faceBefore.empty()) surface->SetFontFace(faceBefore);
            surface->SetFontPoints(SizeUsable(pointsBefore) ? pointsBefore : DefaultPoints);
        });
    }
    gRouteToPrinter = routeBefore;
}

}  // namespace qw
