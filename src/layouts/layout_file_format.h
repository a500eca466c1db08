// layouts/layout_file_format.h: the layout file's first lines, format dates,
// section names and counts, shared by its reader and writer.
#pragma once

namespace LayoutFile {

inline constexpr const char* Extension = ".qwl";
inline constexpr const char* UntitledName = "Untitled Layout.qwl";
inline constexpr const char* DefaultName = "Default Layouts.qwl";
inline constexpr const char* Filter = "Qwendolrake Layout File|*.qwl";

inline constexpr const char* FirstLine = "Qwendolrake/Win Layout File";
inline constexpr const char* VersionLine = "Ver 3";
// The date written, and the two older ones still read: they lack kinds 0
// and 23, and the oldest the sort orders too.
inline constexpr const char* DateCurrent = "8/26/99";
inline constexpr const char* Date011999 = "1/19/99";
inline constexpr const char* Date070198 = "7/1/98";

inline constexpr const char* TitlesSection = "Paperwork Titles";
inline constexpr const char* PInfoSection = "PInfo";
inline constexpr const char* FontsSection = "PFontStr";
inline constexpr const char* PageOptsSection = "PageOpts";
inline constexpr const char* ShortHtSection = "ShortHt";
inline constexpr const char* PrintSeqSection = "PrintSeq";
inline constexpr const char* HeaderGraphicSection = "Header Graphic";
inline constexpr const char* BodyTextSection = "Body Text";
inline constexpr const char* BodyGraphicsSection = "Body Graphics";
inline constexpr const char* ColumnsSection = "Column Starts & Widths";
inline constexpr const char* SortOrdersSection = "Sort Orders";
inline constexpr const char* MarginsSection = "Margins";
inline constexpr const char* PrinterSection = "Printer Info";

// Hundredths of an inch: the largest paper side the program takes, so the
// largest margin a file may hold.
constexpr int LargestMargin = 2200;
// The same side in twips: a block lies no farther than this from the print
// area's corner, on any paper.
constexpr int LargestOffset = LargestMargin * 1440 / 100;

inline constexpr const char* TrueLine = "True";
inline constexpr const char* FalseLine = "False";

// The sort definitions the file carries: the worksheet's orders.
constexpr int FirstFileSortOrder = 0;
constexpr int LastFileSortOrder = 17;
// The older dates carry titles of kinds 1 to 22 only.
constexpr int FirstOldTitle = 1;
constexpr int LastOldTitle = 22;

}  // namespace LayoutFile
