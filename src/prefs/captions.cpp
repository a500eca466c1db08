// prefs/captions.cpp: which menu entries name a category, and their captions.
// The menus belong to the main window, the hidden pop-up window and the
// worksheet flags window; each window that is loaded gets its own entries.
#include "prefs/captions.h"

#include <string>
#include <vector>

#include "core/error_trap.h"
#include "core/text_edits.h"
#include "platform/windows/form.h"
#include "platform/windows/menu.h"
#include "platform/windows/menu_find.h"
#include "state/code_numbers.h"
#include "state/layout_tables.h"
#include "state/prefs_state.h"
#include "state/print_state.h"
#include "state/show_tables.h"
#include "state/worksheet_state.h"

namespace QW2 {

namespace {

// One caption to set: window and menu are matched by name, and index picks the element of a menu
// array. The two views point at string constants and so outlive the list; caption is owned because
// it is built at run time.
struct MenuCaption {
    std::string_view window;
    std::string_view menu;
    int index;  // -1 for a menu that is no array element
    std::string caption;
};

constexpr std::string_view MainWindow = "DisplayWnd";
constexpr std::string_view PopupWindow = "PopWnd";
constexpr std::string_view FlagsWindow = "WorkColorWnd";

// Paperwork menu entry of each paperwork kind 0 to 23.
constexpr int16_t PaperworkEntries[24] = {32, 15, 6,  7,  8,  9,  10, 16, 17, 18, 19, 20,
                                          21, 22, 23, 24, 25, 26, 12, 13, 28, 29, 30, 31};

std::string Name(int category) { return PlainCaption(TrimAll(CategoryNames(category, LongName))); }

// Every caption in the order the entries are renewed.
std::vector<MenuCaption> CategoryMenuCaptions() {
    std::vector<MenuCaption> out;
    struct Counting {
        std::string_view menu;
        int category;
    };
    // The categories skip 16, so each is listed with its menu instead of being counted up from a
    // first one.
    static constexpr Counting CountingItems[7] = {{"CountingInstrumentTypesItem", 13},
                                                  {"CountingColorItem", 14},
                                                  {"CountingTemplatesItem", 15},
                                                  {"CountingText1Item", 17},
                                                  {"CountingText2Item", 18},
                                                  {"CountingText3Item", 19},
                                                  {"CountingText4Item", 20}};
    for (const Counting& item : CountingItems) out.push_back({MainWindow, item.menu, -1, Name(item.category) + "..."});
    for (int k = 0; k <= 9; ++k) out.push_back({MainWindow, "MaintItem", k, Name(11 + k)});
    // Entry k stands for sort order k. The -1 of an order without a category has to be caught
    // before Name, which looks its argument up as a category.
    for (int k = 0; k < WorksheetSortOrders; ++k)
        out.push_back({PopupWindow, "SortedByMenu156Item", k,
                       SortCategory(k) == -1 ? std::string("Custom") : Name(SortCategory(k))});
    // Indexed by v - ViewMarked, so the order must follow the view numbers, and a view without a
    // category may lie at most three above ViewMarked.
    static constexpr const char* UncategorisedViews[4] = {"Marked", "Unmarked", "Flagged", "All"};
    // Views count from 1 and entries from 0. A view below ViewMarked that has no category adds
    // nothing, so its entry keeps the caption it has.
    for (int v = 1; v <= LastView; ++v) {
        if (ViewCategory(v) != -1) out.push_back({PopupWindow, "ViewMenu157Item", v - 1, Name(ViewCategory(v))});
        else if (v >= ViewMarked)
            out.push_back({PopupWindow, "ViewMenu157Item", v - 1, UncategorisedViews[v - ViewMarked]});
    }
    // Kinds 18 to 22 keep the captions their entries are built with.
    for (int kind = 0; kind <= 23; ++kind)
        if (kind <= 17 || kind == 23)
            out.push_back({MainWindow, "PaperworkItem", PaperworkEntries[kind], PlainCaption(PaperworkTitles(kind))});
    for (int c = 0; c <= 20; ++c) out.push_back({MainWindow, "BodyItem", c, Name(c)});
    // Categories 30 to 33 land on entries 22 to 25; entry 21 is left alone.
    for (int c = 30; c <= 33; ++c) out.push_back({MainWindow, "BodyItem", c - 8, Name(c)});
    for (int c = 0; c <= 20; ++c) out.push_back({FlagsWindow, "Flags114Item", c, Name(c)});
    return out;
}

}  // namespace

// "Lamp & Gel" becomes "Lamp && Gel", which a menu or label draws with a single ampersand.
std::string PlainCaption(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (c == '&') out += '&';
        out += c;
    }
    return out;
}

void SetCategoryCaptions(pf::Form& form) {
    ErrorTrap trap("SetCategoryCaptions", "QW2");
    if (form.Name() != MainWindow && form.Name() != PopupWindow && form.Name() != FlagsWindow) return;
    trap(1, [&] {
        // The list is built anew on each call, so it holds the names as they are now; an entry the
        // window does not have is skipped.
        for (const MenuCaption& entry : CategoryMenuCaptions()) {
            if (entry.window != form.Name()) continue;
            if (pf::Menu* item = pf::FindMenu(form, entry.menu, entry.index)) item->SetCaption(entry.caption);
        }
    });
    // The mark sits on an entry, not a kind: with gPwork at 2, entry 6 is checked.
    trap(2, [&] {
        if (form.Name() == MainWindow) CheckPaperworkEntry(form, PaperworkMenuEntry(gPwork));
    });
}

int PaperworkMenuEntry(int kind) { return kind >= 0 && kind <= LastKind ? PaperworkEntries[kind] : -1; }

// Searches the table because entries do not follow the kinds in order: kind 0 is entry 32, kind 2
// is entry 6.
int PaperworkKindOfEntry(int entry) {
    for (int kind = 0; kind <= LastKind; ++kind)
        if (PaperworkEntries[kind] == entry) return kind;
    return -1;
}

// Passing -1, as PaperworkMenuEntry returns for an unknown kind, matches no table value and so
// leaves every kind unchecked. Entries outside the table are not touched.
void CheckPaperworkEntry(pf::Form& form, int entry) {
    for (int kind = 0; kind <= LastKind; ++kind) {
        const int each = PaperworkEntries[kind];
        if (pf::Menu* item = pf::FindMenu(form, "PaperworkItem", each)) item->SetChecked(each == entry);
    }
}

void SetPops() {
    ErrorTrap trap("SetPops", "QW2");
    trap(1, [] {
        for (pf::Form* form : pf::LoadedForms()) SetCategoryCaptions(*form);
    });
}

}  // namespace QW2
