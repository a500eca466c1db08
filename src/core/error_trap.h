// core/error_trap.h: the error trap that nearly every procedure carries.
//
// A procedure makes one Trap for its call and runs its numbered statements
// through it. A statement that fails is reported through frmError::ErrMsg
// with the procedure's and module's names, the statement number and the
// error number; the first failure of the call resumes with the next
// statement, the second leaves the procedure: every later statement is
// skipped and the procedure returns the result it holds.
//
//     int16_t FNExample(int16_t x) {
//         ErrorTrap trap("FNExample", "QW1");
//         int16_t result = 0;
//         trap(1, [&] { result = pf::ToInt16(x * 2); });
//         trap(2, [&] { result += Other(x); });  // Other has no trap of its own
//         return result;
//     }
//
// A procedure without a trap simply lets the exception travel to its caller,
// whose trap reports it under the caller's name at the call statement.
#pragma once
#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "platform/runtime/rt.h"

// Receives every trapped error: procedure, module, statement number, error number.
using ErrorSink = void (*)(std::string_view procedure, std::string_view module, int16_t line, int32_t number);
// Until a sink is set an error is kept in LastError and written to standard error.
void SetErrorSink(ErrorSink sink);

class ErrorTrap {
public:
    ErrorTrap(std::string_view procedure, std::string_view module) : procedure_(procedure), module_(module) {}
    ErrorTrap(const ErrorTrap&) = delete;
    ErrorTrap& operator=(const ErrorTrap&) = delete;

    // Runs statement `line`; false once the procedure must leave.
    template <class Statement>
    bool operator()(int16_t line, Statement&& statement) {
        if (left_) return false;
        try {
            statement();
            return true;
        } catch (...) {
            return Failed(line);
        }
    }

    // True after the second failure: the procedure is leaving.
    bool Left() const { return left_; }

private:
    // Reports the exception in flight; decides between resuming and leaving.
    bool Failed(int16_t line);

    std::string_view procedure_;
    std::string_view module_;
    bool resumed_ = false;
    bool left_ = false;
};

// The numbered steps of a job that ends early: a step runs through the trap
// unless the job has stopped, and the trap leaving stops it too. The trap
// itself goes on serving the statements after the steps.
class TrapSteps {
public:
    explicit TrapSteps(ErrorTrap& trap) : trap_(trap) {}

    // True when the step ran to its end and the job goes on: a step the trap
    // resumed after did not, though the later steps still run.
    template <class Statement>
    bool operator()(int16_t line, Statement&& statement) {
        if (stopped_) return false;
        bool done = false;
        trap_(line, [&] {
            statement();
            done = true;
        });
        if (trap_.Left()) stopped_ = true;
        return done && !stopped_;
    }
    // Skips every later step, without an error.
    void Stop() { stopped_ = true; }
    bool Stopped() const { return stopped_; }

private:
    ErrorTrap& trap_;
    bool stopped_ = false;
};

// Runs `statement`; a runtime error with one of the expected numbers goes to
// `answer` instead of travelling on, any other error travels on.
template <class Statement, class Answer>
void OnErrors(std::initializer_list<int32_t> expected, Statement&& statement, Answer&& answer) {
    try {
        statement();
    } catch (const pf::RtError& e) {
        if (std::find(expected.begin(), expected.end(), e.Number()) == expected.end()) throw;
        answer();
    }
}

// A trap for the few procedures whose failure is harmless: errors are dropped.
template <class Statement>
void IgnoreErrors(Statement&& statement) {
    try {
        statement();
    } catch (...) {
    }
}

// As IgnoreErrors, running `instead` (its errors dropped too) when `statement` fails.
template <class Statement, class Instead>
void IgnoreErrors(Statement&& statement, Instead&& instead) {
    try {
        statement();
    } catch (...) {
        IgnoreErrors(instead);
    }
}
