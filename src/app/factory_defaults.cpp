// app/factory_defaults.cpp: the start-up's factory step.
#include "app/factory_defaults.h"

#include <string>

#include "core/error_trap.h"
#include "core/text_edits.h"
#include "draw/line_heights.h"
#include "files/file_paths.h"
#include "layouts/builtin/builtin_layouts.h"
#include "platform/drawing/fonts.h"
#include "platform/drawing/printer.h"
#include "platform/runtime/files.h"
#include "platform/windows/application.h"
#include "platform/windows/msgbox.h"
#include "platform/windows/screen.h"
#include "state/code_numbers.h"
#include "state/dimmer_tables.h"
#include "state/error_state.h"
#include "state/file_state.h"
#include "state/interchange_state.h"
#include "state/layout_tables.h"
#include "state/output_state.h"
#include "state/prefs_state.h"
#include "state/print_state.h"
#include "state/settings_state.h"
#include "state/show_state.h"
#include "state/show_tables.h"
#include "state/worksheet_state.h"

namespace Init2 {

namespace {

constexpr int16_t SortedByChannel = 1;
constexpr int16_t MarksListing = 1;
constexpr int PrefsGridSize = 1;
constexpr int PrefsGridHeight = 3;

void FillDocumentSlots() {
    const std::string& folder = pf::ProgramFolder();
    DocNames(DocShow) = "Untitled.qw3";
    DocFolders(DocShow) = folder;
    for (int slot : {DocTabText, DocCommaText}) {
        DocNames(slot) = "";
        DocFolders(slot) = folder;
    }
    DocNames(4) = "";
    DocFolders(4) = "";
    DocNames(DocLayouts) = "";
    DocFolders(DocLayouts) = folder + File4::LayoutsFolder;
    DocNames(DocPrefs) = "";
    DocFolders(DocPrefs) = folder + "SETTINGS\\";
    DocNames(DocSettings) = "Qwendolrake Settings";
    DocFolders(DocSettings) = folder + "SETTINGS\\";
}

// Each font measured on one surface: an empty face keeps the one before.
void MeasurePrefsFonts() {
    std::string face;
    for (int f = 0; f <= 2; ++f) {
        if (!PrefsGridText(f).empty()) face = PrefsGridText(f);
        if (PrefsGrid(f, PrefsGridSize) < 1 || PrefsGrid(f, PrefsGridSize) > 2048) PrefsGrid(f, PrefsGridSize) = 12;
        PrefsGrid(f, PrefsGridHeight) = Init::HappyHeight(face, PrefsGrid(f, PrefsGridSize));
    }
}

// The fields of the maps are the categories with a long name, in order.
void BuildFieldMaps() {
    auto named = [](int c) { return !QW2::TrimAll(CategoryNames(c, LongName)).empty(); };
    ExportFieldCount = 0;
    for (int c = 0; c <= LastExportCategory; ++c)
        if (named(c)) ExportMap(++ExportFieldCount, MapCategory) = int16_t(c);
    for (int f = 1; f <= ExportFieldCount; ++f) ExportMap(f, MapUse) = -1;
    ImportFieldCount = 0;
    for (int c = 0; c <= LastImportCategory; ++c)
        if (named(c)) ImportMap(++ImportFieldCount, MapCategory) = int16_t(c);
    for (int f = 1; f <= ImportFieldCount; ++f) ImportMap(f, MapUse) = 0;
    for (int f = ImportFieldCount + 1; f <= MapFields; ++f) {
        ImportMap(f, MapCategory) = -1;
        ImportMap(f, MapUse) = 0;
    }
}

struct RequiredFont {
    const char* face;
    bool onPrinter;
};
// In this order; only the first missing one is told.
constexpr RequiredFont RequiredFonts[] = {{"Arial", true}, {"Marlett", false}, {"Courier New", false}};

}  // namespace

namespace {

// The face is there when the screen (and the printer, when asked) takes it
// under its own name.
bool FaceInstalled(std::string_view face, bool onPrinter) {
    if (pf::FaceInUse(face) != face) return false;
    if (!onPrinter) return true;
    pf::Printer& printer = pf::ThePrinter();
    printer.SetFontFace(face);
    return printer.FontFace() == face;
}

}  // namespace

int16_t TestRequiredFont(std::string_view face, bool onPrinter) {
    bool there = false;
    try {
        there = FaceInstalled(face, onPrinter);
    } catch (...) {
        there = false;
    }
    if (there) return -1;
    pf::MsgBox(
        {"Sorry!\r\n\r\n" + std::string(face) + " font must be installed\r\nin order to run Qwendolrake", pf::Here()},
        pf::vbCritical);
    pf::EndProgram(0);
    return 0;
}

void GetDefaults() {
    ErrorTrap trap("GetDefaults", "Init2");
    trap(1, [] { ExportFillText.assign(1, '-'); });
}

bool Initialize() {
    ErrorTrap trap("Initialize", "Init2");
    trap(1, [] { GetDefaults(); });
    trap(2, [] { Builtin::StoreFactoryLayouts(); });
    trap(3, [] {
        gDIO = SortedByChannel;
        WorksheetLeft = pf::CInt(double(pf::GetSystemMetrics(pf::SM_CXFRAME)) * pf::ScreenTwipsPerPixelX());
    });
    trap(4, [] {
        gIT = ViewAll;
        CurrentDoc = DocShow;
        FillDocumentSlots();
    });
    trap(5, [] { BadDimmerLastV2 = 0; });
    bool fontsThere = true;
    trap(6, [&] {
        for (const RequiredFont& font : RequiredFonts)
            if (fontsThere && !TestRequiredFont(font.face, font.onPrinter)) fontsThere = false;
    });
    if (!fontsThere) return false;
    trap(7, [] { MissingFontCount = 0; });
    trap(8, [] { MeasurePrefsFonts(); });
    trap(9, [] {
        for (int slot = 1; slot <= 80; ++slot) WindowFontAttr(slot, FontAttrLineHeight) = PrefsGrid(2, PrefsGridHeight);
    });
    trap(10, [] {
        for (int kind = KindChannel; kind <= LastKind; ++kind)
            for (int slot = 0; slot <= LastSlot; ++slot) PFontStr(kind, slot) = "Arial";
    });
    trap(11, [] { BuildFieldMaps(); });
    trap(12, [] {
        gPwork = MarksListing;
        gRouteToPrinter = 0;
        gOutputTwipsX = int16_t(pf::ScreenTwipsPerPixelX());
        gOutputTwipsY = int16_t(pf::ScreenTwipsPerPixelY());
    });
    trap(13, [] { gChosen = -1; });
    return true;
}

}  // namespace Init2
