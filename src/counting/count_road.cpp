// counting/count_road.cpp: the deferred actions of a count and the ends of
// its road. Every end runs through EndCount, which gives the windows their
// input back; the snapshot of an instrument-type count (a File::ShowCopy) is
// made before the road goes on and read back, or put back from memory, at
// every end.
#include "counting/count_road.h"

#include <initializer_list>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "checks/reports_finish.h"
#include "core/error_trap.h"
#include "core/one_window.h"
#include "core/progress.h"
#include "core/text_edits.h"
#include "counting/CountingListWnd.h"
#include "counting/count_other.h"
#include "draw/fonts_styles.h"
#include "draw/output_surface.h"
#include "draw/widest_texts.h"
#include "files/show_copy.h"
#include "layouts/worksheet_restore.h"
#include "model/item_sort.h"
#include "model/phrase_lists.h"
#include "model/phrase_pruning.h"
#include "model/special_queue.h"
#include "platform/runtime/rt.h"
#include "platform/windows/form.h"
#include "platform/windows/input.h"
#include "platform/windows/input_hold.h"
#include "platform/windows/msgbox.h"
#include "print/report_output.h"
#include "state/code_numbers.h"
#include "state/counting_state.h"
#include "state/file_state.h"
#include "state/layout_tables.h"
#include "state/output_state.h"
#include "state/phrase_tables.h"
#include "state/prefs_state.h"
#include "state/print_state.h"
#include "state/settings_state.h"
#include "state/show_state.h"
#include "state/show_tables.h"
#include "state/worksheet_state.h"
#include "worksheet/DisplayWnd.h"

