// interchange/compare/show_compare.cpp: comparing the show with another show
// file, whose items pass through a work file while the current show is away.
#include "interchange/compare/show_compare.h"

#include <string>
#include <vector>

#include "core/error_trap.h"
#include "core/progress.h"
#include "core/scoped_value.h"
#include "core/watch_pointer.h"
#include "files/file_kinds.h"
#include "files/show_swap.h"
#include "interchange/compare/compare_matching.h"
#include "interchange/compare/compare_results.h"
#include "model/bulk_run.h"
#include "model/item_ids.h"
#include "model/value_text.h"
#include "model/verify_lists.h"
#include "platform/runtime/files.h"
#include "platform/runtime/rt.h"
#include "platform/windows/form.h"
#include "platform/windows/input.h"
#include "platform/windows/msgbox.h"
#include "state/code_numbers.h"
#include "state/compare_state.h"
#include "state/file_state.h"
#include "state/other_show_state.h"
#include "state/output_state.h"
#include "state/print_state.h"
#include "state/show_state.h"
#include "state/show_tables.h"

namespace {

// More deleted items than this share of the show is asked about first.
constexpr double UnusualShare = 0.3;

std::string Caption(int part) { return "Comparing Items - Part " + std::to_string(part) + " of 5 "; }

void NotRead() { pf::MsgBox("Sorry!\r\nNot enough memory to get the file", pf::vbOKOnly + pf::vbCritical); }

// One comparison: the starting count and whether the soft patch is wanted.
class ShowComparison {
public:
    void Run();

private:
    // Parts 1 to 5; false when the comparison has ended, the show and the
    // worksheet put back.
    bool ReadAndMatch();
    // The other show's items, read while the current show is away; false
    // when they could not be had, the current show in the tables again.
    bool ReadOthers(std::vector<Compare::OtherItem>& others);
    bool ReadOther(File::ShowSwap& swap);
    // True unless the user declines to go on with an unusual result.
    bool UsualEnough();

    ErrorTrap trap_{"CompareDo", "MainCode5"};
    int16_t start_ = 0;
    bool softPatch_ = false;
};

void ShowComparison::Run() {
    const int16_t dirty = DocDirty(DocShow), changed = ShowChanged;
    trap_(1, [&] {
        start_ = gTN;
        PrintSteps(0, PrintStepPageStarted) = 0;
        ProgressStart = MillisecondOfDay();
        Compare::StartComparison();
        softPatch_ = ScratchTable(CompareChoiceRow, CompareSoftPatch) != 0;
    });
    bool goOn = false, finished = false;
    trap_(2, [&] {
        goOn = ReadAndMatch();
        finished = true;
    });
    if (!finished) {
        // Failed on the way: the swap has put the current show back, the
        // items taken from the other show go too.
        ProgressCaption.clear();
        Compare::PutShowBack();
    } else if (goOn) {
        if (UsualEnough()) trap_(3, [&] { Compare::ProduceResults(start_, true); });
        else trap_(4, [] { Compare::PutShowBack(); });
    }
    // However it ended, a later print job is no comparison's.
    ComparePaperwork = 0;
    CurrentDoc = DocShow;
    DocDirty(DocShow) = dirty;
    ShowChanged = changed != 0 ? int16_t(-1) : int16_t(0);
}

bool ShowComparison::ReadAndMatch() {
    // A comparison that ends on the way (the item limit, a full list, a
    // failed read) leaves no progress window behind.
    const QW1::ProgressWindowGuard progress;
    std::vector<Compare::OtherItem> others;
    if (!ReadOthers(others)) {
        ProgressCaption.clear();
        Compare::PutShowBack();
        return false;
    }
    const bool matched = Compare::MatchOtherItems(others, start_, softPatch_);
    ProgressCaption.clear();
    if (matched) return true;
    PrintCancelled = 0;
    Compare::PutShowBack();
    return false;
}

bool ShowComparison::ReadOthers(std::vector<Compare::OtherItem>& others) {
    // The other show is in the tables only while the swap lasts: it puts
    // the current one back and deletes its files however it ends. What the
    // matching posts (the lists' re-sort) comes after it, so that it stays.
    File::ShowSwap swap;
    ProgressCaption = Caption(1);
    if (!swap.SaveCurrent()) {
        pf::MsgBox("Sorry!\r\nYour show could not be copied\r\nfor the comparison.", pf::vbOKOnly + pf::vbCritical);
        return false;
    }
    if (!ReadOther(swap)) return false;
    const std::string path = pf::ProgramFolder() + swap.MakeWorkFile();
    Compare::WriteWorkFile(path);
    ProgressCaption = Caption(4);
    if (!swap.ReadCurrentBack()) return false;
    ProgressCaption = Caption(5);
    others = Compare::ReadWorkFile(path);
    return true;
}

bool ShowComparison::ReadOther(File::ShowSwap& swap) {
    ProgressCaption = Caption(2);
    const std::string identifier = FileIdentifier;
    const int16_t kind = swap.ReadOther(OtherFilePath, OtherFileFolder);
    if (swap.ListsRepaired()) MainCode::ListsRepairedNote();
    FileImage.clear();
    FileImageLength = 0;
    if (kind == FileUnknown) {
        NotRead();
        return false;
    }
    OtherFilePath += ", dated " + DatedText;
    CompareFileText = OtherFilePath;
    if (kind == FileShow3 && identifier != ReadFileIdentifier)
        pf::MsgBox(
            "WARNING!\r\nThe two show files did not\r\nstart out as the same file!\r\nMerging may not be successful!",
            pf::vbOKOnly + pf::vbExclamation);
    return true;
}

bool ShowComparison::UsualEnough() {
    if (gTN <= start_ * UnusualShare + start_) return true;
    pf::SetScreenMousePointer(pf::vbDefault);
    const int answer = pf::MsgBox(
        "More than 30% of your items appear to have\r\nbeen added or deleted, which is VERY unusual.\r\n"
        "(Positions & unit#s probably don't match.)\r\nContinue with the reports anyway?",
        pf::vbYesNo + pf::vbExclamation);
    return answer != pf::vbNo;
}

}  // namespace

