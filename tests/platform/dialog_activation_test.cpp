// tests/platform/dialog_activation_test.cpp: a real message box or dialog,
// answered by keys, gives the activation back to the window it was asked
// from. The program's windows draw only while one of them is active, and
// with no window manager nothing else gives it back.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/windows/dialogs.h"
#include "platform/windows/form.h"
#include "platform/windows/input.h"
#include "platform/windows/key_codes.h"
#include "platform/windows/msgbox.h"
#include "support/real_user.h"

namespace dialog_activation_test {

namespace {

class OwnerWnd : public pf::Form {
public:
    OwnerWnd() : Form("OwnerWnd", 6000, 4000) {}
};

struct Asked {
    const char* name;
    std::function<void(const std::string& folder)> ask;
};

pf::CommonDialog FileDialog(const std::string& folder) {
    pf::CommonDialog d;
    d.dialogTitle = "Open a File";
    d.filter = "Qwendolrake 3|*.qw3";
    d.fileName = folder;
    return d;
}

class DialogActivation : public real::RealPath, public ::testing::WithParamInterface<Asked> {};

}  // namespace

TEST_P(DialogActivation, TheWindowItWasAskedFromIsActiveAgainWhenItCloses) {
    OwnerWnd w;
    w.Show();
    ASSERT_EQ(pf::ActiveForm(), &w);
    real::WhenModalOpens([] { real::Key(pf::vbKeyEscape); });
    GetParam().ask(Folder());
    EXPECT_EQ(pf::ActiveForm(), &w) << "as the call returns";
    // The window system's own focus events come later: they must agree.
    pf::DoEvents();
    EXPECT_EQ(pf::ActiveForm(), &w) << "once the window system's events are in";
}

INSTANTIATE_TEST_SUITE_P(
    Dialogs, DialogActivation,
    ::testing::Values(Asked{"MessageBox", [](const std::string&) { pf::MsgBox("Sorry!", pf::vbOKCancel); }},
                      Asked{"InputBox", [](const std::string&) { pf::InputBox("Name:"); }},
                      Asked{"OpenDialog", [](const std::string& folder) { FileDialog(folder).ShowOpen(); }},
                      Asked{"SaveDialog", [](const std::string& folder) { FileDialog(folder).ShowSave(); }},
                      Asked{"FontDialog",
                            [](const std::string&) {
                                pf::CommonDialog d;
                                d.fontName = "Arial";
                                d.fontSize = 10;
                                d.ShowFont();
                            }}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace dialog_activation_test
