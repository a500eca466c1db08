// platform/runtime/text1252.cpp: Windows-1252 to Unicode and back.
#include "platform/runtime/text1252.h"

#include <QString>

namespace pf {

namespace {

// 0x80-0x9F; 0 marks the five codes Windows-1252 leaves undefined, which pass
// through as the C1 control of the same number.
constexpr char16_t kHigh[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
                                0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
                                0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

char16_t ToUnicode(unsigned char c) {
    if (c >= 0x80 && c <= 0x9F && kHigh[c - 0x80] != 0) return kHigh[c - 0x80];
    return c;
}

char FromUnicodeChar(char16_t u) {
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) return static_cast<char>(u);
    for (int i = 0; i < 32; ++i) {
        if (kHigh[i] == u) return static_cast<char>(0x80 + i);
        if (kHigh[i] == 0 && u == 0x80 + i) return static_cast<char>(u);
    }
    return '?';
}

}  // namespace

std::string FromUnicode(const QString& text) {
    std::string out;
    out.reserve(static_cast<std::size_t>(text.size()));
    for (qsizetype i = 0; i < text.size(); ++i) {
        QChar c = text.at(i);
        // A surrogate pair is one character with no Windows-1252 code.
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            out.push_back('?');
            ++i;
            continue;
        }
        out.push_back(FromUnicodeChar(c.unicode()));
    }
    return out;
}

QString ToQString(std::string_view text1252) {
    QString out;
    out.reserve(static_cast<qsizetype>(text1252.size()));
    for (char c : text1252) out.append(QChar(ToUnicode(static_cast<unsigned char>(c))));
    return out;
}

std::string Utf8To1252(std::string_view utf8) {
    return FromUnicode(QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())));
}

std::string Cp1252ToUtf8(std::string_view text1252) { return ToQString(text1252).toUtf8().toStdString(); }

}  // namespace pf
