#pragma once
/// HttpClient: GET requests on one worker thread, so that no frame waits for the network. The
/// answer is delivered on the main thread through the MainThreadQueue. Certificates are checked
/// and a request gives up after its time-out.

#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>

namespace platform {

struct HttpResponse {
    /// Nothing came back: no connection, a time-out, a bad certificate. `error` says which.
    bool connectionError = false;
    long status = 0;
    std::string error;
    std::map<std::string, std::string> headers; // names in lower case
    std::string body;

    /// An answer that came back with an error status.
    bool ProtocolError() const { return !connectionError && (status < 200 || status >= 300); }
    std::string Header(const std::string& lowerName) const;
};

class HttpClient {
public:
    static constexpr long kTimeoutMs = 5000;

    static HttpClient& Get();
    HttpClient();
    ~HttpClient();

    void GetAsync(std::string url, std::function<void(HttpResponse)> onAnswer);
    /// Finishes the request in flight, drops the waiting ones and stops the worker.
    void Shutdown();

private:
    struct Job {
        std::string url;
        std::function<void(HttpResponse)> onAnswer;
    };
    static HttpResponse Perform(const std::string& url);
    void Work();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Job> jobs_;
    bool stopping_ = false;
    std::thread worker_;
};

} // namespace platform
