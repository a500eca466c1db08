// interchange/import/import_road.cpp: delimited text into the show.
#include "interchange/import/import_road.h"

#include <string>

#include "core/error_trap.h"
#include "draw/invalidate.h"
#include "files/file_kinds.h"
#include "files/file_paths.h"
#include "files/open_save.h"
#include "interchange/import/ImportWnd.h"
#include "interchange/import/import_map.h"
#include "interchange/import/import_records.h"
#include "model/doc_slots.h"
#include "model/item_sort.h"
#include "platform/runtime/files.h"
#include "state/code_numbers.h"
#include "state/file_state.h"
#include "state/phrases_state.h"
#include "state/show_state.h"
#include "state/worksheet_state.h"
#include "worksheet/editing/import_items.h"
#include "worksheet/row_list.h"

namespace Import {
namespace {

constexpr const char* ImportFilter = "All|*.*|Tab-delimited|*.tab";
// The automated action an import is saved as.
constexpr int16_t AutoImportAction = 1;

// What every road of delimited text ends with; only an import changes the show.
void EndTextRoad(bool imported) {
    ErrorTrap trap("AfterImport", "Import");
    trap(1, [imported] {
        AutoActionRunning = 0;
        CurrentDoc = DocShow;
        if (imported) QW2::MarkShowChanged();
        gProgressType = 0;
        gIT = ViewAll;
    });
    RefindWorksheet(trap);
}

// What the road does with the records, as its refusal says it was not done.
const char* NotDone() {
    if (ChooseRequester == RequesterImportMerge) return "merged";
    if (ChooseRequester == RequesterImportCompare) return "compared";
    return "imported";
}

}  // namespace

void AfterImport(bool imported) { EndTextRoad(imported); }

void AfterTextCompare() { EndTextRoad(false); }

ImportRoads& Roads() {
    static ImportRoads roads;
    return roads;
}

void ImportDataCommand() {
    ErrorTrap trap("ImportDataItem_Click", "DisplayWnd");
    std::string chosen;
    trap(1, [&] {
        std::string folder = DocFolders(DocShow);
        if (folder.empty()) folder = pf::ProgramFolder();
        chosen = File4::FNFileOpen(folder + "*.*", ImportFilter);
    });
    if (chosen.empty()) return;
    trap(2, [&] {
        File4::FigureFilePath(chosen, OpenFileName, OpenFileFolder);
        File4::FNOpenFile();
    });
}

void ImportText(bool direct) {
    ErrorTrap trap("ImportText", "Import");
    trap(1, [] { FileImageTo1252(); });
    if (!direct) {
        // A file whose last quote never closes is refused before any window
        // asks about it, whichever road it came by.
        bool closed = true;
        trap(2, [&] { closed = ClipStuff::QuotesClosed(FileImageLength, ImportSeparator, NotDone()); });
        if (!closed) {
            CancelImport();
            return;
        }
        trap(3, [] { ImportWnd::Open(); });
        return;
    }
    bool imported = false;
    trap(4, [&] {
        imported = ClipStuff::ImportToQW(FileImageLength, ImportSeparator);
        AutoActionNumber = 0;
        ReleaseFileImage();
    });
    AfterImport(imported);
}

void ImportAccepted() {
    ErrorTrap trap("ImptOKBtn_Click", "ImportWnd");
    bool accepted = false;
    bool imported = false;
    trap(1, [&] { accepted = FNImportOK(); });
    trap(2, [&] {
        if (accepted) imported = ClipStuff::ImportToQW(FileImageLength, ImportSeparator);
        ReleaseFileImage();
    });
    trap(3, [&] {
        const auto& save = File4::Roads().saveAutoAction;
        if (!imported || AutoActionRunning == -1 || !save || !Dialogs::FNWantToAutomate()) return;
        AutoDataPath = OpenFileFolder + OpenFileName;
        if (save(AutoImportAction)) File2::GetFileList(AutoActionFiles);
    });
    AfterImport(imported);
}

void RefindWorksheet(ErrorTrap& trap) {
    trap(2, [] {
        Display::Chosen();
        Display::Findem();
    });
    trap(3, [] { QW1::SortF(gDIO, 1, 6, int16_t(gNF + 1)); });
    trap(4, [] {
        qw::RefreshWorksheet();
        FullRedraw = -1;
    });
}

void ReleaseFileImage() {
    FileImage.clear();
    FileImage.shrink_to_fit();
    FileImageLength = 0;
}

void CancelImport() {
    ErrorTrap trap("ImptCnclBtn_Click", "ImportWnd");
    trap(1, [] {
        gProgressType = 0;
        ChooseRequester = RequesterView;
        if (FileImageLength > 0) ReleaseFileImage();
        CurrentDoc = DocShow;
    });
}

void HandToMatching() {
    if (Roads().matchExplain) {
        Roads().matchExplain();
        return;
    }
    TheImportWnd().Unload();
    CancelImport();
}

}  // namespace Import
