// tests/interchange/readers.h: the exported files read back by programs
// that share no code with the writers: Python's csv module and a USITT ASCII
// reader written from the published rules (the .py files beside this one).
#pragma once
#include <string>
#include <vector>

#include "support/pdf_pages.h"

using Row = std::vector<std::string>;

// Every record of a delimited file as the csv module reads it ("tab":
// tab-separated without quoting; "excel-tab": tab-separated with quoted
// fields, as spreadsheets write them; "comma": its default dialect), each line
// break of a field one blank. A reader that fails fails the calling test.
std::vector<Row> CsvRows(const std::string& path, const std::string& kind);

// What the USITT reader made of a file: exit status 0 and one line
// "page channel dimmer level" per patched dimmer, or status 1 and the rule
// the file broke.
CommandReport ReadUsitt(const std::string& path);
