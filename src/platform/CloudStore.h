#pragma once
/// CloudStore: the player's cloud account and the objects kept under it. It fronts one backend (a
/// folder by default, a WebDAV server when the services name one) and runs its calls on a worker
/// thread; every answer arrives on the main thread, in the frame's input phase. A call that has
/// not answered within the time-out fails with `kTimedOut`, whatever the backend is doing.
///
/// Sign-in keeps the account for this run only: a password stays in memory, is never written or
/// logged, and is sent only over verified HTTPS or to this machine.

#include "platform/CloudBackend.h"
#include "platform/Task.h"

#include <chrono>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <algorithm>
#include <thread>
#include <vector>

namespace platform {

struct ServiceSettings;

class CloudStore {
public:
    // Error codes of failed calls; the first is the one every cloud file store gives for a
    // missing object.
    static constexpr int kNoSuchObject = -13010;
    static constexpr int kUnknown = -13000;
    static constexpr int kNotAuthenticated = -13020;
    static constexpr int kTimedOut = -13030;
    static constexpr int kProtocolError = -13040;
    static constexpr int kConnectionError = -13050;
    static constexpr int kRefused = -13060; // bad input, or an address we will not send a password to

    static constexpr std::chrono::seconds kTimeout{20};

    struct User {
        std::string displayName, email, uid;
    };

    /// A call in flight: a task with a result and, when it failed, one of the codes above.
    template <class T> class Call : public TaskOf<T> {
    public:
        int Code() const { return code_; }
        void FailWith(int code, std::string error) {
            if (this->IsCompleted()) return;
            code_ = code;
            this->Fail(std::move(error));
        }

    private:
        int code_ = 0;
    };

    explicit CloudStore(
        std::unique_ptr<CloudBackend> backend,
        std::chrono::milliseconds timeout = std::chrono::duration_cast<std::chrono::milliseconds>(kTimeout));
    ~CloudStore();
    CloudStore(const CloudStore&) = delete;
    CloudStore& operator=(const CloudStore&) = delete;

    /// The store the settings ask for: WebDAV at `cloudUrl` when set, else the folder
    /// `cloudFolder` (by default "cloud" in the data folder).
    static std::unique_ptr<CloudStore> FromSettings(const ServiceSettings& settings,
                                                    const std::filesystem::path& dataFolder);

    bool AsksPassword() const { return asksPassword_; }

    std::shared_ptr<Call<User>> SignIn(const std::string& email, const std::string& password);
    void SignOut();
    const std::optional<User>& CurrentUser() const { return user_; }
    /// Called on the main thread after every sign-in and sign-out. Returns a ticket for Unsubscribe.
    int Subscribe(std::function<void()> onChange);
    void Unsubscribe(int ticket);

    using Progress = std::function<void(size_t sent, size_t total)>;
    /// Stores an object and its metadata (a small file beside it); `progress` runs on the main thread.
    std::shared_ptr<Call<bool>> Upload(const std::string& path, std::string bytes,
                                       const std::map<std::string, std::string>& metadata,
                                       const Progress& progress = {});
    /// The address of an object, or `kNoSuchObject`.
    std::shared_ptr<Call<std::string>> GetDownloadUrl(const std::string& path);
    /// The content of the object at an address from GetDownloadUrl.
    std::shared_ptr<Call<std::string>> Fetch(const std::string& address);

    /// Fails the calls that are past their time-out; the services run it once a frame.
    void Tick();
    /// Drops the waiting calls and stops the worker (after the call in progress).
    void Shutdown();

    /// Whether a call is still waiting for its answer (or its time-out).
    bool Waiting() const {
        return std::any_of(pending_.begin(), pending_.end(),
                           [](const Pending& p) { return !p.task->IsCompleted(); });
    }

    /// The metadata file of an object as text, one "name=value" line each.
    static std::string MetadataText(const std::map<std::string, std::string>& metadata);
    /// A stable id for an e-mail address: the same on every machine.
    static std::string UserIdFor(const std::string& email);

private:
    struct Pending {
        std::shared_ptr<Task> task;
        std::function<void(const std::string&)> expire;
        std::chrono::steady_clock::time_point deadline;
    };
    /// Runs `work` on the worker; `onSuccess` runs on the main thread just before the call finishes.
    template <class T>
    std::shared_ptr<Call<T>> Run(std::function<T(CloudBackend&, CloudReply&)> work,
                                 std::function<void(const T&)> onSuccess = {});
    void Notify();
    void Post(std::function<void()> job);
    void Work();

    std::unique_ptr<CloudBackend> backend_;
    std::chrono::milliseconds timeout_;
    bool asksPassword_ = false;
    std::optional<User> user_;
    std::map<int, std::function<void()>> subscribers_;
    int nextTicket_ = 1;
    std::vector<Pending> pending_;

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> jobs_;
    bool stopping_ = false;
    std::thread worker_;
};

} // namespace platform
