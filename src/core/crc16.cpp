// core/crc16.cpp: the CRC step, bit by bit, as the register's two bytes.
#include "core/crc16.h"

#include "core/error_trap.h"

namespace FileCalc {

int32_t FNCalcCRC(int32_t reg, int16_t byte) {
    ErrorTrap trap("FNCalcCRC", "FileCalc");
    int32_t result = 0;
    trap(1, [&] {
        int32_t high = reg / 65536;
        int32_t low = reg - high * 65536;
        int32_t data = byte;
        for (int bit = 0; bit < 8; ++bit) {
            data *= 2;
            const int32_t in = data > 255 ? 1 : 0;
            data &= 0xFF;
            low = 2 * low + in;
            const int32_t carry = low > 255 ? 1 : 0;
            low &= 0xFF;
            high = 2 * high + carry;
            if (high > 255) {
                high = (high & 0xFF) ^ 0x10;
                low ^= 0x21;
            }
        }
        result = high * 65536 + low;
    });
    return result;
}

}  // namespace FileCalc
