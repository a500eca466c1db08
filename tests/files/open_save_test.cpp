// tests/files/open_save_test.cpp: the roads that open, save and close shows,
// the question before closing, the read-only lock, the dispatch by kind and
// the recent-file list.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/wiring.h"
#include "core/error_trap.h"

#include "files/file_paths.h"
#include "files/open_save.h"
#include "files/recent_files.h"
#include "files/save_show.h"
#include "files/show_file_reader.h"
#include "platform/runtime/rt.h"
#include "platform/scripting/script.h"
#include "platform/windows/msgbox.h"
#include "show_samples.h"
#include "state/file_state.h"
#include "state/reset.h"
#include "state/settings_state.h"
#include "state/show_state.h"
#include "state/show_tables.h"
#include "support/ShowTables.h"

namespace open_save_test {

namespace {

// Tests in this fixture script the user: answers are queued before the call, the boxes and dialogs
// take them while it runs, and Messages() and Dialogs() then list what was shown since the test
// began. The yes/no results and flags checked here are -1 for yes and 0 for no, so a road that was
// cancelled or failed returns 0.
class OpenSave : public ShowTables {
protected:
    void SetUp() override {
        ShowTables::SetUp();
        UseGoldenSetup();
        // Roads() is shared by the whole program and may still hold a lambda from an earlier test,
        // even one that refers to a local variable of that test. Emptying it here means a test
        // runs with just the steps it connects itself.
        File4::Roads() = {};
    }
    // A saved small show at Folder() + name.
    void MakeShowFile(const std::string& name) {
        // The show is built in memory, written, and then wiped from the tables, so whatever a test
        // finds after opening the file must have come from the disk. An ASSERT in here leaves only
        // this helper; the calling test goes on and fails further down.
        BuildSmallShow();
        ASSERT_EQ(File4::FNSaveVer3File(name, Folder(), 0), -1);
        ResetShowTables();
        UseGoldenSetup();
    }
    // at() throws when fewer messages were shown than expected, so a missing box fails the test
    // instead of reading past the end of the list.
    std::string Prompt(std::size_t i) const { return pf::script::Messages().at(i).prompt; }
};

// Cancel has to stop the close before anything is lost: the result is 0 and the dirty flag stays
// -1, so the next close would ask again. No name was set, and the question calls the show
// "Untitled.qw3".
TEST_F(OpenSave, ClosingAChangedUntitledShowAsksAndCancelKeepsIt) {
    DocDirty(DocShow) = -1;
    pf::script::QueueMsgBoxAnswer(pf::vbCancel);
    EXPECT_EQ(File4::FNCloseShowFile(), 0);
    ASSERT_EQ(pf::script::Messages().size(), 1u);
    EXPECT_EQ(Prompt(0), "Save \"Untitled.qw3\"\r\nbefore closing?");
    EXPECT_EQ(pf::script::Messages()[0].style, pf::vbYesNoCancel + pf::vbExclamation);
    EXPECT_EQ(DocDirty(DocShow), -1);
}

// Two questions follow each other here: whether to save, then under which name. Cancel at the
// second one counts as cancelling the close, although the first was answered with Yes.
TEST_F(OpenSave, YesOnAnUntitledShowAsksForANameAndCancelThereKeepsIt) {
    DocDirty(DocShow) = -1;
    DocFolders(DocShow) = Folder();
    pf::script::QueueMsgBoxAnswer(pf::vbYes);
    pf::script::QueueDialogAnswer(pf::DialogAnswer::Cancel());
    EXPECT_EQ(File4::FNCloseShowFile(), 0);
    ASSERT_EQ(pf::script::Dialogs().size(), 1u);
    // With no name to propose, the dialog starts from the show's folder alone.
    EXPECT_EQ(pf::script::Dialogs()[0].settings.fileName, Folder());
    EXPECT_EQ(pf::script::Dialogs()[0].settings.filter, "Qwendolrake 3|*.qw3");
    // The second round shows that the cancelled one left nothing behind: the same close asks both
    // questions again, and this time it saves. The close itself keeps the new name in the slot and
    // only clears the dirty flag.
    pf::script::QueueMsgBoxAnswer(pf::vbYes);
    pf::script::QueueDialogAnswer(pf::DialogAnswer::File(Folder() + "Named.qw3"));
    EXPECT_EQ(File4::FNCloseShowFile(), -1);
    EXPECT_EQ(DocNames(DocShow), "Named.qw3");
    EXPECT_EQ(DocDirty(DocShow), 0);
    EXPECT_NE(FileBytes(Folder() + "Named.qw3").find("QW3 EOF"), std::string::npos);
}

// One open must update several places that have to agree: the document slot behind the caption,
// the target that File > Save writes, the current document and the top of the recent list. If the
// slot and the save target differed, Save would write a file other than the one the caption names.
TEST_F(OpenSave, OpeningAShowFillsTheSlotTheSaveTargetAndTheRecentList) {
    MakeShowFile("Hamlet.qw3");
    File5::OpenMenuItem(Folder() + "Hamlet.qw3");
    EXPECT_TRUE(pf::script::Messages().empty());
    EXPECT_EQ(gTN, 2);
    EXPECT_EQ(DocNames(DocShow), "Hamlet.qw3");
    EXPECT_EQ(DocFolders(DocShow), Folder());
    EXPECT_EQ(DocDirty(DocShow), 0);
    EXPECT_EQ(CurrentDoc, DocShow);
    EXPECT_EQ(SaveFileName, "Hamlet.qw3");
    EXPECT_EQ(FileIdentifier, "03-04-202605:06:07 123 456PC");
    EXPECT_EQ(RecentFiles(0), Folder() + "Hamlet.qw3");
}

TEST_F(OpenSave, FailedOpenLeavesNoRoadToOverwriteTheOriginal) {
    MakeShowFile("Good.qw3");
    File5::OpenMenuItem(Folder() + "Good.qw3");
    std::string damaged = FileBytes(Folder() + "Good.qw3");
    // The search text is 18 characters long and so is its replacement, so one digit changes and
    // everything after it stays where it was. If the text were not found, replace() would throw
    // and the test would fail instead of opening an undamaged file.
    damaged.replace(damaged.find("** Item Info:\r\n 1 "), 18, "** Item Info:\r\n 9 ");
    WriteBytes(Folder() + "Broken.qw3", damaged);
    // One failure shows two boxes, first the reader's note on the structure and then the opener's
    // note that names the file, so two answers are needed.
    pf::script::QueueMsgBoxAnswer(pf::vbOK);
    pf::script::QueueMsgBoxAnswer(pf::vbOK);
    File5::OpenMenuItem(Folder() + "Broken.qw3");
    ASSERT_EQ(pf::script::Messages().size(), 2u);
    EXPECT_EQ(Prompt(0), "File structure error:\r\nParts of this file are either\r\ncorrupted or missing.");
    EXPECT_EQ(Prompt(1),
              "\"Broken.qw3\"\r\ncould not be opened!\r\nIt may be damaged or not\r\na Qwendolrake Version 3 file.");
    EXPECT_EQ(gTN, 2);
    EXPECT_EQ(DocNames(DocShow), "Good.qw3");
    EXPECT_EQ(SaveFileName, "Good.qw3");
    // No dialog answer is queued: Save must still know Good.qw3 as its target. The next check
    // compares every byte of Broken.qw3, so a save that went to the file that failed to open would
    // show up.
    EXPECT_EQ(File4::SaveCommand(), -1);
    EXPECT_EQ(FileBytes(Folder() + "Broken.qw3"), damaged);
    // The show written back is the good one, not a broken or empty one.
    ResetShowTables();
    ASSERT_EQ(File::FNGetVer3File("Good.qw3", Folder()), -1);
    EXPECT_EQ(gTN, 2);
    EXPECT_EQ(ShowInfo(1), "Hamlet");
}

// Two kinds of read-only must be kept apart: the one the user set on the file, and the lock the
// program sets when FileLocking is 2. DocLocked records the second kind. It stays 0 here, so Save
// As has no lock to lift from the old file or to set on the copy.
TEST_F(OpenSave, ReadOnlyShowGivesTheNoteAndIsNotLocked) {
    MakeShowFile("Locked.qw3");
    File4::FNSetReadOnly("Locked.qw3", Folder());
    FileLocking = 2;
    pf::script::QueueMsgBoxAnswer(pf::vbOK);
    File5::OpenMenuItem(Folder() + "Locked.qw3");
    ASSERT_EQ(pf::script::Messages().size(), 1u);
    EXPECT_EQ(Prompt(0), "Note!\r\n\"Locked.qw3\"\r\nis Read-only. You will not\r\nbe able to save changes to it.");
    EXPECT_EQ(DocLocked(DocShow), 0);
    // Saving under a new name leaves the user's protection alone.
    pf::script::QueueDialogAnswer(pf::DialogAnswer::File(Folder() + "Copy.qw3"));
    EXPECT_EQ(File4::SaveAsCommand(), -1);
    EXPECT_EQ(File4::FNIsReadOnly("Locked.qw3", Folder()), -1);
    EXPECT_EQ(File4::FNIsReadOnly("Copy.qw3", Folder()), 0);
}

// The lock is the file's read-only attribute, with DocLocked at -1 to record that the program set
// it. It goes on A.qw3 at the open, passes to B.qw3 with Save As, and comes off at the close, so
// no file is left read-only once the show has let go of it.
TEST_F(OpenSave, TheLockMovesWithSaveAsAndLiftsOnClose) {
    MakeShowFile("A.qw3");
    FileLocking = 2;
    File5::OpenMenuItem(Folder() + "A.qw3");
    EXPECT_EQ(DocLocked(DocShow), -1);
    EXPECT_EQ(File4::FNIsReadOnly("A.qw3", Folder()), -1);
    // Save has to write a file that its own lock has made read-only, and the lock must be back on
    // afterwards.
    EXPECT_EQ(File4::SaveCommand(), -1);
    EXPECT_EQ(File4::FNIsReadOnly("A.qw3", Folder()), -1);
    pf::script::QueueDialogAnswer(pf::DialogAnswer::File(Folder() + "B.qw3"));
    EXPECT_EQ(File4::SaveAsCommand(), -1);
    EXPECT_EQ(File4::FNIsReadOnly("A.qw3", Folder()), 0);
    EXPECT_EQ(File4::FNIsReadOnly("B.qw3", Folder()), -1);
    EXPECT_EQ(DocNames(DocShow), "B.qw3");
    EXPECT_EQ(File4::FNCloseShowFile(), -1);
    EXPECT_EQ(File4::FNIsReadOnly("B.qw3", Folder()), 0);
    EXPECT_EQ(DocLocked(DocShow), 0);
}

// Save always concerns the show, even while a layout is the current document. The layout's slot
// keeps its name, and CurrentDoc moves to the show.
TEST_F(OpenSave, SaveWritesTheShowWhateverKindWasOpenedLast) {
    CurrentDoc = DocLayouts;
    DocNames(DocLayouts) = "Tour.qwl";
    SaveFileName = "S.qw3";
    SaveFileFolder = Folder();
    EXPECT_EQ(File4::SaveCommand(), -1);
    // The expected first line is exactly 18 characters long, so substr compares all of it and
    // ignores what follows.
    EXPECT_EQ(FileBytes(Folder() + "S.qw3").substr(0, 18), "QWFORMAT V3 2/8/99");
    EXPECT_EQ(DocNames(DocShow), "S.qw3");
    EXPECT_EQ(DocNames(DocLayouts), "Tour.qwl");
    EXPECT_EQ(CurrentDoc, DocShow);
}

// The caption names the older file: a save cancelled in the dialog that
// proposes the version-3 name writes nothing, and the next save asks again.
TEST_F(OpenSave, OlderShowNameProposesTheVersion3NameAndAsksAgainAfterCancel) {
    // Caption and save target both hold the older name, and its mixed-case ending must still be
    // recognised as an older kind. The proposal is built from the base name: "Old.Qw2" gives "Old"
    // plus " (Ver3) " plus ".qw3", including the space before the dot.
    DocNames(DocShow) = SaveFileName = "Old.Qw2";
    DocFolders(DocShow) = SaveFileFolder = Folder();
    pf::script::QueueDialogAnswer(pf::DialogAnswer::Cancel());
    EXPECT_EQ(File4::SaveCommand(), 0);
    EXPECT_EQ(pf::script::Dialogs().at(0).settings.fileName, Folder() + "Old (Ver3) .qw3");
    EXPECT_EQ(SaveInProgress, 0);
    // The target must go back to the older name after the cancel. If the proposed name stayed
    // there, the next Save would write it without asking.
    EXPECT_EQ(SaveFileName, "Old.Qw2");
    EXPECT_FALSE(std::filesystem::exists(Folder() + "Old (Ver3) .qw3"));
    pf::script::QueueDialogAnswer(pf::DialogAnswer::File(Folder() + "Old (Ver3) .qw3"));
    EXPECT_EQ(File4::SaveCommand(), -1);
    ASSERT_EQ(pf::script::Dialogs().size(), 2u);
    EXPECT_EQ(pf::script::Dialogs()[1].settings.fileName, Folder() + "Old (Ver3) .qw3");
    EXPECT_EQ(DocNames(DocShow), "Old (Ver3) .qw3");
}

// The name becomes part of the test's name, so it may hold only letters, digits and underscores.
// The save step is a plain function pointer, so its lambda can capture nothing; it is given the
// folder because the cases are listed outside the fixture, where Folder() can't be called.
struct FailedSaveCase {
    const char* name;
    void (*save)(const std::string& folder);
};

class FailedSave : public OpenSave, public ::testing::WithParamInterface<FailedSaveCase> {};

// A.qw3 open, the caption naming it: a save that set another target and did
// not write it leaves A.qw3 the file File > Save writes, without asking.
TEST_P(FailedSave, LeavesFileSaveWritingTheFileTheCaptionNames) {
    // B.qw3 is made first because each MakeShowFile wipes the tables; A.qw3 comes last and is then
    // opened. The bytes of B.qw3 are kept to prove later that a refused save did not touch it.
    MakeShowFile("B.qw3");
    ASSERT_EQ(File4::FNSetReadOnly("B.qw3", Folder()), -1);
    const std::string lockedBytes = FileBytes(Folder() + "B.qw3");
    MakeShowFile("A.qw3");
    File5::OpenMenuItem(Folder() + "A.qw3");
    ASSERT_EQ(DocNames(DocShow), "A.qw3");
    GetParam().save(Folder());
    EXPECT_EQ(DocNames(DocShow), "A.qw3");
    EXPECT_EQ(SaveFileName, "A.qw3");
    EXPECT_EQ(SaveFileFolder, Folder());
    // The failed save may have shown dialogs and messages of its own, so the counts are taken
    // after it. Equal counts after the next Save then mean that this Save asked and reported
    // nothing.
    const std::size_t dialogs = pf::script::Dialogs().size(), told = pf::script::Messages().size();
    // The changed text makes the new A.qw3 differ from the old one; without it, a Save that wrote
    // nothing could pass unnoticed.
    ShowInfo(1) = "Saved again";
    EXPECT_EQ(File4::SaveCommand(), -1);
    EXPECT_EQ(pf::script::Dialogs().size(), dialogs);
    EXPECT_EQ(pf::script::Messages().size(), told);
    EXPECT_NE(FileBytes(Folder() + "A.qw3").find("Saved again"), std::string::npos);
    EXPECT_EQ(FileBytes(Folder() + "B.qw3"), lockedBytes);
    // A save into a folder that doesn't exist must fail without creating that folder.
    EXPECT_FALSE(std::filesystem::exists(Folder() + "Gone"));
}

INSTANTIATE_TEST_SUITE_P(
    Roads, FailedSave,
    ::testing::Values(FailedSaveCase{"SaveAsIntoAFolderThatIsGone",
                                     [](const std::string& folder) {
                                         pf::script::QueueDialogAnswer(pf::DialogAnswer::File(folder + "Gone/C.qw3"));
                                         pf::script::QueueMsgBoxAnswer(pf::vbOK);  // could not save
                                         EXPECT_EQ(File4::SaveAsCommand(), 0);
                                     }},
                      FailedSaveCase{"SaveAsOverAReadOnlyFile",
                                     [](const std::string& folder) {
                                         pf::script::QueueDialogAnswer(pf::DialogAnswer::File(folder + "B.qw3"));
                                         pf::script::QueueMsgBoxAnswer(pf::vbOK);  // read-only
                                         EXPECT_EQ(File4::SaveAsCommand(), 0);
                                     }},
                      FailedSaveCase{"SaveAsCancelled",
                                     [](const std::string&) {
                                         // Another target is set before the dialog opens, so the
                                         // cancel has something to undo: the test expects
                                         // SaveFileName to be A.qw3 again.
                                         SaveFileName = "Proposed.qw3";
                                         pf::script::QueueDialogAnswer(pf::DialogAnswer::Cancel());
                                         EXPECT_EQ(File4::SaveAsCommand(), 0);
                                     }},
                      FailedSaveCase{"SaveAsOlderNameThenCancel",
                                     [](const std::string& folder) {
                                         // A name with the older ending leads to a second dialog,
                                         // so two answers are queued: the name, then the cancel.
                                         pf::script::QueueDialogAnswer(pf::DialogAnswer::File(folder + "C.qw2"));
                                         pf::script::QueueDialogAnswer(pf::DialogAnswer::Cancel());
                                         EXPECT_EQ(File4::SaveAsCommand(), 0);
                                     }},
                      FailedSaveCase{"ExportNotWritten",
                                     [](const std::string& folder) {
                                         // FNSaveFile goes by CurrentDoc, so this takes the export
                                         // road rather than the show's. Its target, Out.cma in a
                                         // missing folder, must not stay behind as the target of
                                         // File > Save.
                                         CurrentDoc = DocCommaText;
                                         SaveFileName = "Out.cma";
                                         SaveFileFolder = folder + "Gone/";
                                         EXPECT_EQ(File4::FNSaveFile(), 0);
                                         CurrentDoc = DocShow;
                                     }}),
    [](const auto& info) { return std::string(info.param.name); });

// A show with no file yet: a Save As that fails leaves File > Save asking for a name.
TEST_F(OpenSave, AFailedSaveAsOfANewShowLeavesFileSaveAsking) {
    BuildSmallShow();
    DocFolders(DocShow) = Folder();
    pf::script::QueueDialogAnswer(pf::DialogAnswer::File(Folder() + "Gone/C.qw3"));
    pf::script::QueueMsgBoxAnswer(pf::vbOK);  // could not save
    EXPECT_EQ(File4::SaveAsCommand(), 0);
    // The failed name C.qw3 must not remain as the target; an empty one is what makes the next
    // Save open the dialog. The final count of two is one dialog from Save As and one from that
    // Save.
    EXPECT_EQ(SaveFileName, "");
    pf::script::QueueDialogAnswer(pf::DialogAnswer::Cancel());
    EXPECT_EQ(File4::SaveCommand(), 0);
    EXPECT_EQ(pf::script::Dialogs().size(), 2u);
}

struct DispatchCase {
    const char* name;
    const char* firstLine;
    int16_t currentDoc;
    const char* message;
};
class OpenByKind : public OpenSave, public ::testing::WithParamInterface<DispatchCase> {};

TEST_P(OpenByKind, RefusesWhatItCannotOpen) {
    // The ending .x belongs to no kind, so the choice must rest on the first line of the file and
    // on the current document.
    WriteBytes(Folder() + "f.x", std::string(GetParam().firstLine) + "\r\nmore\r\n");
    CurrentDoc = GetParam().currentDoc;
    // Two answers allow a case to show up to two boxes; only the text of the last one is compared.
    pf::script::QueueMsgBoxAnswer(pf::vbOK);
    pf::script::QueueMsgBoxAnswer(pf::vbOK);
    OpenFileName = "f.x";
    OpenFileFolder = Folder();
    EXPECT_EQ(File4::FNOpenFile(), 0);
    ASSERT_FALSE(pf::script::Messages().empty());
    EXPECT_EQ(pf::script::Messages().back().prompt, GetParam().message);
}

// The two "Hello" cases hold the same bytes and differ only in the current document: with 1 the
// file is refused as a bad version 3 show, with 0 as a format that can't be opened. The library
// file gets the general refusal even with 1, because its first line is recognised before the
// current document counts.
INSTANTIATE_TEST_SUITE_P(
    Kinds, OpenByKind,
    ::testing::Values(
        DispatchCase{"AutomatedAction", "QW3 Automated Action Data File 11/24/98", 1,
                     "Sorry!\r\nTo use this file,\r\nselect it from the\r\nFile/Automated menu."},
        DispatchCase{"Library", "Qwendolrake 3 for Windows Library File", 1,
                     "Sorry!\r\n\"f.x\"\r\nis damaged or isn't in a format\r\nthat Qwendolrake can open."},
        DispatchCase{"UnknownWhileAShowIsCurrent", "Hello", 1,
                     "\"f.x\"\r\ncould not be opened!\r\nIt may be damaged or not\r\na Qwendolrake Version 3 file."},
        DispatchCase{"UnknownWithNoDocument", "Hello", 0,
                     "Sorry!\r\n\"f.x\"\r\nis damaged or isn't in a format\r\nthat Qwendolrake can open."}),
    [](const auto& row) { return std::string(row.param.name); });

// A show file remembers the layout it was last printed with, and opening the show may offer that
// layout. The offer needs a bare file name that exists in the Layouts folder; a name with a path
// in it is passed over without a message.
TEST_F(OpenSave, LastLayoutIsOfferedOnlyAsABareNameInTheLayoutsFolder) {
    std::filesystem::create_directory(Folder() + "Layouts");
    WriteBytes(Folder() + "Layouts/Tour.qwl", "x");
    // This file does exist at Layouts/../Evil.qwl, so when no offer is made it is because of the
    // path in the name and not because the file is missing.
    WriteBytes(Folder() + "Evil.qwl", "x");
    MakeShowFile("Show.qw3");
    std::string bytes = FileBytes(Folder() + "Show.qw3");
    WriteBytes(Folder() + "Escape.qw3", bytes.replace(bytes.find("Tour.qwl"), 8, "../Evil.qwl"));
    File5::OpenMenuItem(Folder() + "Escape.qw3");
    EXPECT_TRUE(pf::script::Messages().empty());
    bool read = false;
    File4::Roads().readLayouts = [&](const std::string& name, const std::string& folder) -> int16_t {
        read = name == "Tour.qwl" && folder == Folder() + File4::LayoutsFolder;
        return 0;
    };
    pf::script::QueueMsgBoxAnswer(pf::vbYes);
    File5::OpenMenuItem(Folder() + "Show.qw3");
    ASSERT_EQ(pf::script::Messages().size(), 1u);
    EXPECT_EQ(
        Prompt(0),
        "The last time you printed this\r\nshow, you used the layout:\r\n\"Tour.qwl\"\r\nDo you want to open it now?");
    EXPECT_TRUE(read);
}

// The show is dirty, so New asks first, and No lets it go on without saving. The name, the save
// target and the identifier must all be emptied with the tables, or a later Save of the new show
// could write over Hamlet.qw3.
TEST_F(OpenSave, NewAsksFirstThenEmptiesTheShow) {
    BuildSmallShow();
    DocNames(DocShow) = "Hamlet.qw3";
    DocDirty(DocShow) = -1;
    pf::script::QueueMsgBoxAnswer(pf::vbNo);
    File4::NewCommand();
    EXPECT_EQ(gTN, 0);
    EXPECT_EQ(DocNames(DocShow), "");
    EXPECT_EQ(SaveFileName, "");
    EXPECT_EQ(FileIdentifier, "");
}

// The main window's steps of the open road run inside the statements that
// call them: a step that fails is reported there, as the call it stands for.
std::vector<std::string> Reported;

void Record(std::string_view procedure, std::string_view module, int16_t line, int32_t number) {
    Reported.push_back(std::string(procedure) + "/" + std::string(module) + "/" + std::to_string(line) + "/" +
                       std::to_string(number));
}

void Fail() { pf::Raise(pf::ErrOverflow); }

struct FailingStepCase {
    const char* name;
    std::function<void(File4::DocumentRoads&)> connect;  // the step that fails
    const char* file;                                    // opened; none: File > New empties the show
    const char* reported;
};

class FailingStep : public OpenSave, public ::testing::WithParamInterface<FailingStepCase> {
protected:
    // The test has put Record in as the error sink; the program's own reporting must be connected
    // again, or errors in later tests would still land in Reported.
    void TearDown() override {
        Init::ConnectErrorReporting();
        OpenSave::TearDown();
    }
};

TEST_P(FailingStep, IsReportedAtTheStatementThatTakesIt) {
    const FailingStepCase& c = GetParam();
    // The null check comes first because a std::string can't be made from a null pointer, and the
    // File > New case has no file.
    if (c.file && std::string(c.file) == "old.qw2") {
        WriteBytes(Folder() + c.file, "QWFORMAT V2 1/01/92\r\n");
        File4::Roads().readVer2Show = [](const std::string&, const std::string&) -> int16_t { return -1; };
        // The note that the templates have their own column now.
        pf::script::QueueMsgBoxAnswer(pf::vbOK);
    } else {
        MakeShowFile("Hamlet.qw3");
    }
    // The failing step is connected after the show file has been made, and the list is cleared
    // just before the road runs, so only errors from the open or the New are recorded.
    c.connect(File4::Roads());
    Reported.clear();
    SetErrorSink(Record);
    if (c.file) {
        File5::OpenMenuItem(Folder() + c.file);
    } else {
        File4::NewCommand();
    }
    // Comparing the whole list demands exactly one report: the error must not be lost, nor
    // reported a second time by an outer procedure.
    EXPECT_EQ(Reported, std::vector<std::string>{c.reported});
}

// The place of the report depends on who calls the step. The same findKeptChoices failure is
// reported by FNOpenFile when a show is read and by NewCommand when one is emptied, while listing,
// scrolling and menus belong to OpenMenuItem.
INSTANTIATE_TEST_SUITE_P(
    MainWindow, FailingStep,
    ::testing::Values(
        FailingStepCase{"CaptionOfTheShowRead",
                        [](File4::DocumentRoads& r) { r.captionShow = [](const std::string&) { Fail(); }; },
                        "Hamlet.qw3", "FNOpenFile/File4/3/6"},
        FailingStepCase{"CaptionOfAVersionTwoShowRenamed",
                        [](File4::DocumentRoads& r) {
                            // The first caption is the read's, the second the new name's.
                            r.captionShow = [calls = std::make_shared<int>(0)](const std::string&) {
                                // The counter is held by a shared pointer so that copies of the
                                // callback count together. Call one raises it to 1 and passes;
                                // call two raises it to 2 and fails, which moves the report from
                                // FNOpenFile to OpenMenuItem.
                                if (++*calls == 2) Fail();
                            };
                        },
                        "old.qw2", "OpenMenuItem/File5/2/6"},
        FailingStepCase{"KeptChoicesOfTheShowRead", [](File4::DocumentRoads& r) { r.findKeptChoices = Fail; },
                        "Hamlet.qw3", "FNOpenFile/File4/3/6"},
        FailingStepCase{"ListingTheShowRead", [](File4::DocumentRoads& r) { r.listOpenedShow = Fail; }, "Hamlet.qw3",
                        "OpenMenuItem/File5/3/6"},
        FailingStepCase{"ScrollingToTheTop", [](File4::DocumentRoads& r) { r.scrollToTop = Fail; }, "Hamlet.qw3",
                        "OpenMenuItem/File5/3/6"},
        FailingStepCase{"AdjustingTheMenus", [](File4::DocumentRoads& r) { r.adjustMenus = Fail; }, "Hamlet.qw3",
                        "OpenMenuItem/File5/4/6"},
        FailingStepCase{"KeptChoicesOfANewShow", [](File4::DocumentRoads& r) { r.findKeptChoices = Fail; }, nullptr,
                        "NewCommand/File4/3/6"}),
    [](const auto& row) { return std::string(row.param.name); });

class RecentList : public OpenSave {
protected:
    // The file must really exist, because entries whose files are missing are dropped from the
    // list; its content doesn't matter.
    std::string Make(const std::string& name) {
        WriteBytes(Folder() + name, "x");
        return Folder() + name;
    }
};

TEST_F(RecentList, SixOpensKeepTheFiveNewestFirst) {
    // The list holds five entries with the newest at index 0, so the sixth open pushes out A, the
    // oldest.
    for (const char* name : {"A", "B", "C", "D", "E", "F"}) File5::RecentItems(Make(name));
    const char* want[] = {"F", "E", "D", "C", "B"};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(RecentFiles(i), Folder() + want[i]);
}

TEST_F(RecentList, ReusedEntryMovesUpAndMissingFilesDrop) {
    for (const char* name : {"A", "B", "C", "D", "E"}) File5::RecentItems(Make(name));
    // The list stands at E, D, C, B, A. Opening C again moves it to the front without a second
    // copy, and the others keep their order.
    File5::RecentItems(Folder() + "C");
    const char* want[] = {"C", "E", "D", "B", "A"};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(RecentFiles(i), Folder() + want[i]);
    // D is gone from the disk when G is added, so the list drops it. That frees a place, and A
    // stays as the fifth entry instead of being pushed out.
    std::remove((Folder() + "D").c_str());
    File5::RecentItems(Make("G"));
    const char* after[] = {"G", "C", "E", "B", "A"};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(RecentFiles(i), Folder() + after[i]);
}

}  // namespace

}  // namespace open_save_test
