/*
 * Splits both texts at their dots and reads the parts left to right, each only when the comparison
 * reaches it.
 */
#include "shell/loading/VersionCheck.h"

#include <charconv>
#include <vector>

namespace shell {

namespace {

std::vector<std::string> SplitDots(const std::string& text) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        size_t dot = text.find('.', start);
        parts.push_back(text.substr(start, dot - start));
        if (dot == std::string::npos) return parts;
        start = dot + 1;
    }
}

bool ParseInt(const std::string& text, long long& out) {
    if (text.empty()) return false;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    // The end check rejects "3b", where from_chars alone would succeed with 3.
    return ec == std::errc() && end == text.data() + text.size();
}

} // namespace

// With "1.4" against "1.3.9" the second part decides, 4 over 3, so the missing third part is never
// read; "1.4" against "1.4.0" reaches it and is Unreadable.
VersionVerdict CompareVersions(const std::string& appVersion, const std::string& remoteVersion) {
    auto app = SplitDots(appVersion), remote = SplitDots(remoteVersion);
    for (size_t i = 0; i < 3; ++i) {
        long long a = 0, r = 0;
        if (i >= app.size() || !ParseInt(app[i], a)) return VersionVerdict::Unreadable;
        if (i >= remote.size() || !ParseInt(remote[i], r)) return VersionVerdict::Unreadable;
        if (a > r) return VersionVerdict::Current;
        if (a < r) return VersionVerdict::UpdateDemanded;
    }
    return VersionVerdict::Current;
}

} // namespace shell
