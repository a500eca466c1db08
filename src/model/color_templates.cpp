// model/color_templates.cpp: combining and splitting the Color and Template columns.
#include "model/color_templates.h"

#include <vector>

#include "core/error_trap.h"
#include "core/progress.h"
#include "core/text_edits.h"
#include "core/watch_pointer.h"
#include "model/phrase_lists.h"
#include "model/phrase_pruning.h"
#include "platform/windows/form.h"
#include "platform/windows/input.h"
#include "platform/windows/msgbox.h"
#include "state/code_numbers.h"
#include "state/phrase_tables.h"
#include "state/show_state.h"
#include "state/show_tables.h"
#include "state/text_reader_state.h"

namespace {

// Names missing from a list are added without queueing its re-sort.
constexpr int16_t ConvertersAddNames = 2;
constexpr const char* FactorySeparatorWord = ",";
constexpr const char* FactoryTemplateKey = "T:";

// `part` appended to `list` with the separator word between.
void Join(std::string& list, const std::string& part) {
    if (list.empty()) list = part;
    else list += gCSStr + part;
}

// The next part of the phrase in ParseLine. Without a separator word the
// whole phrase is one part: no separator could ever be found in it.
std::string NextPart() {
    if (!gCSStr.empty()) return Display2::FNParseSepStr(gCSStr);
    std::string whole = QW2::TrimAll(ParseLine);
    ParseLine.clear();
    return whole;
}

// A Color phrase taken apart: its colors, and the templates written behind
// the key word.
struct SplitPhrase {
    std::string colors;
    std::string templates;
};

SplitPhrase SplitText(const std::string& phrase) {
    SplitPhrase split;
    ParseLine = phrase;
    while (!ParseLine.empty()) {
        std::string part = NextPart();
        if (part.empty()) continue;
        const std::size_t key = part.find(gGBOStr);
        if (key == std::string::npos) {
            Join(split.colors, part);
            continue;
        }
        if (key == 0) {
            part = part.substr(gGBOStr.size());
        } else if (key + 1 < part.size()) {
            Join(split.colors, QW2::TrimAll(std::string_view(part).substr(0, key)));
            part = part.substr(key + gGBOStr.size());
        }
        if (!part.empty()) Join(split.templates, part);
    }
    split.colors = QW2::TrimAll(split.colors);
    // "R02+T:G1" leaves the colors-in-one-frame word dangling.
    const std::size_t frameWord = gACSStr.size();
    if (frameWord > 0 && split.colors.size() > frameWord &&
        split.colors.compare(split.colors.size() - frameWord, frameWord, gACSStr) == 0)
        split.colors = QW2::TrimAll(std::string_view(split.colors).substr(0, split.colors.size() - frameWord));
    split.templates = QW2::TrimAll(split.templates);
    return split;
}

// The slot of the text in the list, added when missing; 0 for no text.
// False when the list is full (the user has been told).
bool SlotOf(const std::string& text, int list, int16_t& slot) {
    slot = 0;
    if (text.empty()) return true;
    if (QW1::FNOneFifty(text, int16_t(list), ConvertersAddNames) == 1) {
        QW2::NamesFull(int16_t(list));
        return false;
    }
    slot = gHIX;
    return true;
}

// The items of each Color slot, in item order, found in one pass so that the
// visit of the Color list stays linear in the items.
class ItemsByColor {
public:
    ItemsByColor() : first_(MaxPhrases + 2, -1), next_(std::size_t(gTN > 0 ? gTN : 0), -1) {
        for (int item = gTN - 1; item >= 0; --item) {
            const int slot = ItemTable(item, ColorCategory);
            if (slot < 0 || slot > MaxPhrases + 1) continue;
            next_[std::size_t(item)] = first_[std::size_t(slot)];
            first_[std::size_t(slot)] = item;
        }
    }
    int First(int slot) const { return slot < 0 || slot > MaxPhrases + 1 ? -1 : first_[std::size_t(slot)]; }
    int Next(int item) const { return next_[std::size_t(item)]; }

private:
    std::vector<int> first_;
    std::vector<int> next_;
};

void Yield() {
    IgnoreErrors([] { pf::DoEvents(); });
}

// Closes the progress display; a short job's closing step leaves the
// hourglass, which the job's end takes away.
void EndProgress(int32_t total, const std::string& caption) {
    QW1::ShowProgress(total + 1, total, caption);
    pf::SetScreenMousePointer(pf::vbDefault);
    Yield();
}

}  // namespace

