// files/version2_export.cpp: the version-2 export road. The compaction, the
// dropping of unused names and the joining of templates serve only the file:
// they are done on the live tables, which are put back afterwards however the
// road ends, so the open show, its change marks and its undo stay as they were.
#include "files/version2_export.h"

#include "core/error_trap.h"
#include "core/scoped_value.h"
#include "dimmers/dim_notes.h"
#include "draw/invalidate.h"
#include "files/LoseThingsWnd.h"
#include "files/file_paths.h"
#include "files/list_compression.h"
#include "files/open_save.h"
#include "files/save_version2.h"
#include "files/show_snapshot.h"
#include "files/version2_format.h"
#include "files/version2_losses.h"
#include "layouts/show_title.h"
#include "model/color_templates.h"
#include "model/phrase_lists.h"
#include "model/phrase_pruning.h"
#include "platform/windows/form.h"
#include "platform/windows/input.h"
#include "platform/windows/msgbox.h"
#include "state/counting_state.h"
#include "state/file_state.h"
#include "state/phrase_tables.h"
#include "state/settings_state.h"
#include "state/show_state.h"

namespace Export {
namespace {

using Version2File::DocVersion2Export;

// Unused names of instrument types with a stock quantity stay.
constexpr int16_t KeepStockedTypes = -1;

// The show as the version-2 file is written from it: every list compacted,
// its reverse order rebuilt and its unused names dropped. Everything is put
// back when the copy ends, the tables no snapshot of a show holds included.
class CompactedShow {
public:
    CompactedShow() {
        for (int16_t list = 0; list < PhraseListCount; ++list) {
            CompressList(list);
            QW2::HardToSorted(list);
            qw::Unused(list, KeepStockedTypes);
        }
    }
    ~CompactedShow() {
        kept_.Restore();
        ListMarks = listMarks_;
        UndoKind = undoKind_;
        // The show was not saved: its save reminder runs on.
        ChangesStartedAt = changesStartedAt_;
        ReminderIntervalStart = reminderStart_;
    }
    CompactedShow(const CompactedShow&) = delete;
    CompactedShow& operator=(const CompactedShow&) = delete;

private:
    File::ShowSnapshot kept_;
    decltype(ListMarks) listMarks_ = ListMarks;
    int16_t undoKind_ = UndoKind;
    int32_t changesStartedAt_ = ChangesStartedAt;
    int32_t reminderStart_ = ReminderIntervalStart;
};

bool EndsWith(std::string_view text, std::string_view ending) {
    return text.size() >= ending.size() && text.substr(text.size() - ending.size()) == ending;
}

}  // namespace

std::string ProposedVer2Name(std::string_view showName) {
    for (const char* ending : {".QW3", ".qw3", ".Qw3"})
        if (EndsWith(showName, ending)) return std::string(showName.substr(0, showName.size() - 4)) + " (Ver2) .qw2";
    return std::string(showName) + " Ver 2";
}

void Qwendolrake2Item_Click() {
    ErrorTrap trap("Qwendolrake2Item_Click", "DisplayWnd");
    std::string path;
    IgnoreErrors([&] {
        path = File4::FNAskFile(true, "Export as QW2", ProposedVer2Name(DocNames(DocShow)), Ver2Filter, 0,
                                Ver2DialogFlags);
    });
    if (path.empty()) return;
    trap(1, [&] {
        std::string name, folder;
        File4::FigureFilePath(path, name, folder);
        DocNames(DocVersion2Export) = name;
        DocFolders(DocVersion2Export) = folder;
    });
    // Edits waiting in open windows go into the show; a window merely open
    // changes nothing, so the export alone never marks the show changed.
    trap(2, [] {
        MainCode::SaveChangedShowTitleWnd();
        MainCode::SaveChangedControlWnd();
        if (File4::Roads().syncNotes) File4::Roads().syncNotes();
    });
    bool warn = false;
    trap(3, [&] {
        const CompactedShow compacted;
        warn = Init::FNLoseThings() == -1;
        if (!warn) return;
        LoseThingsWnd& window = TheLoseThingsWnd();
        if (window.Visible()) window.Hide();
        else window.Load();
        Init::FillLoseWnd();
    });
    if (!warn) {
        trap(4, [] { SaveVer2Export(); });
        return;
    }
    trap(5, [] { TheLoseThingsWnd().Show(pf::vbModal); });
}

void SaveVer2Export() {
    ErrorTrap trap("SaveVer2Export", "Export");
    const ScopedValue saving(SaveInProgress, int16_t(-1));
    bool joined = false;
    trap(1, [&] {
        const CompactedShow compacted;
        joined = Display2::CombineColorTemp() == -1;
        if (joined) File::FNSaveVer2File(DocNames(DocVersion2Export), DocFolders(DocVersion2Export));
    });
    trap(2, [&] {
        if (joined) return;
        pf::SetScreenMousePointer(pf::vbDefault);
        pf::MsgBox("Sorry!\r\nThe Version 2 file wasn't saved.", pf::vbCritical);
    });
    trap(3, [] { qw::RefreshWorksheet(); });
}

}  // namespace Export
