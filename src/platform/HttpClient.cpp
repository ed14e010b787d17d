/*
 * Runs GET requests one at a time on a worker thread that the first GetAsync starts. GetAsync
 * queues a job, Work takes it and has Perform run it through libcurl, and the answer is posted to
 * the MainThreadQueue, where the callback runs. OnBody and OnHeader fill the response while the
 * transfer runs. mutex_ guards jobs_ and stopping_, and is not held during a transfer.
 */
#include "platform/HttpClient.h"

#include "platform/MainThreadQueue.h"

#include <algorithm>
#include <curl/curl.h>

namespace platform {
namespace {

// libcurl delivers the body in pieces, so each is appended. Returning any other count would make
// it abort the transfer.
size_t OnBody(char* data, size_t size, size_t count, void* user) {
    static_cast<std::string*>(user)->append(data, size * count);
    return size * count;
}

// Gets one header line at a time: "Content-Type: text/html\r\n" is stored as "content-type" with
// "text/html". A repeated name keeps its last value.
size_t OnHeader(char* data, size_t size, size_t count, void* user) {
    std::string_view line(data, size * count);
    auto colon = line.find(':');
    if (colon != std::string_view::npos) {
        std::string name(line.substr(0, colon));
        std::transform(name.begin(), name.end(), name.begin(),
                       [](unsigned char c) { return std::tolower(c); });
        std::string_view value = line.substr(colon + 1);
        while (!value.empty() && (value.front() == ' ' || value.front() == '\t'))
            value.remove_prefix(1);
        while (!value.empty() && (value.back() == '\r' || value.back() == '\n' || value.back() == ' '))
            value.remove_suffix(1);
        (*static_cast<std::map<std::string, std::string>*>(user))[name] = std::string(value);
    } else if (line.starts_with("HTTP/")) {
        // A redirect starts a new set of headers.
        static_cast<std::map<std::string, std::string>*>(user)->clear();
    }
    return size * count;
}

} // namespace

std::string HttpResponse::Header(const std::string& lowerName) const {
    auto it = headers.find(lowerName);
    // A missing header and an empty one look the same to the caller.
    return it == headers.end() ? std::string() : it->second;
}

HttpClient& HttpClient::Get() {
    static HttpClient client;
    return client;
}

HttpClient::HttpClient() {
    // Runs before any worker exists, since GetAsync needs a constructed client.
    curl_global_init(CURL_GLOBAL_DEFAULT);
}

HttpClient::~HttpClient() {
    Shutdown();
}

void HttpClient::GetAsync(std::string url, std::function<void(HttpResponse)> onAnswer) {
    std::lock_guard lock(mutex_);
    // After Shutdown a request is dropped and its callback does not run.
    if (stopping_) return;
    jobs_.push_back({std::move(url), std::move(onAnswer)});
    // Checked under the lock, so two callers cannot both start a worker.
    if (!worker_.joinable()) worker_ = std::thread([this] { Work(); });
    wake_.notify_one();
}

void HttpClient::Shutdown() {
    {
        std::lock_guard lock(mutex_);
        // Set under the lock so that the worker cannot miss it between testing its condition and
        // falling asleep. It is not cleared again, so the client stays stopped.
        stopping_ = true;
        jobs_.clear();
    }
    wake_.notify_one();
    // Joined without the lock, which Work needs in order to see stopping_; holding it here would
    // deadlock. A second call, as from the destructor, finds nothing to join.
    if (worker_.joinable()) worker_.join();
}

void HttpClient::Work() {
    for (;;) {
        Job job;
        {
            std::unique_lock lock(mutex_);
            // The condition covers spurious wake-ups and jobs queued before the wait began.
            wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
            if (stopping_) return;
            job = std::move(jobs_.front());
            jobs_.pop_front();
        }
        // Shared so that copying the task does not copy the body. The task moves the response out,
        // so it can run only once.
        auto response = std::make_shared<HttpResponse>(Perform(job.url));
        MainThreadQueue::Get().Post(
            [onAnswer = std::move(job.onAnswer), response] { onAnswer(std::move(*response)); });
    }
}

HttpResponse HttpClient::Perform(const std::string& url) {
    HttpResponse response;
    CURL* curl = curl_easy_init();
    if (!curl) {
        response.connectionError = true;
        response.error = "cannot start a request";
        return response;
    }
    char error[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, kTimeoutMs);
    // Keeps libcurl from using signals for time-outs, which do not suit a program with several
    // threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, error);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, OnBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &response.body);
    curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, OnHeader);
    curl_easy_setopt(curl, CURLOPT_HEADERDATA, &response.headers);
    CURLcode code = curl_easy_perform(curl);
    if (code != CURLE_OK) {
        response.connectionError = true;
        // libcurl may leave the buffer empty, so the general text for the code stands in.
        response.error = *error ? error : curl_easy_strerror(code);
    } else {
        // A status such as 404 is still CURLE_OK: connectionError stays false and ProtocolError()
        // becomes true.
        curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &response.status);
        if (response.ProtocolError()) response.error = "HTTP status " + std::to_string(response.status);
    }
    curl_easy_cleanup(curl);
    return response;
}

} // namespace platform
