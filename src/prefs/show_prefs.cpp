// prefs/show_prefs.cpp: the four pages of the Show Preferences window, their
// storing, and the press on its tab strip.
#include "prefs/show_prefs.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/error_trap.h"
#include "core/text_edits.h"
#include "draw/pictures.h"
#include "model/doc_slots.h"
#include "platform/drawing/window_surface.h"
#include "platform/runtime/rt.h"
#include "platform/windows/screen.h"
#include "prefs/ShowSetWnd.h"
#include "prefs/captions.h"
#include "prefs/category_names.h"
#include "prefs/function_keys.h"
#include "prefs/number_formats.h"
#include "state/code_numbers.h"
#include "state/prefs_state.h"
#include "state/settings_state.h"
#include "state/show_state.h"
#include "state/show_tables.h"

namespace Preferences {

namespace {

// Fills the page in front with the show's words, names, number formats or function keys, and puts
// edits back when that page is left. ShowPrefsMouse closes the page held in PrefsPage, changes
// PrefsPage and builds the new page, in that order. Vocabulary words and function key texts are
// compared with the live values first, so an untouched word does not mark the show changed. Number
// formats have no store step here, as ShowNumFormat only reflects the code already in force.
constexpr int16_t TabPictures[4] = {565, 567, 569, 572};
constexpr int TabHelp[4] = {VocabHelp, NamesHelp, NumbersHelp, FKeysHelp};
// The strip's press area, twips, and the tabs' right ends in pixels from its left.
constexpr int TabsRight = 4980, TabsBottom = 915;
// Three ends are enough for four tabs: a press beyond the last end but inside TabsRight belongs to
// the fourth.
constexpr int TabEndsPixels[3] = {81, 153, 218};

// The six words in the order of the page's boxes.
std::string* VocabWord(int k) {
    // Hands out the address of the live string, so filling and storing share one order, which has
    // to stay that of the window's boxes.
    std::string* const words[ShowSetWnd::VocabWords] = {&gNCStr, &gFootnoteStr, &gGBOStr, &gACStr, &gCSStr, &gACSStr};
    return words[k];
}

std::vector<pf::Control*> PageControls(ShowSetWnd& w, int16_t page) {
    std::vector<pf::Control*> controls;
    auto add = [&controls](const auto& array) { array.ForEach([&](auto& c, int) { controls.push_back(&c); }); };
    switch (page) {
        case VocabPage:
            add(w.VocabCap);
            add(w.VocabTxt);
            break;
        case NamesListPage:
            add(w.PermCap);
            add(w.Names.PermTxt);
            add(w.Names.LongTxt);
            add(w.Names.MedTxt);
            add(w.Names.ShortTxt);
            controls.push_back(&w.Names.NameScrollBar);
            controls.push_back(&w.UsePermBtn);
            break;
        case NumbersPage:
            for (int n = 1; n <= 4; ++n) controls.push_back(&w.NumFrame(n));
            break;
        default:
            add(w.FKCap);
            add(w.FKLabel);
            add(w.FKShortTxt);
            add(w.FKPlaybackTxt);
            controls.push_back(&w.FKeyShowBtn);
    }
    return controls;
}

void BuildNumbers(ShowSetWnd& w) {
    for (int16_t n = 1; n <= 4; ++n) {
        w.NumFrame(n).SetCaption(QW2::PlainCaption(QW2::TrimAll(CategoryNames(FirstNumberCategory - 1 + n, LongName))));
        for (int i = 0; i < 3; ++i) w.NumBut(n, i).SetValue(false);
        ShowNumFormat(n);
    }
}

void BuildFKeys(ShowSetWnd& w) {
    // Row 0 shows entry 2 of FKeyTexts; StoreFKeys uses the same offset of 2.
    for (int r = 0; r < ShowSetWnd::FKeyRows; ++r) {
        std::string entry = FKeyTexts(r + 2);
        std::string label = entry, playback = entry;
        // A closing separator means the playback text was left empty. Dropping it leaves the label
        // alone, which then fills both boxes: "Go" plus the separator shows as "Go" and "Go". A
        // separator further in splits the entry into label and playback.
        if (!entry.empty() && entry.back() == FKeySeparator) entry.pop_back();
        const auto separator = entry.find(FKeySeparator);
        if (separator != std::string::npos) {
            label = entry.substr(0, separator);
            playback = entry.substr(separator + 1);
        } else {
            label = playback = entry;
        }
        w.FKShortTxt(r).SetText(label);
        w.FKPlaybackTxt(r).SetText(playback);
    }
    w.FKeyShowBtn.SetValue((OptionBits & FKeyStripBit) ? pf::vbChecked : pf::vbUnchecked);
}

void StoreVocab(ShowSetWnd& w) {
    for (int k = 0; k < ShowSetWnd::VocabWords; ++k) {
        const std::string typed = w.VocabTxt(k).Text();
        if (typed == *VocabWord(k)) continue;
        *VocabWord(k) = typed;
        QW2::MarkShowChanged();
    }
}

void StoreFKeys(ShowSetWnd& w) {
    for (int r = 0; r < ShowSetWnd::FKeyRows; ++r) {
        const std::string label = w.FKShortTxt(r).Text(), playback = w.FKPlaybackTxt(r).Text();
        // Two empty boxes give an empty entry, not a lone separator, so an unused key compares
        // equal to its empty text and is skipped.
        const std::string entry = label.empty() && playback.empty() ? std::string() : label + FKeySeparator + playback;
        if (entry == FKeyTexts(r + 2)) continue;
        FKeyTexts(r + 2) = entry;
        QW2::MarkShowChanged();
    }
    if (w.FKeyShowBtn.Value() == pf::vbChecked) OptionBits = int16_t(OptionBits | FKeyStripBit);
    else OptionBits = int16_t(OptionBits & ~FKeyStripBit);
    DocDirty(DocSettings) = -1;
}

}  // namespace

// The picture numbers are unevenly spaced, hence a table; page 0 takes 565 and page 9 takes 572.
int ShowPrefsTabPicture(int16_t page) { return TabPictures[std::clamp<int16_t>(page, 1, 4) - 1]; }

void ShowNumFormat(int16_t number) {
    ShowSetWnd& w = TheShowSetWnd();
    const int16_t code = Interpretations(FirstNumberCategory - 1 + number);
    for (int i = 0; i < 3; ++i) {
        // The three codes follow one another from FormatWhole, in the order of the options. An
        // option is set only if its state differs, so a repeated call leaves settled buttons
        // untouched.
        const bool inUse = code == FormatWhole + i;
        if (w.NumBut(number, i).Value() != inUse) w.NumBut(number, i).SetValue(inUse);
    }
}

void ShowPrefsBuild(int16_t page) {
    ErrorTrap trap("ShowPrefsBuild", "Preferences");
    ShowSetWnd& w = TheShowSetWnd();
    trap(1, [&] { QW1::DrawPicture(w.Surface(), ShowPrefsTabPicture(page), ShowSetWnd::TabTop, ShowSetWnd::TabLeft); });
    trap(2, [&] {
        for (int16_t p = VocabPage; p <= FKeysPage; ++p)
            for (pf::Control* control : PageControls(w, p)) control->SetVisible(p == page);
    });
    trap(3, [&] {
        switch (page) {
            case VocabPage:
                for (int k = 0; k < ShowSetWnd::VocabWords; ++k) w.VocabTxt(k).SetText(*VocabWord(k));
                break;
            case NamesListPage:
                ListRenamableCategories();
                // ListRenamableCategories has to run first, because entry 0 is read here as the
                // number of names. With 20 names and 8 rows the maximum is 13, so the end of the
                // bar stands for names 13 to 20.
                w.Names.NameScrollBar.SetMax(RenamableCategories(0) - (NamesPageRows - 1));
                w.Names.NameScrollBar.SetLargeChange(NamesPageRows);
                ShowCatShow(w.Names);
                break;
            case NumbersPage: BuildNumbers(w); break;
            case FKeysPage: BuildFKeys(w); break;
            default: break;
        }
    });
}

void ShowPrefsClose(int16_t page) {
    ErrorTrap trap("ShowPrefsClose", "Preferences");
    ShowSetWnd& w = TheShowSetWnd();
    trap(1, [&] {
        switch (page) {
            case VocabPage: StoreVocab(w); break;
            case NamesListPage:
                ShowCatGet(w.Names);
                QW2::SetPops();
                break;
            case FKeysPage: StoreFKeys(w); break;
            default: break;  // formats took effect as they were clicked
        }
    });
}

void ShowPrefsMouse(float x, float y) {
    ErrorTrap trap("ShowPrefsMouse", "Preferences");
    ShowSetWnd& w = TheShowSetWnd();
    int16_t picked = 0;
    trap(1, [&] {
        const int16_t pressX = pf::CInt(x), pressY = pf::CInt(y);
        if (pressX < ShowSetWnd::TabLeft || pressX >= TabsRight || pressY < ShowSetWnd::TabTop || pressY >= TabsBottom)
            return;
        const int p = pf::ScreenTwipsPerPixelX();
        // Starts from the last tab and lets the first end right of the press replace it, which
        // relies on the ends ascending. With 15 twips to a pixel, a press 1500 twips from TabLeft
        // is past the first end, 1215, but short of the second, 2295, so page 2 is picked.
        picked = FKeysPage;
        for (int16_t t = 0; t < 3; ++t)
            if (pressX < ShowSetWnd::TabLeft + TabEndsPixels[t] * p) {
                picked = int16_t(t + 1);
                break;
            }
        w.SetHelpContextID(TabHelp[picked - 1]);
    });
    if (picked == 0 || picked == PrefsPage) return;
    trap(2, [] {
        ShowPrefsClose(PrefsPage);
        // ShowPrefsClose does not call SetFKeyWnd itself. PrefsPage still holds the page being
        // left, and the call comes after its texts and the strip option are stored.
        if (PrefsPage == FKeysPage) SetFKeyWnd();
    });
    trap(3, [&] { PrefsPage = picked; });
    trap(4, [] { ShowPrefsBuild(PrefsPage); });
}

}  // namespace Preferences
