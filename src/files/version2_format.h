// files/version2_format.h: the show file of the program's earlier version
// (and the still older version 1): first lines, fixed counts and caps, and
// where its item fields and phrase lists go in a show. Shared by its writer
// and reader.
#pragma once
#include <cstdint>

#include "state/code_numbers.h"
#include "state/phrase_tables.h"

namespace Version2File {

inline constexpr const char* FirstLineV1 = "QWFORMAT V1 4/30/88";
inline constexpr const char* FirstLineV2Old = "QWFORMAT V2 5/30/89";
// The version-2 first line the program writes.
inline constexpr const char* FirstLine = "QWFORMAT V2 1/01/92";
inline constexpr const char* SortFlagsLine = "SortFlags";
inline constexpr const char* EndLine = "QW2 EOF";
// The show note a blank note is written as.
inline constexpr const char* BlankShowNote = "From QW3 for Windows";

// The document slot of the last version-2 export.
constexpr int DocVersion2Export = 10;

// Origin codes: the platform that wrote a file, told by its degree sign.
constexpr int OriginPC = 0;
// The volts a rating is taken at when none are given.
constexpr int16_t AssumedVolts = 120;
// Capacities in watts past this are written as 0.
constexpr int32_t LargestWatts = 32000;

// Last indexes the format fixes.
constexpr int LastField = 10;
constexpr int LastListWritten = 4;
constexpr int LastFrameSlot = 20;
constexpr int LastItemWritten = 2000;
constexpr int LastRangeWritten = 30;
constexpr int LastFootnoteWritten = 20;
constexpr int LastPair = 20;
constexpr int LastRackEntry = 60;
constexpr int LastTypeDetailWritten = 4;
// The last of the bad dimmers a file lists: its readers keep no more.
constexpr int LastBadDimmer = 100;
// Zeros of the line after the footnotes.
constexpr int ZerosAfterFootnotes = 26;

// Item fields in file order: name, definition line and category.
struct Field {
    const char* name;
    const char* definition;
    int16_t category;
};
inline constexpr Field Fields[LastField + 1] = {
    {"Dimmer", "0,0,0,0", DimmerCategory},        {"Unit#", "0,0,1,1", UnitCategory},
    {"Circuit#", "0,0,2,2", CircuitNumCategory},  {"Wattage", "0,0,3,3", WattageCategory},
    {"Channel", "0,0,4,4", ChannelCategory},      {"Position", "0,1,0,0", PositionCategory},
    {"Instrument Type", "0,1,1,0", TypeCategory}, {"Color", "0,1,2,0", ColorCategory},
    {"Purpose", "0,1,3,0", PurposeCategory},      {"Circuit Name", "0,1,4,0", CircuitNameCategory},
    {"Marks etc.", "0,2,5,6", MarkCategory},
};
// The one mark the format keeps: mark 15, bit 14; a file's marks field
// keeps bits 14 and 15 alone.
constexpr int16_t KeptMarkBit = 16384;
constexpr int KeptMarkMask = 49152;

// The highest slot written of each list position's list.
inline constexpr int16_t ListCaps[LastListWritten + 1] = {150, 150, 150, 400, 150};

}  // namespace Version2File

namespace File {

// The show's list of a version-2 list position; -1 for positions 6 to 9,
// which have none.
constexpr int16_t FNOldListToList(int16_t position) {
    constexpr int16_t Lists[] = {PositionList, InstrumentTypeList, ColorList,
                                 PurposeList,  CircuitNameList,    CircuitNameList};
    return position >= 0 && position <= 5 ? Lists[position] : int16_t(-1);
}

// The category of a version-2 item field position; -1 for none.
constexpr int16_t FNOldFieldToCat(int16_t position) {
    return position >= 0 && position <= Version2File::LastField ? Version2File::Fields[position].category
                                                                : int16_t(NoCategory);
}

}  // namespace File