namespace Count {

namespace {

// The windows that take input while a count holds the rest: the count's own
// and the error window.
const char* const CountWindows[] = {"CountingListWnd", "ProgressWnd", "AskFPI", "frmError"};

// Lists are numbered from FirstListCategory, so that category is list 0 and the next one list 1.
int16_t CountedList() { return int16_t(gCountCat - FirstListCategory); }
bool ByPosition() { return gCountHow == 2; }

void SetUtilitiesMenu(bool on) {
    if (DisplayWnd* w = LoadedWindow<DisplayWnd>()) w->UtilitiesMenu.SetEnabled(on);
}

void Hourglass() { pf::SetScreenMousePointer(pf::vbHourglass); }

// The cast relies on Snapshot, which stores a File::ShowCopy in CountShowCopy. Check that the
// pointer is filled before calling through the result.
File::ShowCopy* KeptShow() { return static_cast<File::ShowCopy*>(CountShowCopy.get()); }

// The show read back from the snapshot, or put back from memory when the
// snapshot cannot be read back (the user told so, and the file kept).
void ReadSnapshotBack(ErrorTrap& trap) {
    // Only instrument-type counts make a snapshot, so for the other categories this does nothing.
    if (!CountShowCopy) return;
    trap(20, [] { KeptShow()->ReadBack(); });
    trap(21, [] { CountShowCopy.reset(); });
}

// What every end of a count does last.
void EndCount(ErrorTrap& trap, bool enableUtilities) {
    trap(30, [&] {
        gProgressType = 0;
        if (enableUtilities) SetUtilitiesMenu(true);
    });
    trap(31, [] { MainCode4::WorksheetRestore(); });
    trap(32, [] {
        FullRedraw = -1;
        PrintCancelled = 0;
        // Clearing this flag makes StoreCountList unreachable for the callers that test it, so a
        // list saved during the count has to be put back before EndCount runs.
        CountListSaved = 0;
        // Pairs with HoldWindowInput in StartCount; a path that ended without it would leave the
        // other windows without input.
        pf::ReleaseWindowInput();
    });
}

// gEX is the last display position, not a number of entries: with gEX at 3, positions 0 to 3 are
// marked. The mark itself is stored by slot, which the order pointer gives.
void MarkWholeList(int16_t list) {
    for (int p = 0; p <= gEX(list); ++p) ListMarks(list, CategoryOrderPointers(p, list)) = -1;
}

// The window is modeless, so this returns at once and the count goes on from CountListOK or
// CountListCancel. The Utilities menu is off meanwhile and comes back when EndCount is called with
// true.
void ShowCountingList(int16_t list) {
    CountingListWnd& window = TheCountingListWnd();
    if (!window.Visible()) {
        SetUtilitiesMenu(false);
        window.Show(pf::vbModeless);
    }
    window.SetScrollFor(list);
}

void Snapshot() {
    ErrorTrap trap("CountSnapshot", "DetectIdleTimeWnd");
    // Stays false when step 2 breaks off or Write reports failure, and either way the count ends
    // below instead of going on without a copy.
    bool written = false;
    trap(1, [] { Hourglass(); });
    trap(2, [&] {
        ProgressCaption = "Working";
        auto copy = std::make_shared<File::ShowCopy>();
        written = copy->Write();
        CountShowCopy = std::move(copy);
    });
    trap(3, [] { ProgressCaption.clear(); });
    if (written) {
        trap(4, [] { QW2::PushSpecial(ByPosition() ? ActionCountPositionList : ActionCountAssemble); });
        return;
    }
    // Nothing of the show has changed yet: the count ends here.
    trap(5, [] { CountShowCopy.reset(); });
    trap(6, [] {
        pf::SetScreenMousePointer(pf::vbDefault);
        pf::MsgBox("Sorry!\r\nThe show could not be saved aside before counting,\r\nso nothing was counted.",
                   pf::vbCritical);
    });
    EndCount(trap, true);
}

// Builds the list the user will choose from. result decides the way on: 0 shows the list, 1 means
// nothing to count and is reported here, 2 means FNCheckFootPhrase has already told the user. Both
// nonzero values share the ending at the bottom, which puts the saved list and the show back.
void Assemble() {
    ErrorTrap trap("CountAssemble", "DetectIdleTimeWnd");
    int16_t result = 0;
    int16_t keep = 0;
    trap(1, [&] {
        Hourglass();
        result = FNCheckFootPhrase();
    });
    if (result == 0) {
        trap(2, [&] {
            gSC = CountedList();
            keep = gCountCat == TypeCategory && gCountHow == 3 ? -1 : 0;
            qw::Unused(gSC, keep);
        });
        trap(3, [] {
            // Starts the assembling from plain table order, with row i standing for item i.
            for (int i = 0; i < gTN; ++i) ScratchList(i) = int16_t(i);
        });
        trap(4, [&] {
            if (gCountCat == TypeCategory && Roads().assembleTypes) result = Roads().assembleTypes();
            else if ((gCountCat == ColorCategory || gCountCat == TemplateCategory) && Roads().assembleList)
                result = Roads().assembleList(gCountCat);
            // Checked after the assembling and over its result: a last position of 0 leaves only
            // entry 0, which does not count as something to count.
            if (gEX(CountedList()) == 0) result = 1;
        });
        if (result == 1)
            trap(5, [] {
                pf::SetScreenMousePointer(pf::vbDefault);
                pf::MsgBox("Sorry!\r\nNothing to count!", pf::vbExclamation);
            });
        if (result == 0) {
            trap(6, [&] {
                if (gCountCat == TypeCategory) qw::Unused(gSC, keep);
            });
            // Marking comes last, so that the marks fall on the list as it stands after assembling
            // and pruning.
            trap(7, [] { MarkWholeList(gSC); });
        }
    }
    trap(8, [] { QW1::ShowProgress(2, 1, ""); });
    if (result == 0) {
        trap(9, [] { QW2::PushSpecial(ActionCountList); });
        return;
    }
    trap(10, [] {
        // The flag says that a saved copy exists; without the test, StoreCountList would overwrite
        // the list with whatever the saved tables hold.
        if (CountListSaved == -1) StoreCountList();
    });
    ReadSnapshotBack(trap);
    // The Utilities menu keeps its state until the main window next sets its menus.
    EndCount(trap, false);
}

void PositionStep() {
    ErrorTrap trap("CountPositionList", "DetectIdleTimeWnd");
    trap(1, [] {
        Hourglass();
        // gSC is how CountListOK later knows that the positions were being chosen and that the
        // counted list is still to come.
        gSC = PositionList;
        qw::Unused(PositionList, 0);
    });
    trap(2, [] { MarkWholeList(PositionList); });
    trap(3, [] { pf::SetScreenMousePointer(pf::vbDefault); });
    trap(4, [] { ShowCountingList(PositionList); });
}

// Writes the sort definition ReportStart sorts by: entry 0 holds the number of keys, the entries
// after it the categories in order of weight. Templates by position give 3, PositionCategory,
// TemplateCategory, TypeCategory. A method with no branch here leaves the definition as it was.
void FillSortKeys() {
    auto keys = [](std::initializer_list<int16_t> categories) {
        SortOrders(SortDefScratch, 0) = int16_t(categories.size());
        int k = 1;
        for (int16_t c : categories) SortOrders(SortDefScratch, k++) = c;
    };
    switch (gCountCat) {
        case TypeCategory:
            if (gCountHow == 1) keys({TypeCategory, WattageCategory, PositionCategory, UnitCategory});
            else if (gCountHow == 2) keys({PositionCategory, TypeCategory, WattageCategory, UnitCategory});
            else if (gCountHow == 3) keys({TypeCategory, PositionCategory, UnitCategory});
            break;
        case ColorCategory:
            if (gCountHow == 2) keys({PositionCategory});
            else if (gCountHow == 1 || gCountHow == 3) keys({ColorCategory});
            break;
        case TemplateCategory:
            if (gCountHow == 1) keys({TemplateCategory, TypeCategory});
            else if (gCountHow == 2) keys({PositionCategory, TemplateCategory, TypeCategory});
            break;
        default:
            // The text count needs just this order, because it compares each item only with the
            // one before it.
            if (gCountHow == 1) keys({gCountCat});
            else if (gCountHow == 2) keys({PositionCategory, gCountCat});
            break;
    }
}

// The step record of a report written one page per idle run.
void FillStepRecord() {
    // The pages step through this list: the positions when broken down by position, otherwise the
    // colors or templates themselves. StepLast is its last display position.
    const int walked = ByPosition() ? PositionList : (gCountCat == ColorCategory ? ColorList : TemplateList);
    for (int column = 0; column <= StepSheets; ++column) PrintSteps(KindReport, column) = 0;
    PrintSteps(KindReport, StepCount) = 1;
    PrintSteps(KindReport, StepCurrent) = 1;
    PrintSteps(KindReport, StepNext) = 1;
    PrintSteps(KindReport, StepPage) = 1;
    PrintSteps(KindReport, StepLast) = gEX(walked);
    PrintSteps(KindReport, StepFirstIndex) = 0;
    // Rows count from 0, so 12 items give a last index of 11.
    PrintSteps(KindReport, StepLastIndex) = int16_t(gTN - 1);
    if (gCountCat == TemplateCategory && gCountHow != 1 && !ByPosition()) PrintSteps(KindReport, StepDone) = -1;
    // A printed report measures the names on the printer that draws them; the
    // clipboard's and the file's draw nothing and may have no window to measure on.
    const bool printed = gPrintItOut != 0;
    if (!printed && OutputForm == nullptr) return;
    if (printed) {
        // The printer is the output only for this one measurement and is released again below,
        // before the idle step ends.
        gRouteToPrinter = -1;
        qw::SetTwips();
    }
    QW1::SetFontSizeSty(SlotBodyRows);
    PrintSteps(KindReport, StepWidest) =
        QW1::FNMaxWidth(OutputSurface(), int16_t(gCountCat == ColorCategory ? ColorList : InstrumentTypeList), 0);
    if (printed) {
        gRouteToPrinter = 0;
        qw::SetTwips();
    }
}

// Called only for colors and templates. ReportPage queues the chosen code again for each page, so
// it also fixes the kind of page for the whole report.
int16_t PageCode() {
    if (gCountCat == ColorCategory)
        return gCountHow == 2 ? ActionCountColorPositionPage
                              : (gCountHow == 3 ? ActionCountColorSheetPage : ActionCountColorPage);
    if (gCountHow == 2) return ActionCountTemplatePositionPage;
    // The Counting window offers templates no third method; should one come,
    // its record stands finished, so the report ends at once through code 10.
    return ActionCountTemplatePage;
}

// Colors and templates end through FinishPages, which puts a saved list back; the rest end through
// Finish, which reads the snapshot back if there is one.
int16_t CancelledEnd() {
    if (gCountCat == ColorCategory) return ActionCountColorCancelled;
    if (gCountCat == TemplateCategory) return ActionCountTemplateCancelled;
    return ActionCountFinish;
}

// Sorts the items and starts the writing. Type and text counts write everything in this one step
// and go on to ReportEnd; color and template counts only fill the step record and leave the pages
// to ReportPage.
void ReportStart() {
    ErrorTrap trap("CountReportStart", "DetectIdleTimeWnd");
    trap(1, [] {
        Hourglass();
        gSortBy = SortDefScratch;
        gPwork = KindReport;
    });
    trap(2, [] { MainCode::ReportsInit(); });
    // Tested right after ReportsInit, so a cancelled report is neither sorted nor written and goes
    // straight to its cancelled end.
    if (PrintCancelled != 0) {
        trap(3, [] { QW2::PushSpecial(CancelledEnd()); });
        return;
    }
    trap(4, [] { FillSortKeys(); });
    trap(5, [] {
        for (int i = 0; i < gTN; ++i) ScratchList(i) = int16_t(i);
        // The sort moves the entries of ScratchList, so the report order changes while the item
        // numbers stay valid.
        QW1::SortF(SortDefScratch, 2, QW1::MoveScratchList, gTN);
    });
    if (gCountCat == TypeCategory) {
        trap(6, [] {
            if (Roads().countTypes) Roads().countTypes(gCountHow == 3 ? -1 : 0);
        });
        trap(7, [] { QW2::PushSpecial(ActionCountReportEnd); });
    } else if (gCountCat == ColorCategory || gCountCat == TemplateCategory) {
        trap(8, [] { FillStepRecord(); });
        trap(9, [] { QW2::PushSpecial(PageCode()); });
    } else {
        trap(10, [] { MainCode2::CountOther(); });
        trap(11, [] { QW2::PushSpecial(ActionCountReportEnd); });
    }
}

// Writes one page per run and queues itself again until StepDone is -1. If the third page sets it,
// the fourth run writes no page but closes the report and queues the finish.
void ReportPage(int16_t code) {
    ErrorTrap trap("CountReportPage", "DetectIdleTimeWnd");
    trap(1, [] {
        Hourglass();
        // A cancel is turned into a finished record, so this run already takes the closing branch.
        if (PrintCancelled == -1) PrintSteps(KindReport, StepDone) = -1;
    });
    const bool colors = code == ActionCountColorPage || code == ActionCountColorPositionPage ||
                        code == ActionCountColorSheetPage;
    if (PrintSteps(KindReport, StepDone) != -1) {
        trap(2, [code, colors] {
            const auto& page = colors ? Roads().page : Roads().templatePage;
            if (page) page(code);
            else PrintSteps(KindReport, StepDone) = -1;
        });
        trap(3, [code] { QW2::PushSpecial(code); });
        return;
    }
    trap(4, [colors] {
        if (colors && PrintColorFrameInfo == -1 && Roads().printColorPage) Roads().printColorPage();
    });
    trap(5, [] { Report::ReportsFinito(-1); });
    trap(6, [] { QW2::PushSpecial(ActionCountFinishPages); });
}

void ReportEnd() {
    ErrorTrap trap("CountReportEnd", "DetectIdleTimeWnd");
    trap(1, [] { Hourglass(); });
    trap(2, [] { Report::ReportsFinito(-1); });
    trap(3, [] { QW2::PushSpecial(ActionCountFinish); });
}

void Finish() {
    ErrorTrap trap("CountFinish", "DetectIdleTimeWnd");
    trap(1, [] {
        Hourglass();
        ProgressCaption = "Cleaning up ";
    });
    // The show is read back before EndCount restores the worksheet and asks for a full redraw, so
    // both work on the show as it was before the count.
    ReadSnapshotBack(trap);
    trap(2, [] { Report::ReportsReady(-1); });
    // A printed count's flag goes too, as after a paged count: later
    // measuring would take the printer for the screen.
    trap(3, [] {
        ProgressCaption.clear();
        gPrintItOut = 0;
    });
    EndCount(trap, true);
}

// The end of a color or template count, its report done or cancelled.
void FinishPages(bool cancelled) {
    ErrorTrap trap(cancelled ? "CountCancelled" : "CountFinishPages", "DetectIdleTimeWnd");
    trap(1, [] { Hourglass(); });
    // A report that ran to its end was already closed by ReportPage; only a cancelled one still
    // needs closing here.
    if (cancelled) trap(2, [] { Report::ReportsFinito(0); });
    trap(3, [] {
        // Must come before EndCount, which clears CountListSaved.
        if (CountListSaved == -1) StoreCountList();
    });
    trap(4, [cancelled] { Report::ReportsReady(cancelled ? 0 : -1); });
    trap(5, [] {
        gPrintItOut = 0;
        gRouteToPrinter = 0;
        qw::SetTwips();
    });
    EndCount(trap, true);
}

}  // namespace

// The table is made on the first call and shared from then on. An entry may be empty, which is why
// the callers here test it before calling.
CountRoads& Roads() {
    static CountRoads roads;
    return roads;
}

// Begins a count by queuing its first step, not by running it. Only instrument types pass through
// the snapshot first; the other categories go straight to the position list or to assembling.
void StartCount() {
    ErrorTrap trap("CntOKBtn_Click", "CountingWnd");
    trap(1, [] {
        gSC = CountedList();
        gProgressType = gCountCat;
        CountListSaved = 0;
        pf::HoldWindowInput(std::vector<std::string>(std::begin(CountWindows), std::end(CountWindows)));
    });
    // The snapshot queues the next step itself, so that a snapshot that cannot
    // be written ends the count before anything changes.
    trap(2, [] {
        if (gCountCat == TypeCategory) QW2::PushSpecial(ActionCountSnapshot);
        else QW2::PushSpecial(ByPosition() ? ActionCountPositionList : ActionCountAssemble);
    });
}

// Carries out one queued step, and most steps queue the next. A type count by position runs
// Snapshot, PositionStep, then after OK Assemble and the list, then after OK ReportStart,
// ReportEnd and Finish. An unknown code does nothing.
void RunCountAction(int16_t code) {
    switch (code) {
        case ActionCountSnapshot: Snapshot(); break;
        case ActionCountAssemble: Assemble(); break;
        case ActionCountList: {
            ErrorTrap trap("CountList", "DetectIdleTimeWnd");
            trap(1, [] { ShowCountingList(CountedList()); });
            break;
        }
        case ActionCountPositionList: PositionStep(); break;
        case ActionCountReportStart: ReportStart(); break;
        case ActionCountReportEnd: ReportEnd(); break;
        case ActionCountFinish: Finish(); break;
        case ActionCountColorPage:
        case ActionCountColorPositionPage:
        case ActionCountColorSheetPage:
        case ActionCountTemplatePage:
        case ActionCountTemplatePositionPage: ReportPage(code); break;
        case ActionCountFinishPages: FinishPages(false); break;
        case ActionCountColorCancelled:
        case ActionCountTemplateCancelled: FinishPages(true); break;
        default: break;
    }
}

void CountListOK() {
    ErrorTrap trap("CntLstOKBtn_Click", "CountingListWnd");
    trap(1, [] {
        if (CountingListWnd* w = LoadedWindow<CountingListWnd>()) w->Unload();
    });
    trap(2, [] {
        // In a count by position OK comes twice. The first answers the positions and moves gSC on
        // to the counted list, so the second fails this test and starts the report.
        if (ByPosition() && gSC == PositionList) {
            gSC = CountedList();
            QW2::PushSpecial(ActionCountAssemble);
        } else {
            QW2::PushSpecial(ActionCountReportStart);
        }
    });
}

void CountListCancel() {
    ErrorTrap trap("CntListCnclBtn_Click", "CountingListWnd");
    trap(1, [] {
        if (CountingListWnd* w = LoadedWindow<CountingListWnd>()) w->Unload();
    });
    // These categories may have a snapshot or a saved list to put back, so they leave through a
    // queued end; a text category has no snapshot and ends at once.
    if (gCountCat == TypeCategory || gCountCat == ColorCategory || gCountCat == TemplateCategory) {
        trap(2, [] { QW2::PushSpecial(CancelledEnd()); });
        return;
    }
    EndCount(trap, true);
}

// A note stands in the way when it has text, its breakdown is 1 and gFootnoteStr is empty. The
// first such note returns, so the message appears once, and 2 keeps Assemble from adding its own
// message for 1.
int16_t FNCheckFootPhrase() {
    for (int note = 1; note <= 100; ++note) {
        if (NoteTexts(0, note).empty() || FootnoteBreakdown(note) != 1 || !gFootnoteStr.empty()) continue;
        pf::MsgBox(
            "Sorry!\r\n\r\nYour footnote phrase is blank!\r\n\r\nPlease enter one before "
            "counting.(Setup/Show Prefs/Vocabulary)",
            pf::vbCritical);
        return 2;
    }
    return 0;
}

// Copies the saved tables back into the counted list, not the other way round. The list comes from
// gCountCat, which must still be the one the copy was made for. Phrases run to slot MaxPhrases +
// 1, the two pointer tables only to MaxPhrases.
void StoreCountList() {
    const int16_t list = CountedList();
    gEX(list) = SavedEX;
    gHX(list) = SavedHX;
    for (int slot = 0; slot <= MaxPhrases + 1; ++slot) SetPhrase(slot, list, SavedPhrases(slot));
    for (int i = 0; i <= MaxPhrases; ++i) {
        CategoryReversePointers(i, list) = SavedReversePointers(i);
        CategoryOrderPointers(i, list) = SavedOrderPointers(i);
    }
}

}  // namespace Count
