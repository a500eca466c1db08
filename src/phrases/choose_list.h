// phrases/choose_list.h: the name chooser's list of names: its columns, the
// drawing with the chosen names inverted, the mouse selection, the hover
// label, the kind buttons, the scroll range, and the preselection a request
// makes.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace Lists {

// The list area of the chooser and its division into rows and columns, for
// the window's present size; every division is at least 1.
struct ListArea {
    int top, left, right, bottom;  // twips of the window's inside
    int pitch;                     // row height plus one pixel
    int perColumn;                 // names per column (N)
    int columns;                   // columns per page (C)
    int columnWidth;               // W
};
ListArea ChooseListArea();
// The sizing border's allowance the chooser's layout counts with, twips.
int FrameAllowance();
// The first display position shown for the scroll value (1 when it lies
// beyond the list), and the last one shown.
int FirstShown(const ListArea& area, int list);
int LastShown(const ListArea& area, int list);
// The display position under the point, or 0 for none (outside the names).
int PositionAt(const ListArea& area, int list, int x, int y);

// Chooses the first name of list gSC whose trimmed text is the text (the
// first name for an empty text); nothing changes when none is.
void SetChooseChoice(std::string_view text);
// Every chosen-entry flag back to 0.
void ClearListSelection();
// The count of chosen names into the chooser's count label.
void ShowQtySel(int16_t list);
// The first chosen name, "(GROUP) " before it when several are chosen, into
// the type-in box; nothing chosen leaves the box alone.
void BigListEF(int16_t list);
// Draws the list from the scroll position, with the caption; a negative list
// only clears.
void ShowBigList(int16_t list);
// Inverts every chosen name shown: twice restores the picture.
void DoBigListInverts(int16_t list);
// The position hit at (x, y), 0 for none; mode -1 chooses it, any other mode
// toggles it. Shift and Ctrl extend the selection only for the requesters
// that take several names.
int16_t FNFindListClick(int16_t mode, int x, int y);
// The hover label: the whole name under the point, or empty.
void ChooseMagic(int x, int y);
// Kind button n (1..6): the list in kind order, the first type of kind n - 1
// chosen and scrolled into view.
void ChooseIconClicked(int16_t n);
// The scroll bar's range for list gSC and the window's size.
void SetChooseScroll();

}  // namespace Lists
