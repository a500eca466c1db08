// checks/error_checks_dimmers.h: error checks 25 to 32: dimmers outside every
// range, overloaded, bad or used in more than one channel, and circuits
// overloaded or fed by more than one dimmer, ordinary (the Circuit#) and
// multi-cable (the Circuit Name with its Circuit#).
#pragma once
#include <cstdint>

class ErrorFindings;

namespace ErrorChks {

constexpr int16_t FirstDimmerCheck = 25;
constexpr int16_t LastDimmerCheck = 32;

// Runs check n (25 to 32) and writes its findings.
void RunDimmerCheck(int16_t n, ErrorFindings& out);

}  // namespace ErrorChks
