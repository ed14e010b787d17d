/*
 * Maps cloud objects onto HTTP requests made with libcurl: PUT stores, HEAD checks an account or
 * an object, GET fetches and MKCOL makes folders. The public calls build a URL, pass it to Send,
 * and let Reply turn the outcome into a CloudStore code. SignIn has to succeed first, because the
 * other calls refuse while no e-mail is kept, and Send attaches the kept account to each request.
 */
#include "platform/CloudDav.h"

#include "platform/CloudStore.h"

#include <algorithm>
#include <arpa/inet.h>
#include <chrono>
#include <curl/curl.h>

namespace platform {

namespace {

// libcurl may call this many times for one response, so it appends. Returning any number other
// than the bytes received would abort the transfer.
size_t OnBody(char* data, size_t size, size_t count, void* user) {
    static_cast<std::string*>(user)->append(data, size * count);
    return size * count;
}

// The state of one PUT, shared by OnRead and OnProgress. Its pointers are borrowed, which works
// because Send blocks until the transfer is over.
struct Upload {
    const std::string* bytes;
    size_t at = 0;
    const std::function<void(size_t, size_t)>* progress;
};

size_t OnRead(char* buffer, size_t size, size_t count, void* user) {
    auto* up = static_cast<Upload*>(user);
    // With 10 bytes to send and room for 4, successive calls give 4, 4 and 2; a further call gives
    // 0, which means the end of the data.
    size_t n = std::min(size * count, up->bytes->size() - up->at);
    std::copy_n(up->bytes->data() + up->at, n, buffer);
    up->at += n;
    return n;
}

int OnProgress(void* user, curl_off_t, curl_off_t, curl_off_t total, curl_off_t sent) {
    auto* up = static_cast<Upload*>(user);
    if (up->progress && *up->progress && total > 0)
        (*up->progress)(static_cast<size_t>(sent), static_cast<size_t>(total));
    // Any other value would make libcurl abort the transfer.
    return 0;
}

// Percent-encodes one path segment, so "a b" becomes "a%20b". A slash would be encoded too, which
// is why UrlOf splits the path first.
std::string Escape(const std::string& segment) {
    char* escaped = curl_easy_escape(nullptr, segment.c_str(), static_cast<int>(segment.size()));
    std::string out = escaped ? escaped : "";
    curl_free(escaped);
    return out;
}

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

} // namespace

CloudDav::CloudDav(std::string baseUrl) : base_(std::move(baseUrl)) {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    if (!base_.empty() && base_.back() != '/') base_ += '/';
    safe_ = IsSafeForPassword(base_);
}

bool CloudDav::IsSafeForPassword(const std::string& url) {
    CURLU* parsed = curl_url();
    bool safe = false;
    if (curl_url_set(parsed, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK) {
        char* scheme = nullptr;
        char* host = nullptr;
        curl_url_get(parsed, CURLUPART_SCHEME, &scheme, 0);
        curl_url_get(parsed, CURLUPART_HOST, &host, 0);
        std::string s = scheme ? Lower(scheme) : "", h = host ? Lower(host) : "";
        // Only a real loopback host: "127.0.0.1.example.org" is somebody else's machine.
        in_addr v4{};
        bool loopback = h == "localhost" || h == "[::1]" ||
                        (::inet_pton(AF_INET, h.c_str(), &v4) == 1 && (ntohl(v4.s_addr) >> 24) == 127);
        safe = s == "https" || (s == "http" && loopback);
        curl_free(scheme);
        curl_free(host);
    }
    curl_url_cleanup(parsed);
    return safe;
}

// Escapes each segment and keeps the slashes: "mail/a b.kv" becomes the base plus "mail/a%20b.kv".
// An empty path gives the base itself.
std::string CloudDav::UrlOf(const std::string& path) const {
    std::string url = base_;
    size_t start = 0;
    while (start <= path.size()) {
        size_t slash = path.find('/', start);
        if (slash == std::string::npos) slash = path.size();
        url += Escape(path.substr(start, slash - start));
        if (slash < path.size()) url += '/';
        start = slash + 1;
    }
    return url;
}

CloudDav::Answer CloudDav::Send(const std::string& method, const std::string& url, const std::string* upload,
                                const std::function<void(size_t, size_t)>& progress) const {
    Answer answer;
    CURL* curl = curl_easy_init();
    if (!curl) {
        answer.curlCode = CURLE_FAILED_INIT;
        answer.error = "cannot start a request";
        return answer;
    }
    char error[CURL_ERROR_SIZE] = {};
    Upload up{upload, 0, &progress};
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    // Requests run on a worker thread, where libcurl's use of signals for time-outs would be a
    // hazard.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, 5000L);
    // This limit covers the whole transfer, connecting included, not just a silent stretch.
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS,
                     static_cast<long>(std::chrono::milliseconds(CloudStore::kTimeout).count()));
    // The password must not follow a redirect to some other place.
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, error);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, OnBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &answer.body);
    if (!email_.empty()) {
        curl_easy_setopt(curl, CURLOPT_HTTPAUTH, CURLAUTH_BASIC);
        curl_easy_setopt(curl, CURLOPT_USERNAME, email_.c_str());
        curl_easy_setopt(curl, CURLOPT_PASSWORD, password_.c_str());
    }
    // An empty "Expect:" removes the header libcurl may add to larger uploads, which would make it
    // wait for a "100 Continue" answer before sending the body.
    curl_slist* headers = curl_slist_append(nullptr, "Expect:");
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
    if (method == "HEAD") {
        // NOBODY makes it a real HEAD; setting only the method name would leave libcurl waiting
        // for a body that never comes.
        curl_easy_setopt(curl, CURLOPT_NOBODY, 1L);
    } else if (method == "PUT" && upload) {
        curl_easy_setopt(curl, CURLOPT_UPLOAD, 1L);
        curl_easy_setopt(curl, CURLOPT_READFUNCTION, OnRead);
        curl_easy_setopt(curl, CURLOPT_READDATA, &up);
        curl_easy_setopt(curl, CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(upload->size()));
        // Progress reports are off by default, and the callback below would not be called without
        // this.
        curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, OnProgress);
        curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &up);
    } else if (method != "GET") {
        // Reached by MKCOL here; GET needs no option, being libcurl's default.
        curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, method.c_str());
    }
    CURLcode code = curl_easy_perform(curl);
    answer.curlCode = code;
    // The status is read only after a completed exchange, so it stays 0 on a transport error. The
    // error buffer can be left empty, hence the general text as a fallback.
    if (code != CURLE_OK)
        answer.error = *error ? error : curl_easy_strerror(code);
    else
        curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &answer.status);
    curl_slist_free_all(headers);
    curl_easy_cleanup(curl);
    return answer;
}

