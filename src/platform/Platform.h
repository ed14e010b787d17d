#pragma once
/// Facts about this build and the machine it runs on, for the log and for the services.

#include <string>

namespace platform {
/// The version string of this build ("0.1.0").
const char* AppVersion();
/// The operating system and its release ("Linux 6.1.0-18-amd64").
std::string OsName();
/// The machine's model as the firmware names it, else its processor architecture.
std::string DeviceModel();
} // namespace platform
