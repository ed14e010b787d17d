#pragma once
/// CloudDav: cloud objects kept on a WebDAV server, one account per e-mail address and password,
/// which the server checks on every request. The password goes only over HTTPS with a verified
/// certificate, or over plain HTTP to this machine (a server on the loopback address).

#include "platform/CloudBackend.h"

#include <string>

namespace platform {

class CloudDav : public CloudBackend {
public:
    /// `baseUrl` is the folder on the server that holds every account ("https://host/saves/").
    explicit CloudDav(std::string baseUrl);

    bool AsksPassword() const override { return true; }
    CloudReply SignIn(const std::string& email, const std::string& password) override;
    CloudReply Put(const std::string& path, const std::string& bytes,
                   const std::function<void(size_t, size_t)>& progress) override;
    CloudReply Locate(const std::string& path) override;
    CloudReply Fetch(const std::string& address) override;

    /// Whether a password may be sent to this address: HTTPS, or HTTP to a loopback host.
    static bool IsSafeForPassword(const std::string& url);

private:
    struct Answer {
        long status = 0;
        int curlCode = 0;
        std::string error, body;
    };
    Answer Send(const std::string& method, const std::string& url, const std::string* upload,
                const std::function<void(size_t, size_t)>& progress) const;
    std::string UrlOf(const std::string& path) const;
    static CloudReply Reply(const Answer& answer, const std::string& what);

    std::string base_;
    bool safe_ = false;
    std::string email_, password_;
};

} // namespace platform