// Transport errors are judged before the HTTP status, and the time-out before the other transport
// errors, since it has a code of its own. Redirects are not followed, so a 301 ends as
// kProtocolError.
CloudReply CloudDav::Reply(const Answer& answer, const std::string& what) {
    if (answer.curlCode == CURLE_OPERATION_TIMEDOUT)
        return {CloudStore::kTimedOut, what + ": " + answer.error, {}};
    if (answer.curlCode != CURLE_OK) return {CloudStore::kConnectionError, what + ": " + answer.error, {}};
    if (answer.status >= 200 && answer.status < 300) return {0, {}, answer.body};
    std::string status = what + ": HTTP status " + std::to_string(answer.status);
    if (answer.status == 401 || answer.status == 403) return {CloudStore::kNotAuthenticated, status, {}};
    if (answer.status == 404) return {CloudStore::kNoSuchObject, status, {}};
    return {CloudStore::kProtocolError, status, {}};
}

CloudReply CloudDav::SignIn(const std::string& email, const std::string& password) {
    if (email.empty()) {
        email_.clear();
        password_.clear();
        return {};
    }
    if (!safe_) return {CloudStore::kRefused, "the cloud address is neither HTTPS nor on this machine", {}};
    // Send reads the account from the members, so the new one must be in place before the request.
    // The old one is kept here and put back if the sign-in fails.
    std::string keptEmail = email_, keptPassword = password_;
    email_ = email;
    password_ = password;
    // Any request is checked against the account; the base folder may well not be listable.
    Answer answer = Send("HEAD", base_, nullptr, {});
    CloudReply reply;
    // Only a transport error, 401 or 5xx fails the sign-in. A 403 or 404 on the base folder leaves
    // `reply` at code 0, which counts as success.
    if (answer.curlCode != CURLE_OK || answer.status == 401 || answer.status >= 500)
        reply = Reply(answer, "sign-in");
    if (!reply.Ok()) {
        email_ = keptEmail;
        password_ = keptPassword;
    }
    return reply;
}

CloudReply CloudDav::Put(const std::string& path, const std::string& bytes,
                         const std::function<void(size_t, size_t)>& progress) {
    if (!safe_ || email_.empty()) return {CloudStore::kNotAuthenticated, "not signed in", {}};
    Answer answer = Send("PUT", UrlOf(path), &bytes, progress);
    // For "mail/u1/a.kv" the loop makes "mail/" and then "mail/u1/", parents first. The MKCOL
    // answers are ignored because a folder that already exists gives an error too; the second PUT
    // decides the result. Each request has its own time-out.
    if (answer.curlCode == CURLE_OK && answer.status == 409) {
        // The server wants the account's folders made first, one level at a time.
        for (size_t slash = path.find('/'); slash != std::string::npos; slash = path.find('/', slash + 1))
            Send("MKCOL", UrlOf(path.substr(0, slash)) + "/", nullptr, {});
        answer = Send("PUT", UrlOf(path), &bytes, progress);
    }
    return Reply(answer, "upload of " + path);
}

CloudReply CloudDav::Locate(const std::string& path) {
    if (!safe_ || email_.empty()) return {CloudStore::kNotAuthenticated, "not signed in", {}};
    std::string url = UrlOf(path);
    CloudReply reply = Reply(Send("HEAD", url, nullptr, {}), "looking up " + path);
    // A HEAD answer has no body, so the address takes its place.
    if (reply.Ok()) reply.body = url;
    return reply;
}

CloudReply CloudDav::Fetch(const std::string& address) {
    if (!safe_ || email_.empty()) return {CloudStore::kNotAuthenticated, "not signed in", {}};
    // Send attaches the account to whatever URL it gets, so an address outside the base folder is
    // refused before any request is made.
    if (!address.starts_with(base_)) return {CloudStore::kRefused, "not an address of the cloud server", {}};
    return Reply(Send("GET", address, nullptr, {}), "download");
}

} // namespace platform
