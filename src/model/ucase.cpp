// model/ucase.cpp: Windows-1252 upper case.
#include "model/ucase.h"

char UCaseChar(char c) {
    const auto u = static_cast<unsigned char>(c);
    if (u >= 'a' && u <= 'z') return static_cast<char>(u - 32);
    // à to þ, except the division sign ÷ (247), sit 32 above their capitals.
    if (u >= 224 && u <= 254 && u != 247) return static_cast<char>(u - 32);
    switch (u) {
        case 154: return static_cast<char>(138);  // š
        case 156: return static_cast<char>(140);  // œ
        case 158: return static_cast<char>(142);  // ž
        case 255: return static_cast<char>(159);  // ÿ
        default: return c;
    }
}

std::string UCase(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = UCaseChar(c);
    return out;
}
