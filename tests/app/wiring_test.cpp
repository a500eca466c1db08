// tests/app/wiring_test.cpp: an error that leaves an event handler reaches the
// error window under the handler's and its window's names, and the program
// goes on; the program's wiring leaves no road of the lower layers
// unconnected.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/wiring.h"
#include "core/frmError.h"
#include "counting/count_road.h"
#include "dimmers/DimDetailsWnd.h"
#include "dimmers/PatchSysWnd.h"
#include "files/library_files.h"
#include "files/open_save.h"
#include "files/recent_files.h"
#include "interchange/import/import_road.h"
#include "interchange/merge/MatchingMethodWnd.h"
#include "phrases/MaintenanceWnd.h"
#include "phrases/hand_back.h"
#include "platform/runtime/rt.h"
#include "platform/scripting/script.h"
#include "platform/scripting/user_actions.h"
#include "platform/windows/controls.h"
#include "platform/windows/form.h"
#include "platform/windows/handlers.h"
#include "print/report_output.h"
#include "state/code_numbers.h"
#include "state/error_state.h"
#include "support/ShowTables.h"
#include "worksheet/DisplayWnd.h"

namespace wiring_test {

namespace {

// A window whose only button fails when clicked. The names given to the form and the button
// matter: the test expects "BoomWnd" as the module and "BoomBtn" joined with "_Click" as the
// procedure.
class BoomWnd : public pf::Form {
public:
    BoomWnd() : Form("BoomWnd", 3000, 1500) {
        BoomBtn.Move(120, 120, 1200, 375);
        // The error is not caught in the handler, so it leaves the click and has to be picked up
        // by the handler error sink.
        BoomBtn.Click = [] { pf::Raise(pf::ErrOverflow); };
    }
    // This initializer runs after the Form base is built and before the constructor's body, so the
    // button can register with its form and is complete when the body moves it and sets Click.
    pf::CommandButton BoomBtn{this, "BoomBtn"};
};

// Runs its test with the error sink that the program itself installs, and gives back the earlier
// sink afterwards.
class HandlerWiring : public ShowTables {
protected:
    void SetUp() override {
        ShowTables::SetUp();
        // Setting a sink returns the one it replaces. Swapping in an empty one therefore saves the
        // old sink and also makes sure that the sink in force during the test comes from
        // ConnectHandlerErrors.
        previous_ = pf::SetHandlerErrorSink({});
        Init::ConnectHandlerErrors();
    }
    void TearDown() override {
        // The sink outlives the fixture, so without this step later tests would run with the
        // program's error window connected.
        pf::SetHandlerErrorSink(previous_);
        ShowTables::TearDown();
    }
    pf::HandlerErrorSink previous_;
};

TEST_F(HandlerWiring, AnOverflowInAClickOpensTheErrorWindowAndTheProgramGoesOn) {
    BoomWnd window;
    // Modeless, so that Show returns and the test can go on to click the button.
    window.Show(pf::vbModeless);
    // The answer has to be queued before the click, because the error window opens while the click
    // is still running. The queued step presses cmdContinue in it, so the click can return to the
    // test.
    pf::script::QueueModal([](pf::Form& form) { pf::user::Click(*form.FindControl("cmdContinue")); });
    pf::user::Click(window.BoomBtn);
    EXPECT_EQ(LastError.number, pf::ErrOverflow);
    EXPECT_EQ(LastError.procedure, "BoomBtn_Click");
    EXPECT_EQ(LastError.module, "BoomWnd");
    // The window still being up after the click shows that the error ended neither it nor the
    // program.
    EXPECT_TRUE(window.Visible());
    window.Unload();
}

// Every road the lower layers leave to app/, by struct. A road added to a
// struct makes its size check fail until the road joins the list below.
constexpr std::size_t Road = sizeof(std::function<void()>);
static_assert(sizeof(frmError::ErrorWindowRoads) == 2 * Road);
static_assert(sizeof(Display::MainWindowRoads) == 3 * Road);
// The fifteen match the fifteen File4 lines in LeavesNoRoadUnconnected. When a count changes, add
// or remove the matching Check line as well, since the number alone tests no connection.
static_assert(sizeof(File4::DocumentRoads) == 15 * Road);
static_assert(sizeof(File3::LibraryRoads) == 2 * Road);
static_assert(sizeof(qw::ReportRoads) == 2 * Road);
static_assert(sizeof(DimDetailsWnd::DetailsRoads) == Road);
static_assert(sizeof(MaintenanceWnd::MaintenanceRoads) == Road);
static_assert(sizeof(PatchSysWnd::PatchRoads) == 2 * Road);
static_assert(sizeof(Import::ImportRoads) == Road);
static_assert(sizeof(MatchingMethodWnd::MatchRoads) == Road);
static_assert(sizeof(Count::CountRoads) == 6 * Road);

// The roads as the fixture found them, put back after the test.
struct AllRoads {
    // Each member is a value, not a reference, so constructing the struct copies the roads as they
    // are at that moment, and clearing the originals later leaves the copies intact.
    frmError::ErrorWindowRoads error = frmError::Roads();
    Display::MainWindowRoads mainWindow = Display::Roads();
    File4::DocumentRoads documents = File4::Roads();
    File3::LibraryRoads library = File3::Roads();
    qw::ReportRoads reports = qw::Roads();
    DimDetailsWnd::DetailsRoads details = DimDetailsWnd::Roads();
    MaintenanceWnd::MaintenanceRoads maintenance = MaintenanceWnd::Roads();
    PatchSysWnd::PatchRoads patch = PatchSysWnd::Roads();
    Import::ImportRoads import = Import::Roads();
    MatchingMethodWnd::MatchRoads matching = MatchingMethodWnd::Roads();
    Count::CountRoads count = Count::Roads();
    Lists::ChooserRoads chooser = Lists::Roads();
    std::function<void()> recentItems = File5::ShowRecentItemsRoad();

