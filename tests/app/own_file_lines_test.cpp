// tests/app/own_file_lines_test.cpp: a text holding a line break, in any
// place a user can put a text into the program's own files, is written as a
// one-line box shows it and the file reads back whole: the show (version 3
// and the version-2 export), the preferences, the settings, the layouts and
// the automated actions.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <tuple>

#include "app/factory_defaults.h"
#include "app/settings_file.h"
#include "core/text_edits.h"
#include "files/save_show.h"
#include "files/save_version2.h"
#include "files/show_file_format.h"
#include "files/show_file_reader.h"
#include "files/version2_reader.h"
#include "interchange/automation/action_files.h"
#include "layouts/builtin/builtin_layouts.h"
#include "layouts/layout_file.h"
#include "platform/runtime/files.h"
#include "platform/scripting/script.h"
#include "prefs/prefs_file.h"
#include "state/dimmer_tables.h"
#include "state/file_state.h"
#include "state/interchange_state.h"
#include "state/layout_tables.h"
#include "state/phrase_tables.h"
#include "state/prefs_state.h"
#include "state/show_state.h"
#include "state/show_tables.h"
#include "state/worksheet_state.h"
#include "support/ShowTables.h"
#include "support/show_builder.h"
#include "worksheet/DisplayWnd.h"

