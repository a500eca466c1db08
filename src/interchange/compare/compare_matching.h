// interchange/compare/compare_matching.h: what the show-file and the import
// compare share while they read the other show's records: the start, the
// items a record may be, comparing an item with it, keeping an unmatched one.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Compare {

// One record of the other show: the texts of categories 0..20, trimmed, and
// which of them it holds (a delimited file holds those its map feeds).
class RecordTexts {
public:
    // Keeps the text trimmed (a long name is cut, and told of, where it is
    // stored); the record holds the category.
    void Set(int category, std::string_view text);
    const std::string& operator[](int category) const { return texts_[static_cast<std::size_t>(category)]; }
    std::string& operator[](int category) { return texts_[static_cast<std::size_t>(category)]; }
    bool Holds(int category) const { return (held_ >> category & 1) != 0; }

private:
    std::array<std::string, 21> texts_;
    int32_t held_ = 0;
};

// Every item marked added (no record matched it yet), the patch list empty
// and the show kept as it is, for Compare::PutShowBack and the paperwork's
// end to put back.
void StartComparison();

// The items below `below` whose ID is id; none for an ID of 0.
std::vector<int16_t> CandidatesById(int32_t id, int16_t below);

// The items below `below` the record names by Position and Unit#, or, with
// no Unit#, by Position (or none) and Purpose; withoutIdOnly keeps to items
// that have no ID. A Position missing from its list is added; false when the
// list is full (told to the user) and nothing was looked for. The record keeps
// its Position as the list does, so that storing it tells of no cut again.
bool CandidatesByPlace(RecordTexts& record, int16_t below, bool withoutIdOnly, std::vector<int16_t>& found);

// The record compared with a matched item: the item marked matched, a bit for
// each category the record holds whose value differs from the item's, and,
// when softPatch, the Channel and Dimmer changes added to the patch list.
void CompareItem(int16_t item, const RecordTexts& record, bool softPatch);

// The record appended as a deleted item, its values read as typed (names
// missing from the lists added); a fresh ID. False when the show is full:
// the record counted in CompareLeftOut, the first after the item limit's
// message.
bool AppendDeleted(const RecordTexts& record);

}  // namespace Compare