    // Assigns through the references that the Roads() functions return. A new set of roads needs a
    // member above, a line here and a clearing line in ProgramWiring::SetUp; if this line is left
    // out, the test's roads stay in place for later tests.
    void PutBack() const {
        frmError::Roads() = error;
        Display::Roads() = mainWindow;
        File4::Roads() = documents;
        File3::Roads() = library;
        qw::Roads() = reports;
        DimDetailsWnd::Roads() = details;
        MaintenanceWnd::Roads() = maintenance;
        PatchSysWnd::Roads() = patch;
        Import::Roads() = import;
        MatchingMethodWnd::Roads() = matching;
        Count::Roads() = count;
        Lists::Roads() = chooser;
        File5::ShowRecentItemsRoad() = recentItems;
    }
};

// Starts each test with the roads cleared, so that a road connected by an earlier test cannot pass
// for one that ConnectProgram connects.
class ProgramWiring : public ShowTables {
protected:
    void SetUp() override {
        ShowTables::SetUp();
        // The copies are taken here, after the base set-up and before the first road is cleared. A
        // plain AllRoads member would copy them earlier, when the fixture is constructed.
        kept_ = std::make_unique<AllRoads>();
        // Every road empty, as before the program connects anything; the
        // error window's end of the program is its own.
        frmError::Roads().rescueSave = {};
        Display::Roads() = {};
        File4::Roads() = {};
        File3::Roads() = {};
        qw::Roads() = {};
        DimDetailsWnd::Roads() = {};
        MaintenanceWnd::Roads() = {};
        PatchSysWnd::Roads() = {};
        Import::Roads() = {};
        MatchingMethodWnd::Roads() = {};
        Count::Roads() = {};
        // This also empties handBack, so the requester test sees only the entries made by
        // ConnectProgram.
        Lists::Roads() = {};
        File5::ShowRecentItemsRoad() = {};
        // The sink is emptied like the roads, and the returned one is kept for TearDown.
        handlerSink_ = pf::SetHandlerErrorSink({});
    }
    void TearDown() override {
        // Roads and sink go back before the base class tears down, the reverse of the order in
        // SetUp.
        kept_->PutBack();
        pf::SetHandlerErrorSink(handlerSink_);
        ShowTables::TearDown();
    }
    std::unique_ptr<AllRoads> kept_;
    pf::HandlerErrorSink handlerSink_;
};

// The name of each road in the list that is empty.
struct Unset {
    std::vector<std::string> names;
    // A template because the roads differ in signature; all it needs is that an empty function
    // tests false. Names are collected rather than asserted one by one, so a single failure lists
    // all the gaps.
    template <class Function>
    void Check(const char* name, const Function& road) {
        if (!road) names.push_back(name);
    }
};

TEST_F(ProgramWiring, LeavesNoRoadUnconnected) {
    Init::ConnectProgram();
    Unset unset;
    unset.Check("frmError endProgram", frmError::Roads().endProgram);
    unset.Check("frmError rescueSave", frmError::Roads().rescueSave);
    unset.Check("Display wireMenus", Display::Roads().wireMenus);
    unset.Check("Display saveSettingsAtQuit", Display::Roads().saveSettingsAtQuit);
    unset.Check("Display showFlagChooser", Display::Roads().showFlagChooser);
    // A reference to the live roads, not a copy, so the lines below read what ConnectProgram has
    // just stored.
    const File4::DocumentRoads& documents = File4::Roads();
    unset.Check("File4 readVer2Show", documents.readVer2Show);
    unset.Check("File4 readLayouts", documents.readLayouts);
    unset.Check("File4 saveLayouts", documents.saveLayouts);
    unset.Check("File4 readSettings", documents.readSettings);
    unset.Check("File4 importText", documents.importText);
    unset.Check("File4 saveTabText", documents.saveTabText);
    unset.Check("File4 saveCommaText", documents.saveCommaText);
    unset.Check("File4 saveAutoAction", documents.saveAutoAction);
    unset.Check("File4 captionShow", documents.captionShow);
    unset.Check("File4 findKeptChoices", documents.findKeptChoices);
    unset.Check("File4 listOpenedShow", documents.listOpenedShow);
    unset.Check("File4 scrollToTop", documents.scrollToTop);
    unset.Check("File4 adjustMenus", documents.adjustMenus);
    unset.Check("File4 syncNotes", documents.syncNotes);
    unset.Check("File4 closeToolWindows", documents.closeToolWindows);
    unset.Check("File3 listNewUnit", File3::Roads().listNewUnit);
    unset.Check("File3 refreshWorksheet", File3::Roads().refreshWorksheet);
    unset.Check("qw showWindow", qw::Roads().showWindow);
    unset.Check("qw reopenWindow", qw::Roads().reopenWindow);
    unset.Check("DimDetailsWnd printRange", DimDetailsWnd::Roads().printRange);
    unset.Check("MaintenanceWnd printList", MaintenanceWnd::Roads().printList);
    unset.Check("PatchSysWnd buildList", PatchSysWnd::Roads().buildList);
    unset.Check("PatchSysWnd writeFile", PatchSysWnd::Roads().writeFile);
    unset.Check("Import matchExplain", Import::Roads().matchExplain);
    unset.Check("MatchingMethodWnd showCompare", MatchingMethodWnd::Roads().showCompare);
    const Count::CountRoads& count = Count::Roads();
    unset.Check("Count assembleTypes", count.assembleTypes);
    unset.Check("Count assembleList", count.assembleList);
    unset.Check("Count countTypes", count.countTypes);
    unset.Check("Count page", count.page);
    unset.Check("Count templatePage", count.templatePage);
    unset.Check("Count printColorPage", count.printColorPage);
    unset.Check("File5 ShowRecentItemsRoad", File5::ShowRecentItemsRoad());
    // The sink is read by swapping in an empty one, which returns the installed sink. It is put
    // back straight after the check.
    const pf::HandlerErrorSink handlerSink = pf::SetHandlerErrorSink({});
    unset.Check("handler error sink", handlerSink);
    pf::SetHandlerErrorSink(handlerSink);
    // Comparing with an empty list, rather than testing for emptiness, makes the failure message
    // print the names of the unconnected roads.
    EXPECT_EQ(unset.names, std::vector<std::string>{});
}

// The windows that ask the chooser for a name each take it back; the
// import's merge and compare (10, 11) take none.
TEST_F(ProgramWiring, EveryRequesterThatTakesANameHasItsRoad) {
    Init::ConnectProgram();
    std::vector<int> taking;
    // An entry may exist with an empty take, and such a requester is left out, so being listed in
    // handBack is not enough to count as taking a name.
    for (const auto& [requester, road] : Lists::Roads().handBack)
        if (road.take) taking.push_back(requester);
    // The vectors must agree in order as well as content, so a new requester goes where the walk
    // through handBack meets it. An extra one that takes a name, such as 10 or 11, fails the test
    // too.
    EXPECT_EQ(taking, (std::vector<int>{RequesterView, RequesterCell, RequesterAddingUnits, RequesterSearchText,
                                        RequesterReplaceText, RequesterColorFrames, RequesterClone,
                                        RequesterPartialPrint, RequesterFlagText}));
}

}  // namespace

}  // namespace wiring_test
