// platform/runtime/system_info.h: what the error report tells of the operating system.
#pragma once
#include <string>

namespace pf {

struct OsVersion {
    std::string name;  // "Linux"
    int major = 0, minor = 0, build = 0;
};

OsVersion GetOsVersion();

}  // namespace pf
