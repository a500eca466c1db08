// interchange/import/import_map.cpp: the import field map and its edits.
#include "interchange/import/import_map.h"

#include <array>
#include <string>

#include "core/error_trap.h"
#include "core/text_edits.h"
#include "model/phrase_pruning.h"
#include "model/ucase.h"
#include "platform/windows/form.h"
#include "platform/windows/input.h"
#include "platform/windows/msgbox.h"
#include "state/code_numbers.h"
#include "state/import_window_state.h"
#include "state/interchange_state.h"
#include "state/show_tables.h"

namespace Import {
namespace {

// A value no edit of the window gives: the settings file or an automated
// action was damaged. 21 is refused too, as the import would refuse it.
bool MapFault(int16_t value) { return value < NoCategory || value > LastImportCategory || value == UnitOrderCategory; }

int FieldCount() {
    const int count = ImportFieldCount;
    return count < 0 ? 0 : (count > MapFields ? MapFields : count);
}

void DefaultMap() {
    for (int n = 1; n <= MapFields; ++n) ImportMap(n, MapCategory) = NoCategory;
    for (int k = 0; k < ImportableCategories; ++k) ImportMap(k + 1, MapCategory) = ImportableOrder[k];
}

// The text Suggest Matches compares: capitals, control characters blank, trimmed.
std::string Comparable(std::string_view text) { return QW2::TrimAll(qw::CleanControlChars(UCase(text))); }

bool PassHolds(int pass, const std::string& field, const std::string& name) {
    switch (pass) {
        case 1: return field == name;
        case 2: return field.find(name) != std::string::npos;
        default: return name.find(field) != std::string::npos;
    }
}

}  // namespace

void ImportVerify() {
    ErrorTrap trap("ImportVerify", "Import");
    bool bad = false;
    trap(1, [&] {
        for (int k = 0; k < ImportableCategories && !bad; ++k) {
            int count = 0;
            for (int n = 1; n <= MapFields; ++n) count += ImportMap(n, MapCategory) == ImportableOrder[k] ? 1 : 0;
            bad = count != 1;
        }
        for (int n = 1; n <= MapFields && !bad; ++n) bad = MapFault(ImportMap(n, MapCategory));
    });
    trap(2, [&] {
        if (bad) DefaultMap();
    });
}

void MakeQWImportList() {
    ErrorTrap trap("MakeQWImportList", "Import");
    trap(1, [] {
        ImportAvailable.Fill(NoCategory);
        ImportAvailable(0) = 0;
        const int fields = FieldCount();
        for (const int16_t c : ImportableOrder) {
            bool held = false;
            for (int n = 1; n <= fields && !held; ++n) held = ImportMap(n, MapCategory) == c;
            if (!held) {
                ++ImportAvailable(0);
                ImportAvailable(ImportAvailable(0)) = c;
            }
        }
    });
}

void ImportSuggest() {
    ErrorTrap trap("ImportSuggest", "Import");
    const int fields = FieldCount();
    trap(1, [&] {
        for (int n = 1; n <= fields; ++n) ImportMap(n, MapCategory) = NoCategory;
    });
    trap(2, [&] {
        std::array<std::string, MapFields + 1> texts;
        for (int n = 1; n <= fields; ++n) texts[std::size_t(n)] = Comparable(ImportFieldValues(n));
        std::array<bool, LastImportCategory + 1> taken{};
        for (int pass = 1; pass <= 3; ++pass)
            for (const int length : {LongName, MediumName, ShortName})
                for (const int16_t c : ImportableOrder) {
                    if (taken[std::size_t(c)]) continue;
                    const std::string name = Comparable(CategoryNames(c, length));
                    if (name.empty()) continue;
                    for (int n = 1; n <= fields; ++n) {
                        const std::string& field = texts[std::size_t(n)];
                        if (ImportMap(n, MapCategory) != NoCategory || field.empty()) continue;
                        if (!PassHolds(pass, field, name)) continue;
                        ImportMap(n, MapCategory) = c;
                        taken[std::size_t(c)] = true;
                        break;
                    }
                }
    });
}

void ImportClearAll() {
    for (int n = 1; n <= FieldCount(); ++n) ImportMap(n, MapCategory) = NoCategory;
}

void MatchField(int n, int16_t c) {
    if (n < 1 || n > FieldCount()) return;
    ImportMap(n, MapCategory) = c;
}

void MoveField(int s, int t) {
    if (s == t || s < 1 || t < 1 || s > FieldCount() || t > FieldCount()) return;
    ImportMap(t, MapCategory) = ImportMap(s, MapCategory);
    ImportMap(s, MapCategory) = NoCategory;
}

void UnmatchField(int s) {
    if (s < 1 || s > FieldCount()) return;
    ImportMap(s, MapCategory) = NoCategory;
}

bool FNImportOK() {
    ErrorTrap trap("FNImportOK", "Import");
    bool ok = false;
    trap(1, [&] {
        const int fields = FieldCount();
        int matched = 0;
        for (int n = 1; n <= fields; ++n) matched += ImportMap(n, MapCategory) != NoCategory ? 1 : 0;
        if (matched == 0) {
            pf::SetScreenMousePointer(pf::vbDefault);
            pf::MsgBox("Sorry!\r\nYou haven't matched anything\r\nto Qwendolrake categories!",
                       pf::vbOKOnly + pf::vbCritical);
            return;
        }
        for (int n = 1; n <= fields; ++n) ImportMap(n, MapUse) = ImportMap(n, MapCategory) != NoCategory ? -1 : 0;
        ok = true;
    });
    return ok;
}

}  // namespace Import
