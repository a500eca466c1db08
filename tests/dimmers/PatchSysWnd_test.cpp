// tests/dimmers/PatchSysWnd_test.cpp: the Export Patch window: the system
// chosen goes to the export, the file dialog it asks, and every way out leaves
// the program idle with the window closed.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "dimmers/PatchSysWnd.h"
#include "platform/scripting/script.h"
#include "platform/scripting/user_actions.h"
#include "platform/windows/dialogs.h"
#include "platform/windows/key_codes.h"
#include "state/worksheet_state.h"
#include "support/main_window.h"

namespace PatchSysWnd_test {

namespace {

class ExportPatch : public MainWindowShown {
protected:
    void SetUp() override {
        MainWindowShown::SetUp();
        PatchSysWnd::Roads().buildList = [this](int16_t system) -> int16_t {
            built.push_back(system);
            hiddenWhileBuilding = !ThePatchSysWnd().Visible();
            return dimmers ? -1 : 0;
        };
        PatchSysWnd::Roads().writeFile = [this](const std::string& path) { written.push_back(path); };
    }
    void TearDown() override {
        PatchSysWnd::Roads() = {};
        ReleaseWindow<PatchSysWnd>();
        MainWindowShown::TearDown();
    }
    // File > Export > ASCII Soft Patch... with the user's part in the window.
    void Export(const std::function<void(PatchSysWnd&)>& user) {
        pf::script::QueueModal([this, user](pf::Form& f) {
            auto& w = dynamic_cast<PatchSysWnd&>(f);
            busyInside = gProgressType;
            user(w);
        });
        PatchSysWnd::OpenFromExportMenu();
        EXPECT_EQ(busyInside, 1);
        EXPECT_EQ(gProgressType, 0);
        EXPECT_FALSE(LoadedWindow<PatchSysWnd>());
    }

    bool dimmers = true;
    std::vector<int16_t> built;
    std::vector<std::string> written;
    bool hiddenWhileBuilding = false;
    int16_t busyInside = 0;
};

struct ChoiceCase {
    const char* name;
    int option;  // -1: the one ticked at the opening
    bool cancelDialog;
    int16_t wantSystem;
};

class SystemChoices : public ExportPatch, public ::testing::WithParamInterface<ChoiceCase> {};

}  // namespace

TEST_P(SystemChoices, GoToTheExportAndTheFileChosen) {
    const ChoiceCase& c = GetParam();
    const std::string path = Folder() + "patch.asc";
    pf::script::QueueDialogAnswer(c.cancelDialog ? pf::DialogAnswer::Cancel() : pf::DialogAnswer::File(path));
    Export([&](PatchSysWnd& w) {
        EXPECT_EQ(w.Caption(), "Export Patch");
        EXPECT_TRUE(w.SysPartBtn[0].Value());
        if (c.option >= 0) pf::user::Click(w.SysPartBtn[c.option]);
        pf::user::Click(w.PatchOKBtn);
    });
    EXPECT_EQ(built, std::vector<int16_t>{c.wantSystem});
    EXPECT_TRUE(hiddenWhileBuilding);
    ASSERT_EQ(pf::script::Dialogs().size(), 1u);
    const pf::DialogAsked& asked = pf::script::Dialogs()[0];
    EXPECT_EQ(asked.kind, pf::DialogKind::Save);
    EXPECT_EQ(asked.settings.dialogTitle, "Export ASCII Patch File");
    EXPECT_EQ(asked.settings.fileName, "");
    EXPECT_EQ(asked.settings.filter, "All|*.*");
    EXPECT_EQ(asked.settings.filterIndex, 1);
    EXPECT_EQ(asked.settings.flags, 2054);
    EXPECT_EQ(written, c.cancelDialog ? std::vector<std::string>{} : std::vector<std::string>{path});
}

INSTANTIATE_TEST_SUITE_P(Choices, SystemChoices,
                         ::testing::Values(ChoiceCase{"SystemAAsOpened", -1, false, 0},
                                           ChoiceCase{"SystemC", 2, false, 2},
                                           ChoiceCase{"SystemFDialogCancelled", 5, true, 5}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(ExportPatch, NoDimmersAsksNoFileAndTheNextOpeningTicksSystemA) {
    dimmers = false;
    Export([](PatchSysWnd& w) {
        pf::user::Click(w.SysPartBtn[3]);
        pf::user::Key(w, pf::vbKeyReturn);
    });
    EXPECT_EQ(built, std::vector<int16_t>{3});
    EXPECT_TRUE(hiddenWhileBuilding);
    EXPECT_TRUE(pf::script::Dialogs().empty());
    EXPECT_TRUE(written.empty());

    Export([](PatchSysWnd& w) {
        EXPECT_TRUE(w.SysPartBtn[0].Value());
        EXPECT_FALSE(w.SysPartBtn[3].Value());
        pf::user::Click(w.PatchCancelBtn);
    });
    EXPECT_EQ(built.size(), 1u);
}

TEST_F(ExportPatch, EscapeIsCancel) {
    Export([](PatchSysWnd& w) { pf::user::Key(w, pf::vbKeyEscape); });
    EXPECT_TRUE(built.empty());
    EXPECT_TRUE(pf::script::Dialogs().empty());
}

}  // namespace PatchSysWnd_test
