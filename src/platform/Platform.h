#pragma once
/// The platform layer: files, preferences, crypto, HTTP, device facts, links and the outside
/// services, each behind a small interface whose answers arrive on the main thread.

namespace platform {
/// The version string of this build ("0.1.0").
const char* AppVersion();
} // namespace platform
