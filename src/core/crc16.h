// core/crc16.h: one byte's step of the CRC-CCITT register (polynomial 0x1021,
// message bits shifted in at the low end, no bits appended).
#pragma once
#include <cstdint>

namespace FileCalc {

// The register after one byte (0 to 255). The register travels as
// high byte * 65536 + low byte, starting at 0.
int32_t FNCalcCRC(int32_t reg, int16_t byte);

}  // namespace FileCalc