namespace Compare {

namespace {

bool MatchOtherItem(OtherItem& other, int16_t start, bool softPatch) {
    std::vector<int16_t> found = CandidatesById(other.id, start);
    // The copy gave every current item an ID: an item without one came in after.
    if (found.empty() && !CandidatesByPlace(other.texts, start, true, found)) return false;
    if (found.empty()) return AppendDeleted(other.texts);
    for (int16_t item : found) CompareItem(item, other.texts, softPatch);
    return true;
}

}  // namespace

void WriteWorkFile(const std::string& path) {
    ProgressCaption = Caption(3);
    const int32_t total = gTN;
    int32_t done = 1;
    QW1::ShowProgress(done, total, "");
    // Dimmers go out as plain numbers: the other show's universes are not
    // the ones they are read back in.
    const ScopedValue<int16_t> plain(Interpretations(DimmerCategory), int16_t(InterpPlainDimmer));
    pf::LineWriter out;
    out.Number(int(gTN) - 1);
    for (int16_t item = 0; item < gTN; ++item) {
        qw::AssignItemID(item);
        QW1::ShowProgress(++done, total, "");
        out.Number(long(ItemIds(item)));
        for (int category = 0; category <= LastColumnCategory; ++category)
            out.Line(QW1::FNMakeStringStr(item, category));
    }
    out.Save(path);
}

std::vector<OtherItem> ReadWorkFile(const std::string& path) {
    pf::LineReader in(path);
    std::vector<OtherItem> others;
    if (in.AtEnd()) return others;
    const double last = in.ReadNumber();
    // A file cut short ends with the last whole item.
    for (int32_t n = 0; n <= last && n < MaxItems && !in.AtEnd(); ++n) {
        OtherItem other;
        const double id = in.ReadNumber();
        other.id = id >= INT32_MIN && id <= INT32_MAX ? int32_t(id) : 0;
        int category = 0;
        for (; category <= LastColumnCategory && !in.AtEnd(); ++category) other.texts.Set(category, in.ReadLine());
        if (category <= LastColumnCategory) break;
        others.push_back(std::move(other));
    }
    return others;
}

bool MatchOtherItems(std::vector<OtherItem>& others, int16_t start, bool softPatch) {
    const int32_t total = int32_t(others.size()) - 1;
    int32_t done = 0;
    for (OtherItem& other : others) {
        QW1::ShowProgress(++done, total, "");
        if (!MatchOtherItem(other, start, softPatch)) return false;
    }
    return true;
}

}  // namespace Compare

namespace MainCode5 {

void CompareDo() {
    const BulkRun oneBoxEach("comparison");
    ShowComparison comparison;
    comparison.Run();
}

}  // namespace MainCode5