namespace Display2 {

std::string FNParseSepStr(std::string_view separators) {
    ErrorTrap trap("FNParseSepStr", "Display2");
    std::string part;
    trap(1, [&] {
        if (ParseLine.empty() || separators.empty()) return;
        for (char separator : separators) {
            if (!part.empty()) break;
            const std::size_t at = ParseLine.find(separator);
            if (at == std::string::npos) continue;
            if (at > 0) part = ParseLine.substr(0, at);
            ParseLine.erase(0, at + 1);
        }
        if (part.empty()) {
            part = ParseLine;
            ParseLine.clear();
        }
        part = QW2::TrimAll(part);
    });
    return part;
}

int16_t CombineColorTemp() {
    ErrorTrap trap("CombineColorTemp", "Display2");
    int16_t joined = -1;
    const std::string caption = "Combining Colors && Templates";
    trap(1, [] {
        ProgressStart = MillisecondOfDay();
        if (gCSStr.empty()) {
            gCSStr = FactorySeparatorWord;
            DocDirty(DocPrefs) = -1;
        }
        if (gGBOStr.empty()) {
            gGBOStr = FactoryTemplateKey;
            DocDirty(DocPrefs) = -1;
        }
    });
    bool walked = false;
    trap(2, [&] {
        for (int item = gTN - 1; item >= 0; --item) {
            QW1::ShowProgress(gTN - item, gTN, caption);
            Yield();
            const int16_t templateSlot = ItemTable(item, TemplateCategory);
            if (templateSlot <= 0) continue;
            ParseLine = PhraseText(templateSlot, TemplateList);
            std::string templates;
            while (!ParseLine.empty()) {
                const std::string part = FNParseSepStr(gCSStr);
                if (!part.empty()) Join(templates, gGBOStr + part);
            }
            if (templates.empty()) continue;
            const int16_t colorSlot = ItemTable(item, ColorCategory);
            const std::string color = colorSlot > 0 ? PhraseText(colorSlot, ColorList) : std::string();
            const std::string combined = color.empty() ? templates : color + gCSStr + templates;
            int16_t slot = 0;
            // The items not reached keep their two columns.
            if (!SlotOf(combined, ColorList, slot)) {
                joined = 0;
                break;
            }
            if (slot == 0) continue;
            ItemTable(item, ColorCategory) = slot;
            ItemTable(item, TemplateCategory) = 0;
        }
        walked = true;
    });
    trap(3, [&] { EndProgress(gTN, caption); });
    return walked ? joined : int16_t(0);
}

void SplitColorToTemp() {
    ErrorTrap trap("SplitColorToTemp", "Display2");
    trap(1, [] {
        for (int item = 0; item <= MaxItems; ++item) ScratchList(item) = 0;
    });
    if (gGBOStr.empty()) return;
    const std::string caption = "Separating Colors && Templates";
    const int16_t positions = gEX(ColorList);
    trap(2, [&] {
        ProgressStart = MillisecondOfDay();
        const ItemsByColor items;
        for (int p = 0; p <= positions; ++p) {
            QW1::ShowProgress(p, positions, caption);
            Yield();
            const int16_t slot = CategoryOrderPointers(p, ColorList);
            const SplitPhrase split = SplitText(PhraseText(slot, ColorList));
            int16_t newColor = 0, newTemplate = 0;
            if (!SlotOf(split.colors, ColorList, newColor) || !SlotOf(split.templates, TemplateList, newTemplate))
                break;
            for (int item = items.First(slot); item >= 0; item = items.Next(item)) {
                if (ScratchList(item) != 0) continue;
                ItemTable(item, ColorCategory) = newColor;
                // A Color that names no template leaves the item's own
                // Template alone: the show merged into keeps its column, and
                // so do the items an export could not combine.
                if (!split.templates.empty()) ItemTable(item, TemplateCategory) = newTemplate;
                ScratchList(item) = 1;
            }
        }
    });
    trap(3, [&] {
        qw::Unused(int16_t(ColorList), 0);
        EndProgress(positions, caption);
    });
}

void TemplatesMovedNote() {
    ErrorTrap trap("TemplatesMovedNote", "Display2");
    trap(1, [] {
        pf::SetScreenMousePointer(pf::vbDefault);
        pf::MsgBox("Templates have been moved\r\ninto their own column.", pf::vbInformation);
    });
}

}  // namespace Display2
