// interchange/export/delimited_export.h: the show's items written as tab- or
// comma-delimited text, one record per item, in the export's field order and
// with its options (state/interchange_state.h).
#pragma once
#include <cstdint>
#include <string>

namespace File3 {

// Writes folder + name (folder ends in a separator), replacing a file of that
// name only once the whole file is written: -1 when written, also when a
// record was shortened by the length limits; 0 for a read-only target ("is
// locked!") or a write that failed.
int16_t FNSaveTabFile(const std::string& name, const std::string& folder);
int16_t FNSaveCommaFile(const std::string& name, const std::string& folder);

}  // namespace File3
