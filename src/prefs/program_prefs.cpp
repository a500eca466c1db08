// prefs/program_prefs.cpp: the three pages of the Qwendolrake Preferences
// window, their storing, and the press on its tab strip.
#include "prefs/program_prefs.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/error_trap.h"
#include "draw/pictures.h"
#include "platform/drawing/window_surface.h"
#include "platform/runtime/rt.h"
#include "platform/runtime/val_unbounded.h"
#include "platform/windows/msgbox.h"
#include "platform/windows/screen.h"
#include "prefs/PrefsWnd.h"
#include "state/code_numbers.h"
#include "state/prefs_state.h"
#include "state/settings_state.h"
#include "state/show_state.h"
#include "state/show_tables.h"

namespace Preferences {

namespace {

// Copies the live option values into the controls of the page in front, and copies the controls
// back when that page is left. QWPrefsMouse turns a press on the tab strip into a page number,
// runs QWPrefsClose for the page still held in PrefsPage, then changes PrefsPage and calls
// QWPrefsBuild. That order matters, because PrefsPage decides which page's controls are read back.
// PageControls says which controls belong to a page, so that building one page hides those of the
// others.
constexpr int16_t FirstTabPicture = 574;
// The Dangerous page's boxes and their bits of PrefWords(7).
constexpr int DangerBoxes = 4;
// The order has to match the boxes in DangerBox, since BuildDangerous and StoreDangerous pair the
// two by index.
constexpr int16_t DangerBits[DangerBoxes] = {QuietVocabularyBit, SavePrefsWithoutAsking, SaveLayoutsWithoutAsking,
                                             UpdateIsDefault};

struct TabZone {
    int16_t page;
    int leftPixels, widthPixels;
    int help;
};
constexpr TabZone Tabs[3] = {{GeneralPage, 12, 64, GeneralHelp},
                             {FlipPairsPage, 84, 64, FlipPairsHelp},
                             {DangerousPage, 444, 13, DangerousHelp}};
constexpr int TabHeightPixels = 24;

// A page number other than the first two falls to the Dangerous page's controls, so callers pass 1
// to 3.
std::vector<pf::Control*> PageControls(PrefsWnd& w, int16_t page) {
    std::vector<pf::Control*> controls;
    switch (page) {
        case GeneralPage:
            controls = {&w.PermitUndoBtn, &w.UseParenBtn,  &w.RemindBtn,      &w.RemindMinTxt, &w.RemindMinCap,
                        &w.UseSoundBtn,   &w.UseMetricBtn, &w.UseUniverseBtn, &w.AutoFillBtn,  &w.UseFileLockingBtn};
            break;
        case FlipPairsPage:
            controls = {&w.FlipCap1, &w.FlipCap2};
            w.FlipText.ForEach([&](pf::TextBox& box, int) { controls.push_back(&box); });
            w.AndCap.ForEach([&](pf::Label& label, int) { controls.push_back(&label); });
            break;
        default: controls = {&w.DangerCap, &w.NeverVocabBtn, &w.NeverPrefsBtn, &w.AlwaysLayoutBtn, &w.UpdateDefaultBtn};
    }
    return controls;
}

pf::CheckBox* DangerBox(PrefsWnd& w, int k) {
    pf::CheckBox* const boxes[DangerBoxes] = {&w.NeverVocabBtn, &w.NeverPrefsBtn, &w.AlwaysLayoutBtn,
                                              &w.UpdateDefaultBtn};
    return boxes[k];
}

int Tick(bool on) { return on ? pf::vbChecked : pf::vbUnchecked; }
bool Ticked(const pf::CheckBox& box) { return box.Value() == pf::vbChecked; }

int16_t WithBit(int16_t word, int16_t bit, bool on) { return on ? int16_t(word | bit) : int16_t(word & ~bit); }

std::string Replaced(std::string text, char from, char to) {
    std::replace(text.begin(), text.end(), from, to);
    return text;
}

void BuildGeneral(PrefsWnd& w) {
    w.PermitUndoBtn.SetValue(Tick(PermitUndo != 0));
    w.UseParenBtn.SetValue(Tick(OptionBits & ChannelInParentheses));
    w.RemindBtn.SetValue(Tick(SaveReminderSecs != 0));
    // A value of -1 ticks the box above like any nonzero time, then the live value itself becomes
    // the factory time. Without this the division below would show 0 minutes, as -1 / 60 is 0,
    // while 1800 seconds give 30.
    if (SaveReminderSecs == -1) SaveReminderSecs = FactoryReminderSecs;
    w.RemindMinTxt.SetText(pf::Str(SaveReminderSecs / 60));
    w.UseSoundBtn.SetValue(Tick(SoundsOn != 0));
    w.UseMetricBtn.SetValue(Tick(UseMetric & MetricBit));
    w.UseUniverseBtn.SetValue(Tick(Interpretations(DimmerCategory) == InterpUniverseDimmer));
    // The stored word is reversed: 0 means on, so the box is ticked for 0, and StoreGeneral writes
    // 1 when it is clear.
    w.AutoFillBtn.SetValue(Tick(PrefWords(PrefAutoFillWord) == 0));
    w.UseFileLockingBtn.SetValue(Tick(FileLocking & LockShowFiles));
}

void BuildFlipPairs(PrefsWnd& w) {
    for (int k = 0; k < PrefsWnd::FlipPairsShown; ++k) {
        const std::string& pair = FlipPairs(k);
        const auto separator = pair.find(FlipPairSeparator);
        std::string left, right;
        // A pair with no separator, or made of the separator alone, shows as two empty boxes.
        // Otherwise the first separator splits it, and spaces appear as underscores until
        // StoreFlipPairs turns them back.
        if (separator != std::string::npos && pair != std::string(1, FlipPairSeparator)) {
            left = Replaced(pair.substr(0, separator), ' ', '_');
            right = Replaced(pair.substr(separator + 1), ' ', '_');
        }
        w.FlipLeft(k).SetText(left);
        w.FlipRight(k).SetText(right);
    }
}

void BuildDangerous(PrefsWnd& w) {
    for (int k = 0; k < DangerBoxes; ++k) DangerBox(w, k)->SetValue(Tick(PrefWords(PrefSavingWord) & DangerBits[k]));
}

// The minutes typed, as the reminder's seconds: nothing usable gives the
// factory half hour, more than the seconds can hold gives the longest.
int16_t ReminderSeconds(const std::string& typed) {
    const double minutes = pf::ValUnbounded(typed);
    // The limit is tested on the double before pf::CInt narrows it to 16 bits. 546 minutes make
    // 32760 seconds, which fits an int16_t, while 547 would make 32820, past the largest value of
    // 32767. A typed 546.4 passes and rounds to 546; 546.5 gets the message and the limit.
    if (minutes >= MostReminderMinutes + 0.5) {
        pf::MsgBox({"Sorry!\r\nThe longest time between reminders is" + pf::Str(MostReminderMinutes) +
                        " minutes.\r\nIt has been set to" + pf::Str(MostReminderMinutes) + " minutes.",
                    pf::Here()},
                   pf::vbOKOnly | pf::vbExclamation);
        return int16_t(MostReminderMinutes * 60);
    }
    if (minutes < 0.5) return FactoryReminderSecs;
    const int16_t whole = pf::CInt(minutes);
    // Exactly 0.5 passes the test above; should it round to 0, the factory time stands in, so a
    // ticked reminder is not stored as 0, the value for off.
    return whole > 0 ? int16_t(whole * 60) : FactoryReminderSecs;
}

void StoreGeneral(PrefsWnd& w, ErrorTrap& trap) {
    trap(1, [&] { PermitUndo = Ticked(w.PermitUndoBtn) ? -1 : 0; });
    trap(2, [&] { OptionBits = WithBit(OptionBits, ChannelInParentheses, Ticked(w.UseParenBtn)); });
    trap(3, [&] { SaveReminderSecs = Ticked(w.RemindBtn) ? ReminderSeconds(w.RemindMinTxt.Text()) : int16_t(0); });
    trap(4, [] { DocDirty(DocPrefs) = -1; });
    trap(5, [&] {
        SoundsOn = Ticked(w.UseSoundBtn) ? -1 : 0;
        UseMetric = WithBit(UseMetric, MetricBit, Ticked(w.UseMetricBtn));
        Interpretations(DimmerCategory) = Ticked(w.UseUniverseBtn) ? InterpUniverseDimmer : InterpPlainDimmer;
        PrefWords(PrefAutoFillWord) = Ticked(w.AutoFillBtn) ? 0 : 1;
        FileLocking = WithBit(FileLocking, LockShowFiles, Ticked(w.UseFileLockingBtn));
    });
    trap(6, [] { DocDirty(DocSettings) = -1; });
}

void StoreFlipPairs(PrefsWnd& w) {
    for (int k = 0; k < PrefsWnd::FlipPairsShown; ++k) {
        const std::string left = w.FlipLeft(k).Text(), right = w.FlipRight(k).Text();
        // Both halves are needed: if either box is empty, the whole pair is stored empty. Boxes
        // holding a_b and c store "a b", the separator and "c", so a typed underscore ends up as a
        // space.
        FlipPairs(k) = left.empty() || right.empty() ? std::string()
                                                     : Replaced(left + FlipPairSeparator + right, '_', ' ');
    }
}

// Folds the four bits into the word one at a time, each pass starting from the last one's result,
// so the word's remaining bits survive.
void StoreDangerous(PrefsWnd& w) {
    for (int k = 0; k < DangerBoxes; ++k)
        PrefWords(PrefSavingWord) = WithBit(PrefWords(PrefSavingWord), DangerBits[k], Ticked(*DangerBox(w, k)));
    DocDirty(DocPrefs) = -1;
}

}  // namespace

// The pictures lie two numbers apart: pages 1, 2 and 3 give 574, 576 and 578, and a page outside
// that range takes the nearest.
int PrefsTabPicture(int16_t page) { return FirstTabPicture + 2 * (std::clamp<int16_t>(page, 1, 3) - 1); }

void QWPrefsBuild(int16_t page) {
    ErrorTrap trap("QWPrefsBuild", "Preferences");
    PrefsWnd& w = ThePrefsWnd();
    trap(1, [&] {
        // Goes through all three pages, so the controls of the page left are hidden as well as the
        // new ones shown; a page outside 1 to 3 hides them all.
        for (int16_t p = GeneralPage; p <= DangerousPage; ++p)
            for (pf::Control* control : PageControls(w, p)) control->SetVisible(p == page);
    });
    trap(2, [&] {
        switch (page) {
            case GeneralPage: BuildGeneral(w); break;
            case FlipPairsPage: BuildFlipPairs(w); break;
            case DangerousPage: BuildDangerous(w); break;
            default: break;
        }
    });
    trap(3, [&] { QW1::DrawPicture(w.Surface(), PrefsTabPicture(page), PrefsWnd::TabTop, PrefsWnd::TabLeft); });
}

void QWPrefsClose(int16_t page) {
    ErrorTrap trap("QWPrefsClose", "Preferences");
    PrefsWnd& w = ThePrefsWnd();
    switch (page) {
        case GeneralPage: StoreGeneral(w, trap); break;
        case FlipPairsPage: trap(1, [&] { StoreFlipPairs(w); }); break;
        case DangerousPage: trap(1, [&] { StoreDangerous(w); }); break;
        default: break;
    }
}

void QWPrefsMouse(int16_t x, int16_t y) {
    ErrorTrap trap("QWPrefsMouse", "Preferences");
    PrefsWnd& w = ThePrefsWnd();
    int16_t picked = 0;
    trap(1, [&] {
        const int tx = pf::ScreenTwipsPerPixelX(), ty = pf::ScreenTwipsPerPixelY();
        if (y < PrefsWnd::TabTop || y >= PrefsWnd::TabTop + TabHeightPixels * ty) return;
        for (const TabZone& tab : Tabs) {
            const int left = PrefsWnd::TabLeft + tab.leftPixels * tx;
            // With 15 twips to a pixel, the second tab runs from 1260 up to but not including 2220
            // twips right of TabLeft. The help topic is set even when the tab is already in front.
            if (x >= left && x < left + tab.widthPixels * tx) {
                picked = tab.page;
                w.SetHelpContextID(tab.help);
            }
        }
    });
    if (picked == 0 || picked == PrefsPage) return;
    trap(2, [] { QWPrefsClose(PrefsPage); });
    trap(3, [&] { PrefsPage = picked; });
    trap(4, [] { QWPrefsBuild(PrefsPage); });
}

}  // namespace Preferences
