// worksheet/view_choice.cpp: the value of a View, by the kind of View.
#include "worksheet/view_choice.h"

#include <string>

#include "core/error_trap.h"
#include "core/input_dialogs.h"
#include "core/text_edits.h"
#include "model/item_sort.h"
#include "phrases/ChooseNameWnd.h"
#include "phrases/choose_list.h"
#include "state/code_numbers.h"
#include "state/phrase_tables.h"
#include "state/show_state.h"
#include "state/show_tables.h"
#include "state/view_choice_state.h"
#include "state/worksheet_state.h"
#include "worksheet/DisplayWnd.h"
#include "worksheet/row_list.h"

namespace {

enum class ValueFrom { Typed, NameChooser, FlagChooser };

struct ViewSource {
    ValueFrom from;
    int16_t titleCategory;  // -1: no category name as the title
    int16_t list;           // the phrase list of the name chooser, -1 none
};

constexpr int16_t ChoosingViewProgress = 666;

ViewSource SourceOf(int16_t view) {
    switch (view) {
        case 1: return {ValueFrom::Typed, 1, -1};
        case 2: return {ValueFrom::Typed, 2, -1};
        case 3: return {ValueFrom::NameChooser, -1, 1};
        case 4: return {ValueFrom::NameChooser, -1, 0};
        case 5: return {ValueFrom::NameChooser, -1, 2};
        case 6: return {ValueFrom::NameChooser, -1, 3};
        case 7: return {ValueFrom::NameChooser, -1, 4};
        case 8: return {ValueFrom::Typed, 5, -1};
        case 9: return {ValueFrom::NameChooser, -1, 5};
        case 10: return {ValueFrom::Typed, 4, -1};
        case 11: return {ValueFrom::Typed, 6, -1};
        case 12:
        case 13:
        case 14:
        case 15: return {ValueFrom::Typed, int16_t(view - 5), -1};
        case 16:
        case 17:
        case 18:
        case 19: return {ValueFrom::NameChooser, -1, int16_t(view - 10)};
        case 20: return {ValueFrom::Typed, 0, -1};
        case ViewNotMarked: return {ValueFrom::Typed, -1, -1};
        case ViewFlagged: return {ValueFrom::FlagChooser, -1, -1};
        default: return {ValueFrom::NameChooser, -1, -1};
    }
}

}  // namespace

namespace MainCode {

void GetDisplayChoice() {
    ErrorTrap trap("GetDisplayChoice", "MainCode");
    ViewSource source{};
    trap(1, [] { gProgressType = ChoosingViewProgress; });
    trap(2, [&] {
        source = SourceOf(gIT);
        if (source.titleCategory >= 0) ViewTitle = QW2::TrimAll(CategoryNames(source.titleCategory, LongName));
        else if (gIT == ViewNotMarked) ViewTitle = "NOT Marked";
        else if (gIT == ViewFlagged) ViewTitle = "Flagged";
        else ViewTitle.clear();
        if (source.list >= 0) gSC = source.list;
    });
    trap(3, [] {
        if (gIT != PreviousView) {
            ChosenText.clear();
            gChosenHIX = 0;
        }
    });
    trap(4, [&] {
        switch (source.from) {
            case ValueFrom::Typed:
                if (Dialogs::FNGetDisplayNumber() == 0) return;
                Display::Chosen();
                Display::Findem();
                QW1::SortF(gDIO, 1, QW1::MoveRowList1 | QW1::MoveSelection, int16_t(gNF + 1));
                FullRedraw = -1;
                break;
            case ValueFrom::NameChooser:
                Lists::SetChooseScroll();
                ChooseNameWnd::ShowChooser();
                TheChooseNameWnd().SetFocus();
                break;
            case ValueFrom::FlagChooser:
                gIT = PreviousView;
                gDIO = PreviousSort;
                if (Display::Roads().showFlagChooser) Display::Roads().showFlagChooser();
                break;
        }
    });
    trap(5, [] { gProgressType = 0; });
}

}  // namespace MainCode
