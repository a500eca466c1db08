// interchange/export/delimited_export.cpp: one writer for the tab and the
// comma file; they differ in the separator, the comma file's quoting and the
// label record's limit.
#include "interchange/export/delimited_export.h"

#include <string_view>

#include "core/error_trap.h"
#include "core/text_edits.h"
#include "core/watch_pointer.h"
#include "files/file_paths.h"
#include "model/delimited_text.h"
#include "model/print_limits.h"
#include "model/value_text.h"
#include "platform/runtime/files.h"
#include "platform/windows/form.h"
#include "platform/windows/input.h"
#include "platform/windows/msgbox.h"
#include "state/code_numbers.h"
#include "state/interchange_state.h"
#include "state/settings_state.h"
#include "state/show_state.h"
#include "state/show_tables.h"

namespace File3 {

namespace {

struct FileKind {
    char separator;
    // The label record's limit; an item record's is always ItemRecordLimit.
    std::size_t labelLimit;
    std::string_view procedure;
};
constexpr std::size_t ItemRecordLimit = 32000;
constexpr FileKind TabFile{'\t', ItemRecordLimit, "FNSaveTabFile"};
constexpr FileKind CommaFile{',', 250, "FNSaveCommaFile"};

// A separator or line end inside a field would break the record.
std::string Flattened(std::string text) {
    for (char& c : text)
        if (c == '\t' || c == '\r' || c == '\n') c = ' ';
    return text;
}

// The field as written: quoted where the program's reader or a spreadsheet
// would read it otherwise, and in the comma file also where it holds a quote.
std::string AsField(const FileKind& kind, const std::string& text) {
    const bool quoted = QW1::FieldNeedsQuotes(text, kind.separator, '"') ||
                        (kind.separator == ',' && text.find('"') != std::string::npos);
    return quoted ? QW1::QuotedField(text, '"') : text;
}

// One record built field by field. A field the limit leaves out keeps its
// column as an empty field, so the later ones stay under their labels.
class Record {
public:
    Record(const FileKind& kind, std::size_t limit, bool firstAlwaysFits)
        : kind_(kind), limit_(limit), firstAlwaysFits_(firstAlwaysFits) {}

    // False when the field was left out.
    bool Append(const std::string& raw) {
        const std::string field = AsField(kind_, Flattened(raw));
        const bool first = columns_++ == 0;
        const bool fits = (first && firstAlwaysFits_) || text_.size() + field.size() + 1 < limit_;
        if (!first) text_ += kind_.separator;
        if (fits) text_ += field;
        return fits;
    }
    std::string Line() const { return text_ + "\r\n"; }

private:
    const FileKind& kind_;
    std::size_t limit_;
    bool firstAlwaysFits_;
    std::string text_;
    int columns_ = 0;
};

void Notice(pf::BoxPrompt prompt) {
    pf::SetScreenMousePointer(pf::vbDefault);
    pf::MsgBox(prompt, pf::vbOKOnly + pf::vbCritical);
}

// The included positions' categories, in column order.
template <class Each>
void ForEachIncluded(Each&& each) {
    for (int n = 1; n <= ExportFieldCount && n <= MapFields; ++n)
        if (ExportMap(n, MapUse) == -1) each(int(ExportMap(n, MapCategory)));
}

std::string LabelLine(const FileKind& kind) {
    Record record(kind, kind.labelLimit, false);
    ForEachIncluded([&](int category) {
        if (!record.Append(QW2::TrimAll(CategoryNames(category, LongName))))
            Notice("Hmmm...\r\nCategory labels are too long\r\nfor export, so the first row\r\nwill be missing some.");
    });
    return record.Line();
}

std::string FieldText(int item, int category) {
    const bool number = category == ChannelCategory || category == DimmerCategory || category == CircuitNumCategory;
    std::string text;
    if (number && (ExportOptionBits & ExportWholeNumbers) != 0) {
        text = std::to_string(ItemTable(item, category) / 10);
    } else if (category == WattageCategory && (ExportOptionBits & ExportPlainWatts) != 0) {
        text = std::to_string(ItemTable(item, category));
    } else {
        text = QW1::FNMakeStringStr(item, category);
    }
    if ((ExportOptionBits & ExportFillBlanks) != 0 && text.empty()) text = ExportFillText;
    return text;
}

// The item's record; full is set when a field did not fit, which ends the export.
std::string ItemLine(const FileKind& kind, int item, bool& full) {
    Record record(kind, ItemRecordLimit, true);
    ForEachIncluded([&](int category) {
        if (record.Append(FieldText(item, category))) return;
        Notice("Sorry!\r\nText and numbers for each item\r\ncannot exceed 32000 characters.");
        full = true;
    });
    return record.Line();
}

int16_t SaveDelimited(const FileKind& kind, const std::string& name, const std::string& folder) {
    ErrorTrap trap(kind.procedure, "File3");
    if (File4::FNIsReadOnly(name, folder)) {
        pf::MsgBox({"Sorry!\r\n\"" + name + "\"\r\nis locked!", pf::Here()}, pf::vbOKOnly + pf::vbCritical);
        return 0;
    }
    const int16_t keptOptionBits = OptionBits;
    const bool stripParentheses = (ExportOptionBits & ExportStripParentheses) != 0;
    if (stripParentheses) OptionBits = int16_t(OptionBits & ~ChannelInParentheses);

    std::string bytes;
    const bool selectedOnly = ExportSelectedOnly != 0;
    const int lastRow = selectedOnly ? gNF : gTN - 1;
    trap(1, [&] {
        if (ExportNoLabels == 0) bytes += LabelLine(kind);
    });
    trap(2, [&] {
        int16_t watch = 0;
        bool full = false;
        for (int row = 0; row <= lastRow && !full; ++row) {
            const int item = selectedOnly ? RowList(1, row) : row;
            watch = QW2::FNanimatedWatch(WatchFirstFrame, WatchLastFrame, watch);
            if (selectedOnly && gSel(row) != WholeRowMask) continue;
            if (!QW1::FNLimitOK(int16_t(item))) continue;
            bytes += ItemLine(kind, item, full);
        }
    });
    // The file is replaced only once it is whole, and only a write that
    // happened counts as done.
    bool written = false;
    trap(3, [&] {
        pf::SafeWrite(folder + name, bytes);
        written = true;
    });

    pf::SetScreenMousePointer(pf::vbDefault);
    if (stripParentheses) OptionBits = keptOptionBits;
    return written ? -1 : 0;
}

}  // namespace

int16_t FNSaveTabFile(const std::string& name, const std::string& folder) {
    return SaveDelimited(TabFile, name, folder);
}

int16_t FNSaveCommaFile(const std::string& name, const std::string& folder) {
    return SaveDelimited(CommaFile, name, folder);
}

}  // namespace File3
