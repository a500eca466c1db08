// interchange/patch/ascii_patch.cpp: the patch list and the USITT ASCII file.
#include "interchange/patch/ascii_patch.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "core/error_trap.h"
#include "core/text_edits.h"
#include "core/watch_pointer.h"
#include "dimmers/dim_details.h"
#include "model/doc_slots.h"
#include "model/print_limits.h"
#include "model/value_text.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/files.h"
#include "platform/windows/form.h"
#include "platform/windows/input.h"
#include "platform/windows/msgbox.h"
#include "state/code_numbers.h"
#include "state/dimmer_tables.h"
#include "state/show_state.h"
#include "state/show_tables.h"

namespace MainCode5 {

namespace {

// A USITT ASCII line: 7-bit printable characters, at most 80 of them.
constexpr std::size_t AsciiLineLength = 80;

std::string CommentLine(std::string_view text) {
    std::string line = "!" + std::string(text);
    for (char& c : line)
        if (static_cast<unsigned char>(c) < 32 || static_cast<unsigned char>(c) > 126) c = '?';
    if (line.size() > AsciiLineLength) line.resize(AsciiLineLength);
    return line + "\r\n";
}

// The dimmer an item patches: a regular dimmer's letter names no dimmer of
// its own, a multiplexed one's does, and so does any letter of a dimmer the
// system has no entry for.
int16_t PatchedDimmer(int16_t stored, int16_t system) {
    const int16_t whole = int16_t(stored / 10 * 10);
    const int16_t slot = Utilities::FNLocateDimDetail(whole, system);
    return slot > 0 && DimmerDetails(slot, DetailMultiplexed) == 0 ? whole : stored;
}

}  // namespace

int16_t FNExpPatchInit(int16_t system) {
    ErrorTrap trap("FNExpPatchInit", "MainCode5");
    trap(1, [] {
        pf::SetScreenMousePointer(pf::vbHourglass);
        gNF = -1;
    });
    trap(2, [&] {
        // A dimmer takes the channel of its first item that has one.
        std::vector<bool> listed(32768, false);
        for (int item = 0; item < gTN; ++item) {
            const int16_t stored = ItemTable(item, DimmerCategory);
            if (stored <= 0 || ItemTable(item, SystemCategory) != system || !QW1::FNLimitOK(int16_t(item))) continue;
            const int16_t channel = int16_t(ItemTable(item, ChannelCategory) / 10);
            if (channel < 1) continue;
            const int16_t dimmer = PatchedDimmer(stored, system);
            if (listed[std::size_t(dimmer)]) continue;
            listed[std::size_t(dimmer)] = true;
            ++gNF;
            RowList(0, gNF) = dimmer;
            RowList(1, gNF) = channel;
        }
    });
    pf::SetScreenMousePointer(pf::vbDefault);
    if (gNF >= 0) return -1;
    trap(3, [] { pf::MsgBox("There are no dimmers to patch!", pf::vbOKOnly + pf::vbCritical); });
    return 0;
}

void ExpAscPatchDo(const std::string& path) {
    ErrorTrap trap("ExpAscPatchDo", "MainCode5");
    const int16_t keptInterpretation = Interpretations(DimmerCategory);
    Interpretations(DimmerCategory) = InterpPlainDimmer;
    std::vector<std::pair<int16_t, int16_t>> entries;
    trap(1, [&] {
        for (int r = 0; r <= gNF; ++r) entries.emplace_back(RowList(0, r), RowList(1, r));
        std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        for (std::size_t r = 0; r < entries.size(); ++r) {
            RowList(0, int(r)) = entries[r].first;
            RowList(1, int(r)) = entries[r].second;
        }
    });
    bool written = false;
    if (!entries.empty()) {
        std::string bytes;
        trap(2, [&] {
            bytes = "IDENT 3:0\r\n";
            QW2::StampDateTime();
            const pf::DateTime now = pf::Now();
            bytes += CommentLine(" Patch file created by Qwendolrake 3 for Windows");
            bytes += CommentLine(" Version 3");
            bytes += CommentLine(" Source File: " + DocNames(DocShow));
            bytes += CommentLine(" Show Title: " + ShowInfo(1));
            bytes += CommentLine(" Dated: " + DatedText);
            bytes += CommentLine(" Time: " + TimeText);
            bytes += CommentLine(" This file was created on " + pf::FormatDate(now, "Long Date") + " at " +
                                 pf::FormatDate(now, "Long Time"));
            bytes += CommentLine("");
        });
        trap(3, [&] {
            int16_t watch = 0;
            for (const auto& [dimmer, channel] : entries) {
                watch = QW2::FNanimatedWatch(WatchFirstFrame, WatchLastFrame, watch);
                bytes += "PATCH\t1\t " + std::to_string(channel) + " \t" +
                         QW2::TrimAll(QW1::FNMakeBareStringStr(dimmer, DimmerCategory)) + "\t100\r\n";
            }
            bytes += "ENDDATA\r\n";
        });
        trap(4, [&] {
            pf::SafeWrite(path, bytes);
            written = true;
        });
        pf::SetScreenMousePointer(pf::vbDefault);
    }
    Interpretations(DimmerCategory) = keptInterpretation;
    if (written)
        trap(5, [&] {
            pf::MsgBox({"\"" + path + "\"\r\nhas been saved.", pf::Here()}, pf::vbOKOnly + pf::vbInformation);
        });
    pf::SetScreenMousePointer(pf::vbDefault);
}

}  // namespace MainCode5
