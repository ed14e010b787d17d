/*
 * Runs blocking backend calls on one worker thread and brings their answers back through the
 * main-thread queue. Run ties it together: it creates the call, notes its deadline in `pending_`
 * and posts a job, and that job queues the answer that completes the call. Tick fails whatever is
 * overdue, so it has to run regularly. The mutex guards only `jobs_` and `stopping_`; the user,
 * the subscribers and `pending_` have no lock and must stay on the main thread.
 */
#include "platform/CloudStore.h"

#include "platform/CloudDav.h"
#include "platform/CloudFolder.h"
#include "platform/Crypto.h"
#include "platform/MainThreadQueue.h"
#include "platform/ServiceSettings.h"

#include <algorithm>

namespace platform {

namespace {

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// Gives two digits for each of the first `count` bytes, high half first: 0xA7 becomes "a7". Fewer
// bytes than `count` give a shorter text.
std::string Hex(const Bytes& bytes, size_t count) {
    static const char digits[] = "0123456789abcdef";
    std::string out;
    for (size_t i = 0; i < count && i < bytes.size(); ++i) {
        out += digits[bytes[i] >> 4];
        out += digits[bytes[i] & 15];
    }
    return out;
}

} // namespace

CloudStore::CloudStore(std::unique_ptr<CloudBackend> backend, std::chrono::milliseconds timeout)
    : backend_(std::move(backend)), timeout_(timeout), asksPassword_(backend_->AsksPassword()) {
    // Started in the body, when every member the worker uses has been constructed.
    worker_ = std::thread([this] { Work(); });
}

CloudStore::~CloudStore() {
    Shutdown();
}

std::unique_ptr<CloudStore> CloudStore::FromSettings(const ServiceSettings& settings,
                                                     const std::filesystem::path& dataFolder) {
    if (!settings.cloudUrl.empty())
        return std::make_unique<CloudStore>(std::make_unique<CloudDav>(settings.cloudUrl));
    std::filesystem::path folder =
        settings.cloudFolder.empty() ? dataFolder / "cloud" : std::filesystem::path(settings.cloudFolder);
    return std::make_unique<CloudStore>(std::make_unique<CloudFolder>(folder));
}

std::string CloudStore::UserIdFor(const std::string& email) {
    return Hex(Crypto::Sha256(Lower(email)), 14);
}

std::string CloudStore::MetadataText(const std::map<std::string, std::string>& metadata) {
    std::string text;
    for (auto& [name, value] : metadata)
        text.append(name).append("=").append(value).append("\n");
    return text;
}

void CloudStore::Post(std::function<void()> job) {
    std::lock_guard lock(mutex_);
    // After Shutdown the job is dropped without a word, so its call can end only through the
    // time-out in Tick.
    if (stopping_) return;
    jobs_.push_back(std::move(job));
    wake_.notify_one();
}

void CloudStore::Work() {
    for (;;) {
        std::function<void()> job;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
            // Stopping is tested before the queue, so jobs still waiting are not run.
            if (stopping_) return;
            job = std::move(jobs_.front());
            jobs_.pop_front();
        }
        // Runs with the lock released, so the main thread can post more jobs during a slow
        // request.
        job();
    }
}

// May be called twice, as when the destructor follows an explicit call: the thread is no longer
// joinable the second time. The lock is released before the join because the worker needs it to
// see `stopping_`.
void CloudStore::Shutdown() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        jobs_.clear();
    }
    wake_.notify_one();
    if (worker_.joinable()) worker_.join();
}

template <class T>
std::shared_ptr<CloudStore::Call<T>> CloudStore::Run(std::function<T(CloudBackend&, CloudReply&)> work,
                                                     std::function<void(const T&)> onSuccess) {
    auto call = std::make_shared<Call<T>>();
    // The clock starts now, not when the worker takes the job. With a 20-second limit, a call that
    // waits 15 seconds behind another has 5 left.
    pending_.push_back({call, [call](const std::string& why) { call->FailWith(kTimedOut, why); },
                        std::chrono::steady_clock::now() + timeout_});
    Post([this, call, work = std::move(work), onSuccess = std::move(onSuccess)] {
        CloudReply reply;
        T value = work(*backend_, reply);
        MainThreadQueue::Get().Post([call, reply = std::move(reply), value = std::move(value), onSuccess] {
            // A call that timed out stays failed: its late answer changes nothing.
            if (call->IsCompleted()) return;
            if (!reply.Ok()) return call->FailWith(reply.code, reply.error);
            // Comes before Finish, so whoever is waiting on a sign-in finds `user_` already set.
            if (onSuccess) onSuccess(value);
            call->Finish(value);
        });
    });
    return call;
}

