#pragma once
/// Compares the app's version with the lowest version the server still accepts.

#include <string>

namespace shell {

enum class VersionVerdict { Current, UpdateDemanded, Unreadable };

/// Compares the first three dot-separated parts as integers; the first differing part decides,
/// and only a greater remote version demands an update. A missing or non-numeric part met before
/// the decision makes the texts unreadable.
VersionVerdict CompareVersions(const std::string& appVersion, const std::string& remoteVersion);

} // namespace shell
