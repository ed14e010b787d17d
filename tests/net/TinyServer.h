/*
 * Gives one fixed response to the clients that connect, from a thread of its own. The constructor
 * binds and listens before that thread starts, so a test can use Url() as soon as the object
 * exists. Serve then takes clients one after another, and the destructor ends it and joins the
 * thread.
 */
#pragma once
// A one-answer-per-connection HTTP server on 127.0.0.1, for the tests of the outside services.

#include "net/Loopback.h"

#include <atomic>
#include <string>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace net {

class TinyServer {
public:
    explicit TinyServer(std::string response) : response_(std::move(response)) {
        port_ = BindFreeLoopback(fd_);
        ::listen(fd_, 4);
        thread_ = std::thread([this] { Serve(); });
    }
    ~TinyServer() {
        // The flag goes up before the shutdown, which makes a blocked accept fail on Linux;
        // without that wake-up the join would wait for ever.
        stop_ = true;
        ::shutdown(fd_, SHUT_RDWR);
        ::close(fd_);
        thread_.join();
    }
    std::string Url(const std::string& path = "/") const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }
    int Requests() const { return requests_; }

private:
    void Serve() {
        while (!stop_) {
            int client = ::accept(fd_, nullptr, nullptr);
            if (client < 0) return;
            char buffer[4096];
            std::string request;
            // A request may arrive in pieces, so reading goes on to the blank line that ends the
            // headers.
            while (request.find("\r\n\r\n") == std::string::npos) {
                ssize_t n = ::recv(client, buffer, sizeof buffer, 0);
                if (n <= 0) break;
                request.append(buffer, n);
            }
            ++requests_;
            ::send(client, response_.data(), response_.size(), MSG_NOSIGNAL);
            ::close(client);
        }
    }
    std::string response_;
    int fd_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_ = false;
    std::atomic<int> requests_ = 0;
    std::thread thread_;
};

// `headers` must be empty or end in a line break, since Content-Length follows it directly.
inline std::string Response(const std::string& status, const std::string& headers, const std::string& body) {
    return "HTTP/1.1 " + status + "\r\n" + headers + "Content-Length: " + std::to_string(body.size()) +
           "\r\nConnection: close\r\n\r\n" + body;
}

} // namespace net
