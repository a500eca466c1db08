// phrases/choose_keys.cpp: the name chooser's keys.
//
// The list has no focus of its own: ArrowKeysNavigate alone says whether the
// keys act on it. The window sees Tab before the toolkit could move the focus
// and takes it either way, so Tab only ever hands the keys over.
#include "phrases/choose_keys.h"

#include <string>

#include "core/error_trap.h"
#include "core/text_edits.h"
#include "model/phrase_lists.h"
#include "phrases/ChooseNameWnd.h"
#include "phrases/choose_list.h"
#include "platform/windows/key_codes.h"
#include "state/phrase_tables.h"
#include "state/phrases_state.h"

namespace {

ChooseNameWnd* Window() { return ExistingWindow<ChooseNameWnd>(); }

int Count() { return gSC >= 0 && gSC < PhraseListCount ? gEX(gSC) : 0; }

std::string NameAt(int position) {
    return position >= 1 && position <= Count() ? PhraseText(CategoryOrderPointers(position, gSC), gSC) : std::string();
}

// The scroll value and the positions shown from it.
struct Shown {
    int value, first, size;
};
Shown ShownNow(const ChooseNameWnd& w) {
    const Lists::ListArea a = Lists::ChooseListArea();
    const int v = w.HScroll1.Value();
    return {v, v * a.perColumn - (a.perColumn - 1), a.perColumn * a.columns};
}

// The one chosen name moves to q; the list scrolls by one column when q
// leaves the columns shown.
void MoveTo(ChooseNameWnd& w, int q, bool forward) {
    const Shown shown = ShownNow(w);
    Lists::DoBigListInverts(gSC);
    Lists::ClearListSelection();
    GroupChoice(q) = -1;
    if (forward) {
        if (q < shown.first + shown.size || shown.value + 1 > w.HScroll1.Max()) Lists::DoBigListInverts(gSC);
        else w.HScroll1.SetValue(shown.value + 1);
    } else {
        if (q >= shown.first) Lists::DoBigListInverts(gSC);
        else w.HScroll1.SetValue(shown.value - 1);
    }
    w.ChooseFromBox.SetText(NameAt(q));
}

// Home and End: the box gets the name as it is stored, to its full width.
void JumpTo(ChooseNameWnd& w, bool home) {
    Lists::DoBigListInverts(gSC);
    Lists::ClearListSelection();
    if (Count() < 1) return;
    const int p = home ? 1 : Count();
    GroupChoice(p) = -1;
    w.ChooseFromBox.SetText(CategoryPhrases(CategoryOrderPointers(p, gSC), gSC));
    const int target = home ? w.HScroll1.Min() : w.HScroll1.Max();
    if (w.HScroll1.Value() != target) w.HScroll1.SetValue(target);
    else Lists::DoBigListInverts(gSC);
}

// Tab from the list: the box takes the keys, nothing chosen.
void KeysToBox(ChooseNameWnd& w) {
    ArrowKeysNavigate = 0;
    Lists::DoBigListInverts(gSC);
    w.ChooseFromBox.SetFocus();
    Lists::ClearListSelection();
}

// Tab from the box: the list takes the keys with the name chosen, typed or first.
void KeysToList(ChooseNameWnd& w) {
    ArrowKeysNavigate = -1;
    const int p = MainCode5::FNFindSelNow();
    const Lists::ListArea a = Lists::ChooseListArea();
    const Shown shown = ShownNow(w);
    if (p < shown.first || p >= shown.first + shown.size) {
        const int column = (p - 1) / a.perColumn + 1;
        if (column != shown.value) w.HScroll1.SetValue(column);
    }
    Lists::ShowBigList(gSC);
    w.SetFocus();
    w.ChooseFromBox.SetText(NameAt(p));
}

}  // namespace

namespace MainCode5 {

int16_t FNFindSelNow() {
    ErrorTrap trap("FNFindSelNow", "MainCode5");
    int16_t p = 0;
    trap(1, [&] {
        for (int q = 1; q <= Count() && !p; ++q)
            if (GroupChoice(q) == -1) p = int16_t(q);
    });
    trap(2, [&] {
        ChooseNameWnd* w = Window();
        const std::string typed = w && !p ? QW2::TrimAll(w->ChooseFromBox.Text()) : std::string();
        if (typed.empty()) return;
        for (int q = 1; q <= Count() && !p; ++q)
            if (PhraseEquals(CategoryOrderPointers(q, gSC), gSC, typed)) p = int16_t(q);
        if (p) GroupChoice(p) = -1;
    });
    trap(3, [&] {
        if (p || Count() < 1) return;
        p = 1;
        GroupChoice(p) = -1;
    });
    return p;
}

}  // namespace MainCode5

namespace Lists {

void ChooserKeyDown(int& keyCode) {
    ErrorTrap trap("ChooserKeyDown", "Lists");
    ChooseNameWnd* w = Window();
    if (!w) return;
    if (keyCode == pf::vbKeyTab) {
        trap(2, [&] {
            if (ArrowKeysNavigate == -1) KeysToBox(*w);
            else KeysToList(*w);
        });
        keyCode = 0;
        return;
    }
    if (ArrowKeysNavigate != -1) return;
    trap(3, [&] {
        const int n = ChooseListArea().perColumn;
        const int last = Count();
        int p = 0;
        switch (keyCode) {
            case pf::vbKeyRight:
                p = MainCode5::FNFindSelNow();
                if (p >= 1) MoveTo(*w, p < last - n ? p + n : last, true);
                break;
            case pf::vbKeyLeft:
                p = MainCode5::FNFindSelNow();
                if (p >= 1 && p - n >= 1) MoveTo(*w, p - n, false);
                break;
            case pf::vbKeyDown:
                p = MainCode5::FNFindSelNow();
                if (p >= 1 && p != last) MoveTo(*w, p + 1, true);
                break;
            case pf::vbKeyUp:
                p = MainCode5::FNFindSelNow();
                if (p > 1) MoveTo(*w, p - 1, false);
                break;
            case pf::vbKeyPageUp:
            case pf::vbKeyPageDown: break;
            case pf::vbKeyHome:
            case pf::vbKeyEnd: JumpTo(*w, keyCode == pf::vbKeyHome); break;
            default: return;
        }
        keyCode = 0;
    });
}

}  // namespace Lists
