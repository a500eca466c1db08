// files/show_file_format.h: the version-3 show file's first lines, section
// headers, fixed counts and end, shared by its writer and reader.
#pragma once

#include "state/counting_state.h"
#include "state/phrase_tables.h"
#include "state/type_kinds.h"

namespace ShowFile {

inline constexpr const char* Extension = ".qw3";
inline constexpr const char* UntitledName = "Untitled.qw3";
// Items between two turns of the window system while a show is read or written.
constexpr int ItemsPerTurn = 250;

// The current format and the five older ones it still reads, oldest first.
inline constexpr const char* FirstLine = "QWFORMAT V3 2/8/99";
inline constexpr const char* Mac100596 = "QWMACFORMAT V3 10/5/96";
inline constexpr const char* Mac053197 = "QWMACFORMAT V3 5/31/97";
inline constexpr const char* Mac060297 = "QWMACFORMAT V3 6/2/97";
inline constexpr const char* Mac070197 = "QWMACFORMAT V3 7/1/97";
inline constexpr const char* Mac072097 = "QWMACFORMAT V3 7/20/97";

inline constexpr const char* FileIdHeader = "** File Identifier:";
inline constexpr const char* ShowInfoHeader = "** Show Info:";
inline constexpr const char* VocabularyHeader = "** Vocabulary:";
inline constexpr const char* InterpretationsHeader = "** Interpretations:";
inline constexpr const char* HighestHeader = "** Category Highest:";
inline constexpr const char* PhrasesHeader = "** Category Phrases:";
inline constexpr const char* OrderHeader = "** Category Order Pointers:";
inline constexpr const char* ReverseHeader = "** Category Reverse Pointers:";
inline constexpr const char* HighLowHeader = "** Highest & Lowest Numbers:";
inline constexpr const char* FramesHeader = "** Frame & Equipment Info:";
inline constexpr const char* ItemsHeader = "** Item Info:";
inline constexpr const char* ControlHeader = "** Control:";
inline constexpr const char* LockFlagsHeader = "** Position Lock Flags:";
inline constexpr const char* PositionNotesHeader = "** Position Notes:";
inline constexpr const char* CircuitNotesHeader = "** Circuit Notes:";
inline constexpr const char* FootnotesHeader = "** Footnotes:";
inline constexpr const char* MarkNotesHeader = "** Mark Notes:";
inline constexpr const char* FunctionKeysHeader = "** Function Keys:";
inline constexpr const char* FocusChartsHeader = "** 2 Focus Charts:";
inline constexpr const char* HeaderOverridesHeader = "** Page Header Overrides:";
inline constexpr const char* LayoutFileHeader = "** Printed Using Layout File:";
inline constexpr const char* UniversesHeader = "** DMX Universes:";
inline constexpr const char* UniverseLabelsHeader = "** DMX Universe Labels:";
inline constexpr const char* EndLine = "QW3 EOF";
// After the end line, with no line end behind it.
constexpr char EndByte = 26;

// Last indexes the format fixes.
constexpr int LastTitleLine = 7;
constexpr int LastList = 9;
// The frame sizes: the labels and the color sheet after them.
constexpr int LastFrameSlot = ColorSheetSlot;
constexpr int FrameFormat = 1;
constexpr int LastTypeDetail = 5;
// Whether an instrument type's detail row may hold the value: the frame label
// (LastFrameLabel, the last the Color Frames window shows and the counts
// size) and the kind are indexes their users take; the other rows are plain
// numbers. Every reader of type details and the Color Frames window keep to it.
constexpr bool TypeDetailKnown(int row, int value) {
    if (row == TypeFrameLabel) return value >= 0 && value <= LastFrameLabel;
    if (row == TypeKind) return value >= KindLight && value <= KindOther;
    return true;
}
constexpr int LastSetting = 10;
constexpr int LastRangeField = 12;
constexpr int LastRangeFieldOneSystem = 10;
constexpr int LastDetailField = 4;
constexpr int LastMark = 15;
constexpr int LastFunctionKey = 9;
constexpr int FirstFunctionKey = 2;
constexpr int LastHeaderSlot = 10;
constexpr int LastHeaderAttr = 9;
constexpr int LastUniverse = 9;
constexpr int LastHighLow = 10;
// The origin code names the platform that wrote the file by its degree sign:
// this program's (Windows-1252), the PC's (code page 437) or the Macintosh's.
constexpr int OriginThisProgram = 3;
constexpr char DegreeSign = char(176);
constexpr char PcDegreeSign = char(248);
constexpr char MacDegreeSign = char(161);
// Width of the mark letters.
constexpr int MarkSymbolsWidth = 15;

}  // namespace ShowFile
