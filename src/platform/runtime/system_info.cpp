// platform/runtime/system_info.cpp: the kernel's name and release.
#include "platform/runtime/system_info.h"

#include <sys/utsname.h>

#include <cstdio>

namespace pf {

OsVersion GetOsVersion() {
    OsVersion version;
    utsname info{};
    if (uname(&info) == 0) {
        version.name = info.sysname;
        std::sscanf(info.release, "%d.%d.%d", &version.major, &version.minor, &version.build);
    }
    return version;
}

}  // namespace pf
