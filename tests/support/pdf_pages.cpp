// tests/support/pdf_pages.cpp: a reader of the few PDF objects a page's
// drawing is found through: the page, its /Contents reference and the stream.
#include "support/pdf_pages.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdlib>

namespace {

// The object "<number> 0 obj" at the start of a line.
std::size_t FindObject(const std::string& pdf, long number) {
    const std::string head = "\n" + std::to_string(number) + " 0 obj";
    const std::size_t at = pdf.find(head);
    return at == std::string::npos ? at : at + 1;
}

std::string Inflate(const std::string& packed) {
    z_stream z{};
    if (inflateInit(&z) != Z_OK) return {};
    std::string out;
    char chunk[1 << 16];
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(packed.data()));
    z.avail_in = static_cast<uInt>(packed.size());
    int status = Z_OK;
    while (status == Z_OK) {
        z.next_out = reinterpret_cast<Bytef*>(chunk);
        z.avail_out = sizeof chunk;
        status = inflate(&z, Z_NO_FLUSH);
        out.append(chunk, sizeof chunk - z.avail_out);
    }
    inflateEnd(&z);
    if (status != Z_STREAM_END) {
        ADD_FAILURE() << "a page's content stream does not inflate (zlib " << status << ")";
        return {};
    }
    return out;
}

// The stream of the object at `at`, inflated when it says /FlateDecode.
std::string StreamAt(const std::string& pdf, std::size_t at) {
    const std::size_t start = pdf.find("stream\n", at);
    const std::size_t end = start == std::string::npos ? start : pdf.find("endstream", start);
    if (end == std::string::npos) {
        ADD_FAILURE() << "no stream in the object at byte " << at;
        return {};
    }
    const std::string packed = pdf.substr(start + 7, end - start - 7);
    const bool flate = pdf.find("/FlateDecode", at) < start;
    return flate ? Inflate(packed) : packed;
}

}  // namespace

std::vector<std::string> PdfPageContents(const std::string& pdf) {
    std::vector<std::string> pages;
    const std::string pageType = "/Type /Page\n";
    for (std::size_t at = pdf.find(pageType); at != std::string::npos; at = pdf.find(pageType, at + 1)) {
        const std::size_t contents = pdf.find("/Contents ", at);
        if (contents == std::string::npos || contents > pdf.find("endobj", at)) {
            ADD_FAILURE() << "a page without /Contents at byte " << at;
            pages.emplace_back();
            continue;
        }
        const long number = std::strtol(pdf.c_str() + contents + 10, nullptr, 10);
        const std::size_t object = FindObject(pdf, number);
        if (object == std::string::npos) {
            ADD_FAILURE() << "no object " << number << " for a page's contents";
            pages.emplace_back();
            continue;
        }
        pages.push_back(StreamAt(pdf, object));
    }
    return pages;
}
