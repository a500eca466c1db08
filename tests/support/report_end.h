// tests/support/report_end.h: the line every report ends with in the Reports
// window, as the report tests expect it.
#pragma once

inline constexpr const char* ReportEnd = "\r\n----- End of Report -----\r\n";
