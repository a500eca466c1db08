// state/layout_tables.h: the page layouts of the 24 paperwork kinds (blocks and
// their attributes, fonts, page options, column sequences, margins), the
// titles of the kinds and the show's own fonts for the title and page-header slots.
#pragma once
#include <cstdint>
#include <string>

#include "platform/runtime/checked_array.h"
#include "state/code_numbers.h"

// The blocks of a page.
enum LayoutSlot : int {
    SlotShowTitle = 0,
    SlotPworkTitle = 1,
    SlotPageNumber = 2,
    SlotDate = 3,
    SlotTime = 4,
    SlotLongHeader1 = 5,
    SlotLongHeader6 = 10,
    SlotHeaderGraphic = 11,
    SlotBodyGraphic = 13,
    SlotFixedText = 15,
    SlotFixedTextTag = 16,
    SlotStacked = 17,
    SlotGanging = 18,
    SlotColumnHeaders = 19,
    SlotMajorTitle = 20,
    SlotBodyRows = 21,
    SlotFootnotes = 22,
    SlotRightFooter = 23
};
constexpr int LastSlot = 23;

// The attributes of a block.
enum SlotAttribute : int {
    AttrShown = 0,
    AttrSelected = 1,
    AttrSize = 3,
    AttrLineHt = 4,
    AttrLineHt3Q = 5,
    AttrLineHt1Q = 6,
    AttrLineHtHalf = 7,
    AttrStyle = 9,
    AttrHugs = 10,
    AttrBox = 11,
    AttrTop = 12,
    AttrLeft = 13,
    AttrBottom = 14,
    AttrRight = 15,
    AttrCapitals = 16,
    AttrDrawnTop = 17,
    AttrDrawnLeft = 18,
    AttrDrawnBottom = 19,
    AttrDrawnRight = 20
};
constexpr int LastAttr = 20;

// Page options; the Cheat Sheet reads option 9 as its single column.
enum PageOption : int {
    OptUnitLines = 1,
    OptMajorThick = 2,
    OptLongHeaderEvery = 3,
    OptDittos = 4,
    OptDimmerTable = 8,
    OptOnePerPage = 9,
    OptSingleColumn = 9,
    OptPrintUnused = 10,
    OptActualLoads = 11,
    OptCategoryTitle = 12,
    OptRepeatHeaders = 13,
    OptItemsWithout = 15,
    OptPageIndex = 16,
    OptDimmerTypes = 17,
    OptDimmerStatus = 18,
    OptWidthsLocked = 19
};
constexpr int LastPageOption = 20;

// Column sequences: position 0 the count, 1..count the column item codes.
constexpr int LastSeqPos = 50;
// Column items besides the categories 0 to 20.
enum ColumnItem : int {
    ItemPosUnit = 30,
    ItemTypeWatt = 31,
    ItemCktNameNum = 32,
    ItemColorTemplate = 33,
    ItemDottedLine = 40,
    ItemThinLine = 41,
    ItemThickLine = 42,
    ItemExtraSpace = 43,
    ItemEndMarker = 100
};

// Box styles of a block (attribute 11), in the order of the box menu.
enum BoxStyle : int {
    BoxNone = 0,
    BoxPlain = 1,
    BoxThick = 2,
    BoxShadow = 3,
    BoxFrame = 4,
    BoxTopBottomThin = 5,
    BoxTopBottomThick = 6,
    BoxTopBottomDouble = 7,
    BoxBottomThin = 8,
    BoxBottomDouble = 9
};
constexpr int LastBoxStyle = 9;
// Margin hugging bits of a block (attribute 10): left, right and center exclude each other.
enum HugBit : int { HugTop = 2, HugLeft = 4, HugRight = 8, HugCenter = 16 };

// Margins in hundredths of an inch.
enum MarginSide : int { MarginTop = 0, MarginLeft = 1, MarginBottom = 2, MarginRight = 3 };

extern pf::Arr<std::string, 0, 23> PaperworkTitles;
// 1: the page view shows part of a page; 0: complete pages.
extern int16_t PartialPageView;
// True while the page view's fixed-text box is open.
extern bool FixedTextEditing;
// The focus pairs the page view shows on the focus-chart kinds 18 and 19, in
// the form of FocusChartSetup (chart 0 left, chart 1 right positions, element
// (0, 0) the number of pairs); the show's own set-up is never written.
extern pf::Arr2<int16_t, 0, 1, 0, 2000> FocusViewPairs;
// kind x slot x attribute.
extern pf::Arr3<int16_t, 0, 23, 0, 23, 0, 20> PInfo;
// Font name of each block, empty to keep the output's font.
extern pf::Arr2<std::string, 0, 23, 0, 23> PFontStr;
extern pf::Arr2<int16_t, 0, 23, 0, 20> PageOpts;
// Short-header height, hundredths of an inch.
extern pf::Arr<int16_t, 0, 23> ShortHt;
extern pf::Arr2<int16_t, 0, 23, 0, 50> PrintSeq;
// Twips from the body's left edge and widths, by sequence position.
extern pf::Arr2<int16_t, 0, 23, 0, 50> ColumnStarts;
extern pf::Arr2<int16_t, 0, 23, 0, 50> ColumnWidths;
// Top, left, bottom, right in hundredths of an inch.
extern pf::Arr2<int16_t, 0, 23, 0, 3> Margins;
// Fixed text (slot 15) and body picture path (slot 13) of each kind.
extern pf::Arr<std::string, 0, 23> BodyText;
extern pf::Arr<std::string, 0, 23> BodyGraphics;
// Picture path of the header graphic (slot 11), one for all kinds.
extern std::string HeaderGraphic;
// The printer's driver name when a layout file was last read.
extern std::string PrinterName;
// Element 1 the page orientation (1 portrait, 2 landscape); the rest only kept.
extern pf::Arr<int16_t, 0, 10> PrinterInfo;
constexpr int PrinterInfoOrientation = 1;

// Slots 0..10 by attribute 0..9: 0 on (-1) or off, 3 size in points, 9 style word.
extern pf::Arr2<int16_t, 0, 10, 0, 9> HeaderOverrideAttrs;
// Face of each slot's override, empty for none.
extern pf::Arr<std::string, 0, 10> HeaderOverrideFonts;

// Factory titles, no header overrides; the layout tables empty until the
// built-in layouts fill them at start.
void ResetLayoutTables();
