/*
 * Takes the version from KV_VERSION and the machine's facts from uname and sysfs.
 */
#include "platform/Platform.h"

#include <fstream>
#include <sys/utsname.h>

namespace platform {

const char* AppVersion() {
    return KV_VERSION;
}

std::string OsName() {
    utsname u{};
    if (uname(&u) != 0) return "Linux";
    return std::string(u.sysname) + " " + u.release;
}

std::string DeviceModel() {
    std::string model;
    std::ifstream in("/sys/devices/virtual/dmi/id/product_name");
    std::getline(in, model);
    while (!model.empty() && (model.back() == ' ' || model.back() == '\r'))
        model.pop_back();
    // A missing or blank file leaves model empty, and the architecture, such as "x86_64", is used
    // instead.
    if (!model.empty()) return model;
    utsname u{};
    return uname(&u) == 0 ? std::string(u.machine) : "unknown";
}

} // namespace platform
