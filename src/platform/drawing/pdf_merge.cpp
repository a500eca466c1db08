// platform/drawing/pdf_merge.cpp: joining PDF documents page by page.
//
// Each part's objects are copied with new numbers, their references renumbered,
// their streams byte for byte; one page tree lists the pages in the order
// asked, and one cross-reference table ends the file. Only what Qt's writer
// writes is read: one cross-reference section, a flat page tree.
#include "platform/drawing/pdf_merge.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <utility>

namespace pf {

namespace {

constexpr auto npos = std::string_view::npos;

// PDF's six white characters, the null byte among them. With the delimiters they bound a token, so
// IsRegular below decides where CopyBody ends a name, a number or a keyword.
bool IsWhite(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\0'; }
bool IsDelimiter(char c) { return std::string_view("()<>[]{}/%").find(c) != npos; }
bool IsRegular(char c) { return !IsWhite(c) && !IsDelimiter(c); }

// Gives the end of the text when nothing but white is left, so a caller must check the result
// before it indexes there.
std::size_t SkipWhite(std::string_view s, std::size_t at) {
    while (at < s.size() && IsWhite(s[at])) ++at;
    return at;
}

// The non-negative number at `at`, and where it ends.
std::optional<std::pair<long, std::size_t>> NumberAt(std::string_view s, std::size_t at) {
    if (at >= s.size()) return std::nullopt;
    long value = 0;
    const char* first = s.data() + at;
    // from_chars skips no white and takes a leading minus, so callers skip white first and a
    // negative number is refused here. It stops at the first character that is no digit: "12.5"
    // gives 12 and the place of the point, which is how CopyBody tells an integer from a fraction.
    const auto [end, error] = std::from_chars(first, s.data() + s.size(), value);
    if (error != std::errc() || value < 0) return std::nullopt;
    return std::make_pair(value, at + static_cast<std::size_t>(end - first));
}

// The object a reference "<n> 0 R" at `at` names.
std::optional<long> RefAt(std::string_view s, std::size_t at) {
    const auto number = NumberAt(s, SkipWhite(s, at));
    if (!number) return std::nullopt;
    const auto generation = NumberAt(s, SkipWhite(s, number->second));
    if (!generation) return std::nullopt;
    const std::size_t r = SkipWhite(s, generation->second);
    if (r >= s.size() || s[r] != 'R') return std::nullopt;
    return number->first;
}

// The reference that follows `key` in `text`.
std::optional<long> RefAfter(std::string_view text, std::string_view key) {
    const std::size_t at = text.find(key);
    // A missing key and a key followed by something other than a reference give the same empty
    // result.
    if (at == npos) return std::nullopt;
    return RefAt(text, at + key.size());
}

// One document as ReadPart found it. It holds views and offsets into the caller's bytes, no copy,
// so those bytes must outlive the merge.
struct Part {
    std::string_view bytes;
    std::map<long, std::pair<std::size_t, std::size_t>> objects;  // number: [begin, end) of "n 0 obj ... endobj"
    // Where the lowest object starts; what stands before it is the file's header, which Run takes
    // from the first part.
    std::size_t firstObject = npos;
    // Object numbers in the part's own numbering; 0 stands for none.
    long info = 0, root = 0, pages = 0;
    // The pages' object numbers in page order. Their count is the part's page count.
    std::vector<long> kids;
};

// The object's text, from its number to its end.
std::string_view ObjectText(const Part& part, long number) {
    const auto found = part.objects.find(number);
    // An unknown number gives an empty text, in which RefAfter finds nothing, so a missing
    // catalogue ends in a refusal by ReadPart.
    if (found == part.objects.end()) return {};
    return part.bytes.substr(found->second.first, found->second.second - found->second.first);
}

// The cross-reference table and the trailer: every object's place, the
// catalogue, the information and the page tree.
bool ReadPart(std::string_view bytes, Part& part) {
    part.bytes = bytes;
    // Searched from the end, since the closing startxref is the one that counts and a stream may
    // hold the same letters.
    const std::size_t start = bytes.rfind("startxref");
    if (start == npos) return false;
    const auto xrefAt = NumberAt(bytes, SkipWhite(bytes, start + 9));
    // The table must lie before the startxref that points to it; this also keeps the trailer's
    // length below from wrapping round.
    if (!xrefAt || static_cast<std::size_t>(xrefAt->first) >= start) return false;
    const std::size_t tableEnd = static_cast<std::size_t>(xrefAt->first);
    if (bytes.substr(tableEnd, 4) != "xref") return false;
    std::size_t at = tableEnd + 4;
    std::vector<std::pair<std::size_t, long>> places;  // offset, number
    // One round for each subsection, "first count" and then its entries, until the word trailer.
    // With "0 3" the entries belong to objects 0, 1 and 2.
    for (;;) {
        at = SkipWhite(bytes, at);
        if (bytes.substr(at, 7) == "trailer") break;
        const auto first = NumberAt(bytes, at);
        if (!first) return false;
        const auto count = NumberAt(bytes, SkipWhite(bytes, first->second));
        if (!count) return false;
        at = count->second;
        for (long i = 0; i < count->first; ++i) {
            const auto offset = NumberAt(bytes, SkipWhite(bytes, at));
            if (!offset) return false;
            const auto generation = NumberAt(bytes, SkipWhite(bytes, offset->second));
            if (!generation) return false;
            const std::size_t type = SkipWhite(bytes, generation->second);
            if (type >= bytes.size()) return false;
            // Free entries, marked f, have no object in the file, object 0 at the list's head
            // among them. They are stepped over but not kept.
            if (bytes[type] == 'n' && offset->first > 0)
                places.emplace_back(static_cast<std::size_t>(offset->first), first->first + i);
            at = type + 1;
        }
    }
    const std::string_view trailer = bytes.substr(at, start - at);
    part.root = RefAfter(trailer, "/Root").value_or(0);
    part.info = RefAfter(trailer, "/Info").value_or(0);

    // The table gives where an object starts but not where it ends. In file order each object runs
    // up to the next one's start, and the last up to the table.
    std::sort(places.begin(), places.end());
    for (std::size_t i = 0; i < places.size(); ++i) {
        const std::size_t begin = places[i].first;
        const std::size_t end = i + 1 < places.size() ? places[i + 1].first : tableEnd;
        // Two entries with the same offset would give an empty range, and an offset past the table
        // a reversed one; either refuses the part.
        if (end <= begin || end > bytes.size()) return false;
        const auto number = NumberAt(bytes, begin);
        // The object at the offset must bear the number the table gives it, or the renumbering
        // would rest on a wrong table.
        if (!number || number->first != places[i].second) return false;
        part.objects[places[i].second] = {begin, end};
    }
    if (places.empty()) return false;
    part.firstObject = places.front().first;

    const auto pages = RefAfter(ObjectText(part, part.root), "/Pages");
    if (!pages) return false;
    part.pages = *pages;
    const std::string_view tree = ObjectText(part, part.pages);
    const std::size_t kids = tree.find("/Kids");
    const std::size_t open = kids == npos ? npos : tree.find('[', kids);
    const std::size_t close = open == npos ? npos : tree.find(']', open);
    if (close == npos) return false;
    // From "[5 0 R 9 0 R]" come 5 and 9: RefAt reads one reference, then the search for R steps
    // past it. Anything else in the array refuses the part.
    for (std::size_t k = SkipWhite(tree, open + 1); k < close; k = SkipWhite(tree, k)) {
        const auto kid = RefAt(tree, k);
        if (!kid) return false;
        part.kids.push_back(*kid);
        k = tree.find('R', k) + 1;
    }
    return true;
}

// Six capital letters, distinct for every n below 26 to the sixth.
std::string SubsetTag(int n) {
    std::string tag(6, 'A');
    // Base 26 with the lowest digit first: 0 gives AAAAAA, 1 gives BAAAAA, 26 gives ABAAAA.
    for (char& letter : tag) {
        letter = static_cast<char>('A' + n % 26);
        n /= 26;
    }
    return tag;
}

// Whether `order` takes every page of every part once.
bool TakesEveryPageOnce(const std::vector<Part>& parts, const std::vector<int>& order) {
    std::vector<std::size_t> taken(parts.size(), 0);
    // The order names parts, not pages: each mention of a part takes its next page. With two pages
    // in part 0 and one in part 1, {0, 1, 0} is complete and {0, 1} is not. Counting is therefore
    // enough, and WritePageTree can index the kids without a check of its own.
    for (int p : order) {
        if (p < 0 || static_cast<std::size_t>(p) >= parts.size()) return false;
        ++taken[static_cast<std::size_t>(p)];
    }
    for (std::size_t p = 0; p < parts.size(); ++p)
        if (taken[p] != parts[p].kids.size()) return false;
    return true;
}

// Writes the merged document: every part's objects under new numbers. Bytes
// gather in a buffer handed on an object at a time; a long stream goes on as
// it stands.
class Merger {
public:
    // Both references are kept, not copied: the parts and the output must live as long as the
    // merger.
    Merger(std::vector<Part>& parts, const PdfOutput& out) : parts_(parts), out_(out), numbers_(parts.size()) {}

    bool Run(const std::vector<int>& order) {
        // Numbers come first, as an object may refer to one written much later. The tree and the
        // table follow the objects, because the table needs every object's final place.
        Number();
        buffer_.reserve(2 * kChunk);
        Put(parts_[0].bytes.substr(0, parts_[0].firstObject));
        for (std::size_t p = 0; p < parts_.size(); ++p)
            if (!CopyObjects(p)) return false;
        WritePageTree(order);
        WriteTail();
        Flush();
        return !failed_;
    }

private:
    static constexpr std::size_t kChunk = 1 << 20;

    // The offset in the merged file of the next byte to be written, whether or not what precedes
    // it has been handed on.
    std::size_t Position() const { return written_ + buffer_.size(); }

    void Flush() {
        // Once the output has refused a piece it is not called again; later bytes are counted and
        // dropped, and Run reports the failure.
        if (!buffer_.empty() && !failed_) failed_ = !out_(buffer_);
        written_ += buffer_.size();
        buffer_.clear();
    }

    void Put(std::string_view bytes) {
        if (bytes.size() < kChunk) {
            buffer_.append(bytes);
            return;
        }
        // What is buffered stands before these bytes in the file, so it has to go out first.
        Flush();
        if (!failed_) failed_ = !out_(bytes);
        written_ += bytes.size();
    }

    // The page tree and the catalogue are the merge's own; only the first
    // part's catalogue and information are kept.
    bool Kept(std::size_t p, long number) const {
        const Part& part = parts_[p];
        if (number == part.pages) return false;
        if (p > 0 && (number == part.root || number == part.info)) return false;
        return true;
    }

    void Number() {
        // Suppose both parts have catalogue 1, information 2, tree 3 and further objects 4 and 5.
        // Part 0's 1, 2, 4, 5 become 1 to 4, part 1's 4 and 5 become 5 and 6, and the new tree is
        // 7.
        for (std::size_t p = 0; p < parts_.size(); ++p)
            for (const auto& [number, range] : parts_[p].objects)
                if (Kept(p, number)) numbers_[p][number] = ++last_;
        tree_ = ++last_;
        for (std::size_t p = 0; p < parts_.size(); ++p) {
            // The old trees and the later catalogues are not copied, but references to them
            // remain, such as each page's /Parent. They are led to the merged tree and the first
            // part's catalogue.
            numbers_[p][parts_[p].pages] = tree_;
            if (p > 0) numbers_[p][parts_[p].root] = numbers_[0][parts_[0].root];
        }
        // Indexed by merged number, with slot 0 left for the head of the free list.
        places_.assign(static_cast<std::size_t>(last_) + 1, 0);
    }

    bool CopyObjects(std::size_t p) {
        std::vector<std::pair<std::size_t, long>> inFileOrder;
        for (const auto& [number, range] : parts_[p].objects)
            if (Kept(p, number)) inFileOrder.emplace_back(range.first, number);
        std::sort(inFileOrder.begin(), inFileOrder.end());
        for (const auto& [begin, number] : inFileOrder) {
            const std::string_view text = ObjectText(parts_[p], number);
            const std::size_t body = text.find("obj");
            if (body == npos) return false;
            // Noted before the object's number is written, since a table entry points at that
            // number.
            places_[static_cast<std::size_t>(numbers_[p][number])] = Position();
            buffer_ += std::to_string(numbers_[p][number]);
            buffer_ += " 0 obj";
            if (!CopyBody(p, text.substr(body + 3))) return false;
            // Flushed between objects and not within a dictionary: CopyBody remembers positions in
            // the buffer and goes back to replace numbers there.
            if (buffer_.size() >= kChunk) Flush();
        }
        return !failed_;
    }

    // An object's dictionary with its references renumbered and its font
    // subsets given tags of their own; a stream after it goes as it is.
    bool CopyBody(std::size_t p, std::string_view text) {
        struct Integer {
            long value;
            std::size_t at, size;  // in buffer_
        };
        // A reference shows itself only at its R, when its number is already in the buffer. For
        // "12 0 R" with 12 renumbered 345, the buffer's "12 0 " becomes "345 0 " and the R is
        // added. White between tokens leaves the two remembered; any token that is not an integer
        // clears them.
        std::optional<Integer> before, last;  // the last two tokens, when integers
        std::size_t i = 0;
        while (i < text.size()) {
            const char c = text[i];
            if (IsWhite(c)) {
                buffer_ += c;
                ++i;
                continue;
            }
            const std::size_t start = i;
            bool integer = false;
            if (c == '(') {
                // Strings are copied whole, so that "5 0 R" inside one is not taken for a
                // reference. Inner brackets nest, and a backslash keeps the next character from
                // counting.
                for (int depth = 0; i < text.size(); ++i) {
                    if (text[i] == '\\') ++i;
                    else if (text[i] == '(') ++depth;
                    else if (text[i] == ')' && --depth == 0) break;
                }
                ++i;
            } else if (c == '<' && text.substr(i, 2) != "<<") {
                i = text.find('>', i);
                i = i == npos ? text.size() : i + 1;
            } else if (c == '%') {
                while (i < text.size() && text[i] != '\n' && text[i] != '\r') ++i;
            } else if (c == '/') {
                for (++i; i < text.size() && IsRegular(text[i]);) ++i;
                CopyName(p, text.substr(start, i - start));
                before = last = std::nullopt;
                continue;
            } else if (IsDelimiter(c)) {
                i += text.substr(i, 2) == "<<" || text.substr(i, 2) == ">>" ? 2 : 1;
            } else {
                while (i < text.size() && IsRegular(text[i])) ++i;
                const std::string_view token = text.substr(start, i - start);
                if (token == "stream") {
                    // All that is left of the object, the stream's data and its closing words,
                    // goes out unread. Put may flush here, which is harmless because no remembered
                    // position is used again.
                    Put(text.substr(start));
                    return true;
                }
                if (token == "R" && before && last && last->value == 0) {
                    const auto found = numbers_[p].find(before->value);
                    // A reference to an object without a merged number, such as a later part's
                    // information, fails the merge rather than leave a number that means another
                    // object.
                    if (found == numbers_[p].end()) return false;
                    buffer_.replace(before->at, before->size, std::to_string(found->second));
                    buffer_ += 'R';
                    before = last = std::nullopt;
                    continue;
                }
                const auto number = NumberAt(token, 0);
                // An integer must fill its token; "1.5" and "-3" do not count, and so cannot begin
                // a reference.
                integer = number && number->second == token.size();
                if (integer) {
                    before = last;
                    last = Integer{number->first, buffer_.size(), token.size()};
                }
            }
            if (!integer) before = last = std::nullopt;
            // An unclosed string can carry i past the end, hence the limit.
            buffer_.append(text.substr(start, std::min(i, text.size()) - start));
        }
        return true;
    }

    // "/ABCDEF+Face": each part's subsets are subsets of their own.
    void CopyName(std::size_t p, std::string_view name) {
        const bool subset =
            name.size() > 8 && name[7] == '+' &&
            std::all_of(name.begin() + 1, name.begin() + 7, [](char c) { return c >= 'A' && c <= 'Z'; });
        if (!subset) {
            buffer_.append(name);
            return;
        }
        // The same tag in one part maps to one new tag wherever it recurs, so a font's names still
        // agree; the same tag in two parts gets two. The map's size before the insertion is the
        // next unused number.
        const auto key = std::make_pair(p, std::string(name.substr(1, 6)));
        auto found = tags_.find(key);
        if (found == tags_.end()) found = tags_.emplace(key, SubsetTag(static_cast<int>(tags_.size()))).first;
        buffer_ += '/';
        buffer_ += found->second;
        buffer_.append(name.substr(7));
    }

    void WritePageTree(const std::vector<int>& order) {
        std::vector<std::size_t> taken(parts_.size(), 0);
        places_[static_cast<std::size_t>(tree_)] = Position();
        buffer_ += std::to_string(tree_) + " 0 obj\n<<\n/Type /Pages\n/Kids \n[\n";
        for (int p : order) {
            const auto q = static_cast<std::size_t>(p);
            // Pages come from each part in its own sequence: {0, 1, 0} lists part 0's first page,
            // part 1's first, then part 0's second.
            buffer_ += std::to_string(numbers_[q][parts_[q].kids[taken[q]++]]) + " 0 R\n";
        }
        buffer_ += "]\n/Count " + std::to_string(order.size()) +
                   "\n/ProcSet [/PDF /Text /ImageB /ImageC]\n>>\nendobj\n";
    }

    void WriteTail() {
        const std::size_t xref = Position();
        // The count takes in object 0, the free list's head, so it is one more than the last
        // number.
        buffer_ += "xref\n0 " + std::to_string(last_ + 1) + "\n0000000000 65535 f \n";
        char entry[32];
        for (std::size_t n = 1; n < places_.size(); ++n) {
            // The format fixes an entry at 20 bytes, so that a reader can reach entry n by
            // arithmetic; the zeros and the space before the line end are part of that width.
            std::snprintf(entry, sizeof entry, "%010zu 00000 n \n", places_[n]);
            buffer_ += entry;
        }
        buffer_ += "trailer\n<<\n/Size " + std::to_string(last_ + 1) + "\n";
        if (parts_[0].info) buffer_ += "/Info " + std::to_string(numbers_[0][parts_[0].info]) + " 0 R\n";
        buffer_ += "/Root " + std::to_string(numbers_[0][parts_[0].root]) + " 0 R\n>>\nstartxref\n";
        buffer_ += std::to_string(xref) + "\n%%EOF\n";
    }

    std::vector<Part>& parts_;
    const PdfOutput& out_;
    std::vector<std::map<long, long>> numbers_;  // per part: its number to the merged one
    std::map<std::pair<std::size_t, std::string>, std::string> tags_;
    // Filled by CopyObjects and WritePageTree, read by WriteTail.
    std::vector<std::size_t> places_;  // by merged number: where the object starts
    long last_ = 0, tree_ = 0;
    std::string buffer_;
    std::size_t written_ = 0;  // handed to out_ before the buffer
    bool failed_ = false;
};

}  // namespace

// Every part is read and the order checked before the first byte goes out, so an unreadable part
// or a wrong order leaves the output untouched. A failure during the writing can come after some
// bytes were handed over; on false the caller must not take the output for a whole document.
bool MergePdfParts(const std::vector<std::string_view>& parts, const std::vector<int>& order, const PdfOutput& out) {
    // The header, the catalogue and the information come from the first part, so there must be
    // one.
    if (parts.empty()) return false;
    std::vector<Part> read(parts.size());
    for (std::size_t p = 0; p < parts.size(); ++p)
        if (!ReadPart(parts[p], read[p])) return false;
    if (!TakesEveryPageOnce(read, order)) return false;
    return Merger(read, out).Run(order);
}

}  // namespace pf