namespace own_file_lines_test {

namespace {

using Slot = std::string& (*)();

// A file kind: its writer and reader (-1 when whole), and a value written
// after its texts, which a line ended early would shift out of place.
struct FileKind {
    int16_t (*write)();
    int16_t (*read)();
    void (*markLater)();
    bool (*laterKept)();
};

std::string Folder() { return pf::ProgramFolder(); }

const FileKind Show{
    [] { return File4::FNSaveVer3File("Lines.qw3", Folder(), -1); },
    [] { return File::FNGetVer3File("Lines.qw3", Folder()); },
    [] { DmxUniverseLabels(LastSystem, ShowFile::LastUniverse) = "Witness"; },
    [] { return DmxUniverseLabels(LastSystem, ShowFile::LastUniverse) == "Witness"; },
};
const FileKind Version2{
    [] { return File::FNSaveVer2File("Lines.qw2", Folder()); },
    [] { return File::FNGetVer2File("Lines.qw2", Folder()); },
    [] { SortFlagsV2 = 3; },
    [] { return SortFlagsV2 == 3; },
};
const FileKind Prefs{
    [] { return Preferences::FNSavePrefs(Preferences::PrefsFileName, Folder()); },
    [] { return Preferences::FNGetPrefs(Preferences::PrefsFileName, Folder()); },
    [] { PrefsSpareWords(5) = 77; },
    [] { return PrefsSpareWords(5) == 77; },
};
const FileKind Settings{
    [] { return Init::FNSaveOptions("QW3 Settings", Folder()); },
    [] { return Init::FNGetOptions("QW3 Settings", Folder()); },
    [] { RecentFiles(RecentFileCount - 1) = "/shows/Witness.qw3"; },
    [] { return RecentFiles(RecentFileCount - 1) == "/shows/Witness.qw3"; },
};
const FileKind Layouts{
    [] { return Layout::FNLayoutSave("Lines.qwl", Folder()); },
    [] { return Layout::FNLayoutGet("Lines.qwl", Folder()); },
    [] { Margins(23, MarginRight) = 321; },
    [] { return Margins(23, MarginRight) == 321; },
};

// An automated action is written from and read into its settings; an import
// keeps its ignore text, an export its limit.
Export::AutoActionSettings gAction;
Export::AutoActionSettings gActionRead;
template <int16_t Mode>
int16_t WriteAction() {
    gAction.mode = Mode;
    pf::SafeWrite(Folder() + "Lines.qwa", Export::AutoActionText(gAction));
    return -1;
}
int16_t ReadAction() {
    gActionRead = {};
    return Export::FNReadAuto("Lines.qwa", Folder(), gActionRead);
}
void MarkAction() { gAction.dataPath = "/shows/Witness.txt"; }
bool ActionMarked() { return gActionRead.dataPath == "/shows/Witness.txt"; }
const FileKind ImportAction{WriteAction<Export::AutoModeImport>, ReadAction, MarkAction, ActionMarked};
const FileKind ExportAction{WriteAction<Export::AutoModeTabExport>, ReadAction, MarkAction, ActionMarked};
// The data file's path is the action's last line: its limit text, written
// before it, tells the file was read whole.
const FileKind ActionPath{
    WriteAction<Export::AutoModeTabExport>,
    ReadAction,
    [] { gAction.limitText = "Witness"; },
    [] { return gActionRead.limitText == "Witness"; },
};

// How a file keeps a text: as it stands, padded with blanks to its width,
// trimmed of blanks (a CR or LF at either end among them) before the line
// writer takes it, or, for a file's path, which no box shows and a line kept
// cut would make name another file, whole or not at all.
enum class Kept { AsIs, Padded, Trimmed, WholeOrNot };

struct Site {
    const char* name;
    const FileKind* kind;
    Slot written;  // where the user's text stands before the write
    Slot read;     // where it stands after the read
    Kept kept;
};

#define SLOT(expr) [](void) -> std::string& { return expr; }

const Site Sites[] = {
    {"ShowTitle", &Show, SLOT(ShowInfo(1)), SLOT(ShowInfo(1)), Kept::AsIs},
    {"PageHeaderField", &Show, SLOT(ShowInfo(ShowFile::LastTitleLine)), SLOT(ShowInfo(ShowFile::LastTitleLine)),
     Kept::AsIs},
    {"ShowNote", &Show, SLOT(ShowNote), SLOT(ShowNote), Kept::Padded},
    {"CategoryName", &Show, SLOT(CategoryNames(ChannelCategory, LongName)),
     SLOT(CategoryNames(ChannelCategory, LongName)), Kept::Trimmed},
    {"FootnotePhrase", &Show, SLOT(gFootnoteStr), SLOT(gFootnoteStr), Kept::AsIs},
    {"NoColorWord", &Show, SLOT(gNCStr), SLOT(gNCStr), Kept::AsIs},
    {"MarkLetters", &Show, SLOT(MarkSymbols), SLOT(MarkSymbols), Kept::Padded},
    {"SystemNote", &Show, SLOT(SystemNotes(SystemA)), SLOT(SystemNotes(SystemA)), Kept::AsIs},
    {"RangeLabel", &Show, SLOT(DimmerRangeLabels(SystemA, 1)), SLOT(DimmerRangeLabels(SystemA, 1)), Kept::AsIs},
    {"Footnote", &Show, SLOT(NoteTexts(FootnoteRow, 1)), SLOT(NoteTexts(FootnoteRow, 1)), Kept::AsIs},
    {"MarkNote", &Show, SLOT(NoteTexts(MarkNoteRow, 1)), SLOT(NoteTexts(MarkNoteRow, 1)), Kept::AsIs},
    {"FKeyText", &Show, SLOT(FKeyTexts(ShowFile::FirstFunctionKey)), SLOT(FKeyTexts(ShowFile::FirstFunctionKey)),
     Kept::AsIs},
    {"UniverseLabel", &Show, SLOT(DmxUniverseLabels(SystemA, 0)), SLOT(DmxUniverseLabels(SystemA, 0)), Kept::AsIs},
    {"V2ShowTitle", &Version2, SLOT(ShowInfo(1)), SLOT(ShowInfo(1)), Kept::AsIs},
    {"V2PageHeaderField", &Version2, SLOT(ShowInfo(7)), SLOT(ShowInfo(7)), Kept::AsIs},
    {"V2SystemNote", &Version2, SLOT(SystemNotes(SystemA)), SLOT(SystemNotes(SystemA)), Kept::AsIs},
    {"V2FootnotePhrase", &Version2, SLOT(gFootnoteStr), SLOT(gFootnoteStr), Kept::AsIs},
    {"V2Footnote", &Version2, SLOT(NoteTexts(FootnoteRow, 1)), SLOT(NoteTexts(FootnoteRow, 1)), Kept::AsIs},
    {"V2RangeLabel", &Version2, SLOT(DimmerRangeLabels(SystemA, 2)), SLOT(DimmerRangeLabels(SystemA, 2)), Kept::AsIs},
    {"PrefsCategoryName", &Prefs, SLOT(CategoryNames(ChannelCategory, ShortName)),
     SLOT(CategoryNames(ChannelCategory, ShortName)), Kept::Trimmed},
    {"PrefsFlipPair", &Prefs, SLOT(FlipPairs(0)), SLOT(FlipPairs(0)), Kept::AsIs},
    {"PrefsFKeyText", &Prefs, SLOT(FKeyTexts(2)), SLOT(FKeyTexts(2)), Kept::AsIs},
    {"PrefsMarkNote", &Prefs, SLOT(NoteTexts(MarkNoteRow, 1)), SLOT(NoteTexts(MarkNoteRow, 1)), Kept::AsIs},
    {"PrefsFootnotePhrase", &Prefs, SLOT(gFootnoteStr), SLOT(gFootnoteStr), Kept::AsIs},
    {"PrefsMarkLetters", &Prefs, SLOT(MarkSymbols), SLOT(MarkSymbols), Kept::Padded},
    {"LimitLabel", &Settings, SLOT(LimitLabel(1)), SLOT(LimitLabel(1)), Kept::AsIs},
    {"LimitText", &Settings, SLOT(LimitText(1)), SLOT(LimitText(1)), Kept::AsIs},
    {"FlagText", &Settings, SLOT(FlagText(1)), SLOT(FlagText(1)), Kept::AsIs},
    {"ImportIgnoreText", &Settings, SLOT(ImportIgnoreText), SLOT(ImportIgnoreText), Kept::AsIs},
    {"ExportFillText", &Settings, SLOT(ExportFillText), SLOT(ExportFillText), Kept::AsIs},
    {"RecentFile", &Settings, SLOT(RecentFiles(0)), SLOT(RecentFiles(0)), Kept::WholeOrNot},
    {"ShowFolder", &Settings, SLOT(DocFolders(DocShow)), SLOT(DocFolders(DocShow)), Kept::WholeOrNot},
    {"LayoutUsed", &Show, SLOT(LastLayoutUsed), SLOT(LastLayoutUsed), Kept::WholeOrNot},
    {"PaperworkTitle", &Layouts, SLOT(PaperworkTitles(2)), SLOT(PaperworkTitles(2)), Kept::AsIs},
    {"ActionIgnoreText", &ImportAction, SLOT(gAction.ignoreText), SLOT(gActionRead.ignoreText), Kept::AsIs},
    {"ActionLimitLabel", &ExportAction, SLOT(gAction.limitLabel), SLOT(gActionRead.limitLabel), Kept::AsIs},
    {"ActionLimitText", &ExportAction, SLOT(gAction.limitText), SLOT(gActionRead.limitText), Kept::AsIs},
    {"ActionDataPath", &ActionPath, SLOT(gAction.dataPath), SLOT(gActionRead.dataPath), Kept::WholeOrNot},
};

#undef SLOT

struct Break {
    const char* name;
    const char* text;
    const char* shown;  // what a one-line box keeps of it: its first line that holds text
};

constexpr Break Breaks[] = {
    {"CrFirst", "\rHamlet", "Hamlet"}, {"LfFirst", "\nHamlet", "Hamlet"}, {"CrLfFirst", "\r\nHamlet", "Hamlet"},
    {"CrInside", "Ham\rlet", "Ham"},   {"LfInside", "Ham\nlet", "Ham"},   {"CrLfInside", "Ham\r\nlet", "Ham"},
    {"CrLast", "Hamlet\r", "Hamlet"},  {"LfLast", "Hamlet\n", "Hamlet"},  {"CrLfLast", "Hamlet\r\n", "Hamlet"},
};

std::string WithoutTrailingBlanks(std::string text) {
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

// What the file gives back of a text: the box's line, as the file keeps it.
std::string Expected(const Site& site, const Break& brk) {
    if (site.kept == Kept::Trimmed) return std::string(pf::FirstLineOf(QW2::TrimAllView(brk.text)));
    return brk.shown;
}
std::string Found(const Site& site) {
    if (site.kept == Kept::Trimmed) return QW2::TrimAll(site.read());
    if (site.kept == Kept::Padded) return WithoutTrailingBlanks(site.read());
    return site.read();
}

void PrintTo(const Site& site, std::ostream* out) { *out << site.name; }
void PrintTo(const Break& brk, std::ostream* out) { *out << brk.name; }

class OwnFiles : public ShowTables {
protected:
    void SetUp() override {
        ShowTables::SetUp();
        ASSERT_TRUE(Init2::Initialize());
        Builtin::StoreFactoryLayouts();
        // A show read with other words than the preferences' tells of it.
        PrefWords(7) |= QuietVocabularyBit;
        gHD(SystemA) = 1;
        // A version-2 file's labels are read only after a first one.
        DimmerRangeLabels(SystemA, 1) = "Main";
        gAction = {};
    }
    void TearDown() override {
        ReleaseWindow<DisplayWnd>();
        ShowTables::TearDown();
    }
};

class TextWithABreak : public OwnFiles, public ::testing::WithParamInterface<std::tuple<Site, Break>> {};
using LayoutBody = OwnFiles;

}  // namespace

TEST_P(TextWithABreak, IsWrittenAsTheBoxShowsItAndTheFileReadsBackWhole) {
    const auto& [site, brk] = GetParam();
    // The text as the box shows it, typed: what the file must give back.
    const std::string shown = Expected(site, brk);
    const auto roundTrip = [&site](const std::string& text) {
        // The settings' read loads the main window, whose menus then label an
        // empty limit: each read starts without it.
        ReleaseWindow<DisplayWnd>();
        site.written() = text;
        site.kind->markLater();
        EXPECT_EQ(site.kind->write(), -1);
        site.read() = "Before";
        EXPECT_EQ(site.kind->read(), -1) << "the file was refused";
        EXPECT_TRUE(site.kind->laterKept()) << "a value written after the text was lost";
        return Found(site);
    };
    const std::string typed = roundTrip(shown);
    // Some texts read empty take a default (a limit's label) or keep the one
    // before (a function key's): an empty line reads as typed.
    if (!shown.empty()) {
        EXPECT_EQ(typed, shown);
    }
    EXPECT_EQ(roundTrip(brk.text), site.kept == Kept::WholeOrNot ? std::string() : typed);
    EXPECT_TRUE(pf::script::Messages().empty()) << pf::script::Messages().front().prompt;
}

INSTANTIATE_TEST_SUITE_P(Files, TextWithABreak,
                         ::testing::Combine(::testing::ValuesIn(Sites), ::testing::ValuesIn(Breaks)),
                         [](const auto& row) {
                             return std::string(std::get<0>(row.param).name) + "_" + std::get<1>(row.param).name;
                         });

// The layout's body text keeps its own lines: it is written counted.
TEST_F(LayoutBody, TextKeepsItsOwnLines) {
    BodyText(5) = "Act 1\r\nScene 2\nScene 3\r";
    ASSERT_EQ(Layouts.write(), -1);
    BodyText(5).clear();
    ASSERT_EQ(Layouts.read(), -1);
    EXPECT_EQ(BodyText(5), "Act 1\r\nScene 2\nScene 3\r");
}

}  // namespace own_file_lines_test
