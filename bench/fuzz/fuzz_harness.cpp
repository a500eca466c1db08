// bench/fuzz/fuzz_harness.cpp: the program started for a fuzz run, and the
// checks after each input.
#include "fuzz_harness.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "app/factory_defaults.h"
#include "core/error_trap.h"
#include "core/one_window.h"
#include "files/save_show.h"
#include "interchange/import/import_records.h"
#include "layouts/layout_file_format.h"
#include "model/interpretation_codes.h"
#include "model/phrase_lists.h"
#include "model/text_to_num.h"
#include "model/verify_lists.h"
#include "platform/runtime/files.h"
#include "platform/runtime/heap.h"
#include "platform/runtime/rt.h"
#include "platform/scripting/fuzz_mode.h"
#include "platform/scripting/script.h"
#include "platform/windows/application.h"
#include "state/code_numbers.h"
#include "state/compare_state.h"
#include "state/counting_state.h"
#include "state/file_state.h"
#include "state/interchange_state.h"
#include "state/layout_tables.h"
#include "state/output_state.h"
#include "state/phrase_tables.h"
#include "state/print_state.h"
#include "state/reset.h"
#include "state/show_state.h"
#include "state/show_tables.h"
#include "state/type_kinds.h"
#include "state/worksheet_state.h"
#include "worksheet/DisplayWnd.h"

