// bench/fuzz/fuzz_harness.h: what every file reader's fuzz target shares.
// The program starts once, headless, in a folder of the run's own; each input
// gets factory tables, a fresh data root and the platform's fuzz answers, and
// after the reader the checks that hold for every file: no unchecked value
// reached a table or a conversion, every count and code stays inside what
// its users index, and a refused file left the show as it was. A failed
// check aborts, so libFuzzer keeps the input.
//
// A target is one file:
//     extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
//         fuzz::Input input(data, size);
//         input.Refused(!Reader(input.Write("x.ext"), input.Folder()));
//         return 0;
//     }
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace fuzz {

// Ends the run with the reason; libFuzzer keeps the input that led here.
[[noreturn]] void Fail(const std::string& why);

// Six items a merge or a comparison can match in every way: two on FOH
// (Wash, Fill), two on 1st Elec (both Spot), a Special with neither Position
// nor Unit#, a Special with a Unit# only; Channels 10 to 60, IDs 101 to 106,
// External IDs E1 to E6.
void SmallShow();

// The list checks File > Open runs on a show read, then what they leave:
// every list in a sound order, every item naming a name its list shows, and
// no slot without a name keeping a note, a lock flag or a type's detail but
// its kind for the next name stored there.
void VerifyListsAsOpenDoes();

class Input {
public:
    Input(const uint8_t* data, std::size_t size);
    ~Input();
    Input(const Input&) = delete;
    Input& operator=(const Input&) = delete;

    std::string_view Bytes() const { return bytes_; }
    // Takes the first byte of the input (0 once none is left) to choose a
    // setting; Bytes() then starts after it.
    uint8_t TakeByte();
    // The data root of this input, with a trailing separator.
    const std::string& Folder() const { return folder_; }
    // Writes Bytes() to the named file in the data root; returns the name.
    std::string Write(const std::string& name) const;
    // The show's file bytes now: a refusal must leave them as they are.
    void KeepShow();
    // Fails unless the show is as KeepShow found it, whatever the reader
    // said: for the steps that must put the show back on every way out.
    void ShowAsKept(const std::string& after) const;
    // What the reader said. A refused file must leave the show kept (when
    // KeepShow was called) and may have reported one error on its way to
    // the refusal; a file taken may report none.
    void Refused(bool refused);

private:
    void CheckTables() const;
    void CheckErrors(bool refused) const;

    std::string bytes_;
    std::string folder_;
    std::string kept_;
    bool keeping_ = false;
    bool judged_ = false;
};

// The Importing window's settings from the input's first bytes: the
// separator (returned: tab or comma), skipping the first record, the ignore
// text, the field count and each field's category (any an automated-action
// file may hold); the rest of the input becomes the file image, its
// encoding settled as the Importing window settles it.
int16_t ImportSettings(Input& input);

// The File Compare window's choices from a byte: bits 0 to 4 the five
// reports (to the clipboard), bit 7 the Channel Hookup as paperwork.
void CompareChoices(uint8_t choices);

}  // namespace fuzz