void CloudStore::Tick() {
    auto now = std::chrono::steady_clock::now();
    // Expiring a call does not interrupt the backend; the worker stays busy until its request
    // returns.
    for (auto& p : pending_)
        if (!p.task->IsCompleted() && now >= p.deadline) p.expire("no answer within the time-out");
    std::erase_if(pending_, [](const Pending& p) { return p.task->IsCompleted(); });
}

std::shared_ptr<CloudStore::Call<CloudStore::User>> CloudStore::SignIn(const std::string& email,
                                                                       const std::string& password) {
    auto at = email.find('@');
    // Refuses "ann", "@x.org" and "ann@" at once with an already failed call, which never reaches
    // the worker or `pending_`.
    if (at == std::string::npos || at == 0 || at + 1 == email.size() || (asksPassword_ && password.empty())) {
        auto call = std::make_shared<Call<User>>();
        call->FailWith(kRefused, asksPassword_ ? "an e-mail address and a password are needed"
                                               : "an e-mail address is needed");
        return call;
    }
    User user{email.substr(0, at), email, UserIdFor(email)};
    return Run<User>(
        [email, password, user](CloudBackend& backend, CloudReply& reply) {
            reply = backend.SignIn(email, password);
            return user;
        },
        [this](const User& signedIn) {
            user_ = signedIn;
            Notify();
        });
}

// Someone unsubscribed during the round is still told from the copy, and someone added during it
// is first told next time.
void CloudStore::Notify() {
    // A copy, since a subscriber may unsubscribe while it is told.
    for (auto& [ticket, onChange] : std::map(subscribers_))
        onChange();
}

void CloudStore::SignOut() {
    user_.reset();
    // Queued behind earlier jobs, so an upload already waiting still goes out under the old
    // account. The empty e-mail tells the backend to forget it.
    Post([this] { backend_->SignIn("", ""); });
    // Queued, so subscribers are not called from inside SignOut.
    MainThreadQueue::Get().Post([this] { Notify(); });
}

int CloudStore::Subscribe(std::function<void()> onChange) {
    subscribers_[nextTicket_] = std::move(onChange);
    return nextTicket_++;
}

void CloudStore::Unsubscribe(int ticket) {
    subscribers_.erase(ticket);
}

std::shared_ptr<CloudStore::Call<bool>> CloudStore::Upload(const std::string& path, std::string bytes,
                                                           const std::map<std::string, std::string>& metadata,
                                                           const Progress& progress) {
    // The backend calls this on the worker thread, so each report is passed on to the main thread.
    auto report = [progress](size_t sent, size_t total) {
        if (progress) MainThreadQueue::Get().Post([progress, sent, total] { progress(sent, total); });
    };
    return Run<bool>([path, bytes = std::move(bytes), meta = MetadataText(metadata),
                      report](CloudBackend& backend, CloudReply& reply) {
        reply = backend.Put(path, bytes, report);
        // The metadata for "a/b.kv" goes to "a/b.kv.meta", and only once the object is stored. If
        // this second step fails the call fails, though the object is already in place.
        if (reply.Ok()) reply = backend.Put(path + ".meta", meta, {});
        return reply.Ok();
    });
}

std::shared_ptr<CloudStore::Call<std::string>> CloudStore::GetDownloadUrl(const std::string& path) {
    return Run<std::string>([path](CloudBackend& backend, CloudReply& reply) {
        reply = backend.Locate(path);
        // On failure this value is not used, since Run looks at the reply's code first.
        return reply.body;
    });
}

std::shared_ptr<CloudStore::Call<std::string>> CloudStore::Fetch(const std::string& address) {
    return Run<std::string>([address](CloudBackend& backend, CloudReply& reply) {
        reply = backend.Fetch(address);
        return reply.body;
    });
}

} // namespace platform
