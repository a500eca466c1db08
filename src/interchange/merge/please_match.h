// interchange/merge/please_match.h: the Please Match window's drawing: its
// columns laid out in the worksheet's Position sort order, the imported
// record above the candidate items, the row under a press and the hover
// text, in window twips.
#pragma once
#include <cstdint>
#include <string>

namespace PleaseMatch {

// The grid's body inside its black frame, and the marker column at its left;
// the right edges as designed, moved by the window's Widening().
constexpr int16_t BodyTop = 1770, BodyLeft = 195, BodyBottom = 3600, BodyRight = 6780;
constexpr int16_t FrameTop = 1755, FrameLeft = 180, FrameBottom = 3615, FrameRight = 6795;
constexpr int16_t MarkerRight = 480;
// The shown columns fit into ColumnsRoom twips from ColumnsLeft, and the
// window's Widening() more.
constexpr int16_t ColumnsLeft = 495;
constexpr int16_t ColumnsRoom = 6135;
// The imported record's row.
constexpr int16_t RecordTop = 1080, RecordBottom = 1320;
// The box that shows the whole text of the cell under the pointer.
constexpr int16_t HoverTop = 1440, HoverLeft = 4230, HoverBottom = 1680, HoverRight = 6930;
// The row under the pointer: a candidate row from 0, the imported record, none.
constexpr int16_t RecordRow = -1;
constexpr int16_t NoRow = -2;

// One line of text in the window's font, whole twips, and a row's pitch
// (one screen pixel more).
int16_t RowHeight();
int16_t RowPitch();
// The top of the first candidate row drawn.
int16_t FirstRowTop();
// How many candidate rows the body shows.
int16_t VisibleRows();

// At load: the column layout, then the candidates in the Position order.
void PlsMatchInit();
// The shown columns of sort order 0 into WorkColLeft(0, c) and
// WorkColWidth(0, c): each as wide as its largest value and every text it
// shows, the window widened when they need more room than it has (up to the
// screen's width), the phrase columns sharing what is left.
void PlsMatchFig();
// The whole window: header, the candidate rows the scroll bar shows, the
// imported record and the lines.
void PlsMatchRefresh();
// The candidate row drawn under y, or NoRow: the header, the room below
// the last row drawn and anything outside the body choose nothing.
int16_t FNPlsFindRow(int y);
// A press at y: the candidate drawn there becomes MatchChosenItem; redrawn.
void PlsMatchClick(int y);
// The text of the cell under the pointer, "" over none.
std::string FNPleaseBodyText(int x, int y);
// A move: the hover box rewritten when its text changes; shown holds the
// text it shows.
void PlsMatchMagic(int x, int y, std::string& shown);

}  // namespace PleaseMatch
