// interchange/merge/match_explain.cpp: the matching flags from the field map
// and the duplicate scans, and the method lines of the Matching Methods window.
#include "interchange/merge/match_explain.h"

#include <string>
#include <vector>

#include "core/error_trap.h"
#include "core/one_window.h"
#include "interchange/import/ImportWnd.h"
#include "interchange/merge/MatchingMethodWnd.h"
#include "interchange/merge/import_merge.h"
#include "platform/windows/input.h"
#include "platform/windows/msgbox.h"
#include "state/code_numbers.h"
#include "state/file_state.h"
#include "state/interchange_state.h"
#include "state/show_state.h"
#include "state/text_reader_state.h"

namespace Merge {

namespace {

// -1 when the column may match: mapped, and no value repeated in the file.
int16_t UsableIdColumn(int16_t category, const char* what) {
    if (!FieldMapped(category)) return 0;
    if (FNImportDupeScan(ImportSeparator, category) != -1) return -1;
    pf::SetScreenMousePointer(pf::vbDefault);
    pf::MsgBox({std::string("Sorry!\r\nThere are duplicate ") + what +
                    "\r\nin the file being imported!\r\nQW can't use them to match.",
                pf::Here(category)},
               pf::vbExclamation);
    return 0;
}

}  // namespace

bool FieldMapped(int category) {
    for (int field = 1; field <= ImportFieldCount; ++field)
        if (ImportMap(field, MapCategory) == category) return true;
    return false;
}

void ImportMatchExplain() {
    ErrorTrap trap("ImportMatchExplain", "Merge");
    trap(1, [] { DocDirty(DocSettings) = -1; });
    trap(2, [] {
        if (ImportWnd* importing = LoadedWindow<ImportWnd>()) {
            ImportSkipFirst = importing->ImptFirstRecBtn.Value() == pf::vbChecked ? -1 : 0;
            QuoteChar = importing->StripDoubleBtn[1].Value() ? "'" : "\"";
            importing->Unload();
        }
    });
    trap(3, [] { MatchByExternalId = UsableIdColumn(ExternalIdCategory, "External IDs"); });
    trap(4, [] { MatchByItemId = UsableIdColumn(ItemIdCategory, "Qwendolrake IDs"); });
    trap(5, [] {
        MatchHasPosition = FieldMapped(PositionCategory) ? -1 : 0;
        MatchHasUnit = FieldMapped(UnitCategory) ? -1 : 0;
        MatchHasPurpose = FieldMapped(PurposeCategory) ? -1 : 0;
        std::vector<std::string> lines;
        if (MatchByItemId) lines.push_back(" Comparing Qwendolrake's ID numbers");
        if (MatchByExternalId) lines.push_back(" Comparing External ID Information");
        if (MatchHasPosition && MatchHasUnit) lines.push_back(" Comparing Position names & Unit numbers");
        if (MatchHasPosition && MatchHasPurpose) lines.push_back(" Comparing Position names & Purposes");
        if (MatchHasPurpose) lines.push_back(" Comparing Purposes only");
        MatchAnyMethod = lines.empty() ? 0 : -1;
        if (lines.empty()) lines = {"No useful matching categories are available,", "so you cannot merge or compare!"};
        MatchingMethodWnd& window = TheMatchingMethodWnd();
        window.MethodTxt.ForEach([&](pf::Label& line, int i) {
            line.SetCaption(i < int(lines.size()) ? lines[std::size_t(i)] : std::string());
        });
    });
    trap(6, [] {
        MatchingMethodWnd& window = TheMatchingMethodWnd();
        if (!window.Visible()) window.Show(pf::vbModal);
    });
}

}  // namespace Merge
