#pragma once
/// CloudFolder: cloud objects kept as files under a folder of this machine, which may be one that
/// a sync tool carries to other machines. Signing in needs only an e-mail address.

#include "platform/CloudBackend.h"

#include <filesystem>

namespace platform {

class CloudFolder : public CloudBackend {
public:
    explicit CloudFolder(std::filesystem::path root) : root_(std::move(root)) {}

    bool AsksPassword() const override { return false; }
    CloudReply SignIn(const std::string& email, const std::string& password) override;
    CloudReply Put(const std::string& path, const std::string& bytes,
                   const std::function<void(size_t, size_t)>& progress) override;
    CloudReply Locate(const std::string& path) override;
    CloudReply Fetch(const std::string& address) override;

private:
    std::filesystem::path root_;
};

} // namespace platform
