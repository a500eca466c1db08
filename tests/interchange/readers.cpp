// tests/interchange/readers.cpp: running the Python readers.
#include "readers.h"

#include <gtest/gtest.h>

namespace {

// The interpreter itself, asked once: a version manager's launcher in front
// of it can take seconds a call.
const std::string& Python() {
    static const std::string path = [] {
        std::string found = RunCommand("python3 -c 'import sys; print(sys.executable)'").text;
        while (!found.empty() && (found.back() == '\n' || found.back() == '\r')) found.pop_back();
        return found.empty() ? std::string("python3") : "'" + found + "'";
    }();
    return path;
}

std::string Script(const char* name) { return Python() + " '" + QW_TEST_SCRIPTS + "/" + name + "' "; }

}  // namespace

std::vector<Row> CsvRows(const std::string& path, const std::string& kind) {
    const CommandReport read = RunCommand(Script("read_delimited.py") + "'" + path + "' " + kind);
    EXPECT_EQ(read.status, 0) << "the csv reader failed on " << path;
    std::vector<Row> rows;
    std::size_t at = 0;
    while (at < read.text.size()) {
        const std::size_t end = read.text.find('\n', at);
        const std::string line = read.text.substr(at, end - at);
        at = end == std::string::npos ? read.text.size() : end + 1;
        if (line == "ROW") rows.emplace_back();
        else if (!rows.empty() && !line.empty() && line[0] == '>') rows.back().push_back(line.substr(1));
    }
    return rows;
}

CommandReport ReadUsitt(const std::string& path) {
    return RunCommand(Script("usitt_reader.py") + "'" + path + "' 2>&1");
}
