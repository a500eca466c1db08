// interchange/import/import_records.cpp: reading records for the Importing window.
#include "interchange/import/import_records.h"

#include "core/error_trap.h"
#include "core/text_edits.h"
#include "model/delimited_text.h"
#include "platform/runtime/text1252.h"
#include "platform/windows/sound.h"
#include "state/file_state.h"
#include "state/import_window_state.h"
#include "state/interchange_state.h"
#include "state/text_reader_state.h"

namespace Import {
namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

// Bytes 80-BF.
bool Continuation(unsigned char c) { return (c & 0xC0) == 0x80; }

bool PlainAscii(std::string_view bytes) {
    for (const char c : bytes)
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    return true;
}

// The next record from ReadPos into ParseLine, trimmed as the import trims it.
void ReadRecord() {
    ParseLine = QW2::TrimKeep(QW1::FNReadRecordStr(FileImageLength, ImportSeparator), ImportSeparator);
}

// ParseLine's fields into ImportFieldValues 1 to most; the count split.
int SplitRecord(int most) {
    int count = 0;
    while (!ParseLine.empty() && count < most) {
        ++count;
        ImportFieldValues(count) = QW1::FNRecordFieldStr(ImportSeparator);
    }
    return count;
}

void ClearFields() {
    for (int n = 0; n <= MapFields; ++n) ImportFieldValues(n).clear();
}

}  // namespace

bool IsValidUtf8(std::string_view bytes) {
    std::size_t i = 0;
    const std::size_t size = bytes.size();
    while (i < size) {
        const auto c = static_cast<unsigned char>(bytes[i]);
        std::size_t more = 0;
        unsigned char low = 0x80, high = 0xBF;  // the second byte's range
        if (c < 0x80) more = 0;
        else if (c >= 0xC2 && c <= 0xDF) more = 1;
        else if (c == 0xE0) more = 2, low = 0xA0;
        else if (c == 0xED) more = 2, high = 0x9F;
        else if (c >= 0xE1 && c <= 0xEF) more = 2;
        else if (c == 0xF0) more = 3, low = 0x90;
        else if (c >= 0xF1 && c <= 0xF3) more = 3;
        else if (c == 0xF4) more = 3, high = 0x8F;
        else return false;
        if (size - i - 1 < more) return false;
        for (std::size_t k = 1; k <= more; ++k) {
            const auto next = static_cast<unsigned char>(bytes[i + k]);
            if (k == 1 ? next < low || next > high : !Continuation(next)) return false;
        }
        i += more + 1;
    }
    return true;
}

std::string TextAs1252(std::string_view bytes) {
    if (bytes.substr(0, ByteOrderMark.size()) == ByteOrderMark) bytes.remove_prefix(ByteOrderMark.size());
    if (PlainAscii(bytes) || !IsValidUtf8(bytes)) return std::string(bytes);
    return pf::Utf8To1252(bytes);
}

void FileImageTo1252() {
    ErrorTrap trap("FileImageTo1252", "Import");
    trap(1, [] {
        FileImage = TextAs1252(FileImage);
        FileImageLength = int32_t(FileImage.size());
    });
}

void ImportCountFields() {
    ErrorTrap trap("ImportInit", "Import");
    trap(1, [] {
        if (QuoteChar.empty() || QuoteChar[0] == '\0') QuoteChar = "\"";
        ParseLine.clear();
        ImportFieldCount = 0;
        ReadPos = 0;
        ClearFields();
    });
    trap(2, [] {
        ReadRecord();
        ImportFieldCount = int16_t(SplitRecord(MapFields));
        ImportRecordNumber = 1;
    });
}

void ImportScanNext() {
    ErrorTrap trap("ImportScanNext", "Import");
    trap(1, [] {
        ClearFields();
        if (ReadPos == -1) {
            pf::Beep();
            return;
        }
        ReadRecord();
        SplitRecord(ImportFieldCount);
        ++ImportRecordNumber;
    });
}

void ImportScanHome() {
    ErrorTrap trap("ImportScanHome", "Import");
    trap(1, [] {
        ClearFields();
        ReadPos = 0;
        ReadRecord();
        SplitRecord(ImportFieldCount);
        ImportRecordNumber = 1;
    });
}

}  // namespace Import
