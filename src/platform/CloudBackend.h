#pragma once
/// CloudBackend: one kind of place where cloud objects are kept (a folder, a WebDAV server). Its
/// calls block and run on the cloud store's worker thread only; the store hands their replies to
/// the main thread. Object paths are relative ("mail/uid/key.kv"); an address is the backend's
/// full name of an object, which only this backend can fetch.

#include <cstddef>
#include <functional>
#include <string>

namespace platform {

struct CloudReply {
    int code = 0;      // 0 when it went well, else one of CloudStore's codes
    std::string error; // what went wrong, for the log; never holds a password
    std::string body;  // a fetched object, or an address
    bool Ok() const { return code == 0; }
};

class CloudBackend {
public:
    virtual ~CloudBackend() = default;

    /// Whether signing in needs a password that the place checks.
    virtual bool AsksPassword() const = 0;
    /// Checks an account and keeps it for the calls that follow; an empty e-mail forgets it.
    virtual CloudReply SignIn(const std::string& email, const std::string& password) = 0;
    /// Stores `bytes` at `path`, replacing an earlier object. `progress` is told the bytes sent.
    virtual CloudReply Put(const std::string& path, const std::string& bytes,
                           const std::function<void(size_t sent, size_t total)>& progress) = 0;
    /// The address of an existing object (in `body`), or the no-such-object code.
    virtual CloudReply Locate(const std::string& path) = 0;
    /// The content of the object at an address this backend gave.
    virtual CloudReply Fetch(const std::string& address) = 0;
};

} // namespace platform