namespace fuzz {

namespace {

// The run's own folder: the working folder, home and the toolkit's
// configuration, so that nothing lands outside it.
std::string& RunFolder() {
    static std::string folder;
    return folder;
}

struct Reported {
    std::string procedure;
    std::string module;
    int16_t line;
    int32_t number;
};
std::vector<Reported>& Errors() {
    static std::vector<Reported> errors;
    return errors;
}

// An unchecked value reached a table or a conversion (5 invalid call,
// 6 overflow, 9 subscript, 13 type mismatch), or a C++ failure (51).
bool Unchecked(int32_t number) {
    return number == 5 || number == pf::ErrOverflow || number == pf::ErrSubscript || number == pf::ErrTypeMismatch ||
           number == pf::ErrInternal;
}

// The value of table(indexes...) within low..high; the name is made only for
// a failure, since every input checks thousands of entries.
template <class... Indexes>
void Within(int value, int low, int high, const char* table, Indexes... indexes) {
    if (value >= low && value <= high) return;
    std::string name = table;
    if constexpr (sizeof...(indexes) > 0) {
        const char* separator = "(";
        ((name += separator + std::to_string(indexes), separator = ", "), ...);
        name += ")";
    }
    Fail(name + " is " + std::to_string(value) + ", outside " + std::to_string(low) + ".." + std::to_string(high));
}

void Start() {
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/qwfuzz-XXXXXX";
    if (!mkdtemp(pattern.data())) Fail("no run folder");
    RunFolder() = pattern;
    std::filesystem::create_directories(RunFolder() + "/config");
    setenv("HOME", RunFolder().c_str(), 1);
    setenv("XDG_CONFIG_HOME", (RunFolder() + "/config").c_str(), 1);
    setenv("XDG_RUNTIME_DIR", (RunFolder() + "/config").c_str(), 0);
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    if (chdir(RunFolder().c_str()) != 0) Fail("cannot enter the run folder");
    std::atexit([] {
        std::error_code ec;
        std::filesystem::remove_all(RunFolder(), ec);
    });
    SetErrorSink([](std::string_view procedure, std::string_view module, int16_t line, int32_t number) {
        Errors().push_back({std::string(procedure), std::string(module), line, number});
    });
}

}  // namespace

void Fail(const std::string& why) {
    std::fprintf(stderr, "\nFUZZ CHECK FAILED: %s\n", why.c_str());
    for (const Reported& e : Errors())
        std::fprintf(stderr, "  error %d in %s.%s statement %d\n", int(e.number), e.module.c_str(), e.procedure.c_str(),
                     int(e.line));
    std::abort();
}

void SmallShow() {
    struct Row {
        const char* position;
        const char* unit;
        const char* purpose;
    };
    static constexpr Row rows[] = {{"FOH", "1", "Wash"},      {"FOH", "2", "Fill"}, {"1st Elec", "1", "Spot"},
                                   {"1st Elec", "2", "Spot"}, {"", "", "Special"},  {"", "3", "Special"}};
    for (const Row& row : rows) {
        const int16_t item = gTN++;
        // Names join their lists as typed, without the re-sort a later turn would do.
        auto typed = [item](int category, const std::string& text) {
            ItemTable(item, category) = QW1::FNTextToNum(text, category, QW1::AddWithoutResort);
        };
        typed(PositionCategory, row.position);
        typed(UnitCategory, row.unit);
        typed(PurposeCategory, row.purpose);
        typed(ChannelCategory, std::to_string(10 * gTN));
        ItemIds(item) = 100 + gTN;
        ExternalIds(item) = "E" + std::to_string(gTN);
        ExternalIds(item).resize(std::size_t(ExternalIdWidth), ' ');
    }
}

void VerifyListsAsOpenDoes() {
    MainCode::VerifyLists();
    for (int list = 0; list < PhraseListCount; ++list) {
        if (!OrderIsSound(list)) Fail("list " + std::to_string(list) + " unsound after its checks");
        for (int item = 0; item < gTN; ++item)
            if (!SlotIsNamed(ItemTable(item, FirstListCategory + list), list))
                Fail("item " + std::to_string(item) + " names no name of list " + std::to_string(list));
    }
    auto named = [](int slot, int list) { return slot <= gHX(list) && !PhraseIsFree(slot, list); };
    for (int slot = 1; slot <= MaxPhrases; ++slot) {
        const std::string at = " in slot " + std::to_string(slot) + " holding no name";
        if (!named(slot, PositionList) &&
            (PositionLockFlags(slot) != 0 || PositionNotes(slot).find_first_not_of(' ') != std::string::npos))
            Fail("a position's note or lock flag" + at);
        if (!named(slot, CircuitNameList) && CircuitNotes(slot).find_first_not_of(' ') != std::string::npos)
            Fail("a circuit's note" + at);
        if (named(slot, InstrumentTypeList)) continue;
        for (int row = TypeStock; row < TypeKind; ++row)
            if (TypeDetails(slot, row) != 0) Fail("a type's detail" + at);
    }
}

int16_t ImportSettings(Input& input) {
    const uint8_t options = input.TakeByte();
    ImportSkipFirst = (options & 1) ? -1 : 0;
    ImportOptionBits = (options & 2) ? ImportIgnoreBit : int16_t(0);
    ImportIgnoreText = "n/a";
    ImportFieldCount = int16_t(1 + input.TakeByte() % 30);
    for (int field = 1; field <= MapFields; ++field) {
        const int category = field <= ImportFieldCount ? input.TakeByte() % (LastExportCategory + 2) - 1 : -1;
        ImportMap(field, MapCategory) = int16_t(category);
        ImportMap(field, MapUse) = category < 0 ? 0 : -1;
    }
    ImportSeparator = (options & 4) ? 44 : 9;
    FileImage = std::string(input.Bytes());
    FileImageLength = int32_t(FileImage.size());
    Import::FileImageTo1252();
    return ImportSeparator;
}

void CompareChoices(uint8_t choices) {
    for (int part = CompareAddedItems; part <= LastCompareReport; ++part)
        ScratchTable(CompareChoiceRow, part) = (choices >> part) & 1 ? int16_t(-1) : int16_t(0);
    for (int kind = KindMarks; kind <= KindText4; ++kind) WhatToPrint(kind, WhatChoice) = ChoiceNone;
    if (choices & 0x80) WhatToPrint(KindChannel, WhatChoice) = ChoiceAll;
    gReportWhere = ReportToClipboard;
}

Input::Input(const uint8_t* data, std::size_t size)
    : bytes_(reinterpret_cast<const char*>(data), size), folder_(RunFolder() + "/data/") {
    std::error_code ec;
    std::filesystem::remove_all(folder_, ec);
    std::filesystem::create_directories(folder_);
    pf::script::Reset();
    pf::script::SetFuzzDialogFile("");
    pf::SetProgramFolder(folder_);
    ResetShowTables();
    Init2::Initialize();
    Errors().clear();
}

Input::~Input() {
    if (!judged_) Refused(false);
    // The settings place the main window; each input starts without one.
    ReleaseWindow<DisplayWnd>();
    std::error_code ec;
    std::filesystem::remove_all(folder_, ec);
    // libFuzzer ends the run with exit(): the windows made so far go while
    // the window system stands, before the statics that hold them.
    static const bool endsAtExit = (std::atexit([] { pf::EndApplication(); }), true);
    (void)endsAtExit;
}

uint8_t Input::TakeByte() {
    if (bytes_.empty()) return 0;
    const auto first = static_cast<uint8_t>(bytes_.front());
    bytes_.erase(0, 1);
    return first;
}

std::string Input::Write(const std::string& name) const {
    pf::SafeWrite(folder_ + name, bytes_);
    return name;
}

void Input::KeepShow() {
    kept_ = File4::ShowFileBytes();
    keeping_ = true;
    Errors().clear();
}

void Input::ShowAsKept(const std::string& after) const {
    if (File4::ShowFileBytes() != kept_) Fail("the show is not as it was after " + after);
}

void Input::Refused(bool refused) {
    judged_ = true;
    CheckErrors(refused);
    CheckTables();
    if (refused && keeping_ && File4::ShowFileBytes() != kept_) Fail("a refused file changed the show");
    // Whatever was taken must also go out again.
    Errors().clear();
    File4::ShowFileBytes();
    for (const Reported& e : Errors())
        if (Unchecked(e.number)) Fail("the show taken in cannot be written back");
}

void Input::CheckErrors(bool refused) const {
    int unchecked = 0;
    for (const Reported& e : Errors())
        if (Unchecked(e.number)) ++unchecked;
    if (unchecked > (refused ? 1 : 0))
        Fail(refused ? "more than one error before the refusal" : "an error in a file that was taken");
}

void Input::CheckTables() const {
    Within(gTN, 0, 5000, "gTN");
    for (int list = 0; list < PhraseListCount; ++list) {
        Within(gHX(list), 0, MaxPhrases, "gHX", list);
        Within(gEX(list), 0, MaxPhrases, "gEX", list);
    }
    for (int category = 0; category <= LastStoredCategory; ++category)
        if (!StoredCodes::InterpretationKnown(category, Interpretations(category)))
            Fail("interpretation " + std::to_string(Interpretations(category)) + " of category " +
                 std::to_string(category));
    for (int flag = 1; flag <= 6; ++flag) {
        Within(FlagCategory(flag), 0, LastColumnCategory, "FlagCategory", flag);
        Within(FlagRelation(flag), 0, 3, "FlagRelation", flag);
    }
    for (int slot = 0; slot <= MaxPhrases; ++slot) {
        Within(TypeDetails(slot, TypeFrameLabel), 0, LastFrameLabel, "TypeDetails frame label", slot);
        Within(TypeDetails(slot, TypeKind), KindLight, KindOther, "TypeDetails kind", slot);
    }
    Within(CurrentLimit, 0, LimitCount, "CurrentLimit");
    for (int limit = 0; limit <= LimitCount; ++limit) {
        Within(LimitCategory(limit), -1, LastColumnCategory, "LimitCategory", limit);
        Within(LimitOperator(limit), 0, 3, "LimitOperator", limit);
    }
    Within(ImportFieldCount, 0, MapFields, "ImportFieldCount");
    Within(ExportFieldCount, 0, MapFields, "ExportFieldCount");
    for (int field = 1; field <= MapFields; ++field) {
        Within(ImportMap(field, MapCategory), -1, LastExportCategory, "ImportMap", field);
        Within(ExportMap(field, MapCategory), 0, LastExportCategory, "ExportMap", field);
    }
    for (int kind = 0; kind <= LastKind; ++kind) {
        for (int slot = 0; slot <= LastSlot; ++slot)
            for (int attr = AttrTop; attr <= AttrRight; ++attr)
                Within(PInfo(kind, slot, attr), -LayoutFile::LargestOffset, LayoutFile::LargestOffset, "PInfo", kind,
                       slot, attr);
        for (int side = MarginTop; side <= MarginRight; ++side)
            Within(Margins(kind, side), 0, LayoutFile::LargestMargin, "Margins", kind);
    }
}

}  // namespace fuzz

// The program's start, once per run: the toolkit headless, large buffers
// as the program keeps them, and the platform answering for the user.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::Start();
    pf::KeepLargeBuffersInHeap();
    pf::InitApplication(*argc, *argv);
    pf::script::StartFuzzMode();
    return 0;
}
