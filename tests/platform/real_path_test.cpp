// tests/platform/real_path_test.cpp: windows on the toolkit's own road. The
// mouse enters through the window and reaches the widget under the point,
// keys go where the toolkit's focus is, and message boxes and dialogs are
// real ones answered by keys.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/controls.h"
#include "platform/form.h"
#include "support/real_user.h"

namespace {

// A window that writes the events it gets into a log.
class RealWnd : public pf::Form {
public:
    RealWnd() : Form("RealWnd", 6000, 4000) {
        Notes.Move(120, 120, 3000, 1500);
        Notes.SetMultiLine(true);
        Notes.SetScrollBars(2);
        Notes.MouseMove = [this](int, int, float x, float y) { Log("notes move", x, y); };
        Notes.MouseDown = [this](int, int, float x, float y) { Log("notes down", x, y); };
        Notes.Click = [this] { log.push_back("notes click"); };
    }

    std::vector<std::string> log;
    pf::TextBox Notes{this, "Notes"};

private:
    void Log(const char* what, float x, float y) {
        log.push_back(std::string(what) + " " + std::to_string(static_cast<int>(x)) + "," +
                      std::to_string(static_cast<int>(y)));
    }
};

using TextBoxRealPath = real::RealPath;

}  // namespace

// The toolkit hands the mouse to a multi-line box's viewport, a child of the
// box: its events still come in the box's own twips.
TEST_F(TextBoxRealPath, MouseOverAMultiLineBoxReachesItsEventsInItsTwips) {
    RealWnd w;
    w.Show();
    real::MoveOver(w.Notes, 300, 450);
    real::ClickOn(w.Notes);
    ASSERT_FALSE(w.log.empty());
    EXPECT_EQ(w.log.front(), "notes move 300,450");
    EXPECT_EQ(w.log.back(), "notes click");
    EXPECT_EQ(real::FocusedControlName(), "Notes");
}
