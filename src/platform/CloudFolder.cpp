#include "platform/CloudFolder.h"

#include "platform/CloudStore.h"
#include "platform/Files.h"

namespace fs = std::filesystem;

namespace platform {

namespace {
constexpr const char* kScheme = "file://";
}

CloudReply CloudFolder::SignIn(const std::string& email, const std::string&) {
    if (email.empty()) return {};
    if (!Files::CreateFolder(root_))
        return {CloudStore::kUnknown, "the cloud folder " + root_.string() + " cannot be made", {}};
    return {};
}

CloudReply CloudFolder::Put(const std::string& path, const std::string& bytes,
                            const std::function<void(size_t, size_t)>& progress) {
    fs::path file = root_ / path;
    if (!Files::CreateFolder(file.parent_path()))
        return {CloudStore::kUnknown, "cannot make the folder " + file.parent_path().string(), {}};
    std::string error;
    if (!Files::WriteAtomic(file, bytes, &error))
        return {CloudStore::kUnknown, file.string() + ": " + error, {}};
    // The file is written in one go, so there is a single report at the end, such as 300 of 300
    // bytes.
    if (progress) progress(bytes.size(), bytes.size());
    return {};
}

CloudReply CloudFolder::Locate(const std::string& path) {
    fs::path file = root_ / path;
    if (!Files::FileExists(file)) return {CloudStore::kNoSuchObject, "no object at " + path, {}};
    // Absolute and normalised, because Fetch compares the address as text with a root treated the
    // same way.
    return {0, {}, kScheme + fs::absolute(file).lexically_normal().string()};
}

CloudReply CloudFolder::Fetch(const std::string& address) {
    if (!address.starts_with(kScheme))
        return {CloudStore::kRefused, "not an address of the cloud folder", {}};
    fs::path file = address.substr(std::char_traits<char>::length(kScheme));
    auto rootText = fs::absolute(root_).lexically_normal().string();
    if (!file.lexically_normal().string().starts_with(rootText))
        return {CloudStore::kRefused, "the address lies outside the cloud folder", {}};
    auto bytes = Files::Read(file);
    if (!bytes) return {CloudStore::kConnectionError, "cannot read " + file.string(), {}};
    return {0, {}, std::move(*bytes)};
}

} // namespace platform
