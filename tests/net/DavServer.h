#pragma once
// A WebDAV server for the cloud tests: the system's nginx, run as the current user on a free
// loopback port, with its DAV module and basic authentication, from a config written into a
// folder of the test's own. It dies with the process that started it.

#include "net/Loopback.h"

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace net {

class DavServer {
public:
    static constexpr const char* kNginx = "/usr/sbin/nginx";

    static bool Available() { return ::access(kNginx, X_OK) == 0; }

    /// Serves `dir`/root to one account. `directives` go into the served location as they stand:
    /// "limit_rate 2k;" slows every answer down so that a test can act while a transfer is under
    /// way, "client_max_body_size 1k;" refuses large uploads.
    DavServer(std::filesystem::path dir, std::string user, std::string password, std::string directives = "")
        : dir_(std::filesystem::absolute(dir)) {
        namespace fs = std::filesystem;
        fs::create_directories(dir_ / "root");
        fs::create_directories(dir_ / "tmp");
        port_ = FreeLoopbackPort();
        std::ofstream(dir_ / "htpasswd") << user << ":{PLAIN}" << password << "\n";
        std::string d = dir_.string();
        std::ofstream(dir_ / "nginx.conf")
            << "daemon off;\nmaster_process off;\nworker_processes 1;\nerror_log " << d << "/error.log;\npid "
            << d << "/nginx.pid;\nevents { worker_connections 64; }\nhttp {\n  access_log " << d
            << "/access.log;\n  client_body_temp_path " << d << "/tmp;\n  proxy_temp_path " << d
            << "/tmp;\n  fastcgi_temp_path " << d << "/tmp;\n  uwsgi_temp_path " << d
            << "/tmp;\n  scgi_temp_path " << d << "/tmp;\n  server {\n    listen 127.0.0.1:" << port_
            << ";\n    root " << d
            << "/root;\n    client_max_body_size 16m;\n    location / {\n      auth_basic \"saves\";\n"
            << "      auth_basic_user_file " << d << "/htpasswd;\n      dav_methods PUT DELETE MKCOL;\n"
            << "      create_full_put_path on;\n      dav_access user:rw;\n"
            << (directives.empty() ? "" : "      " + directives + "\n") << "    }\n  }\n}\n";
        std::string conf = (dir_ / "nginx.conf").string(), prefix = d + "/";
        pid_ = ::fork();
        if (pid_ == 0) {
            ::prctl(PR_SET_PDEATHSIG, SIGKILL);
            ::execl(kNginx, kNginx, "-p", prefix.c_str(), "-e", (dir_ / "error.log").c_str(), "-c",
                    conf.c_str(), static_cast<char*>(nullptr));
            ::_exit(127);
        }
        std::ofstream(dir_ / "port") << port_;
        for (int i = 0; i < 200 && !Answers(port_); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ~DavServer() { Stop(); }
    DavServer(const DavServer&) = delete;
    DavServer& operator=(const DavServer&) = delete;

    /// The server goes away at once, as a crashed or unplugged one would.
    void Stop() {
        if (pid_ <= 0) return;
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }
    bool Running() const { return pid_ > 0 && Answers(port_); }
    int Port() const { return port_; }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }
    /// Where the server keeps the objects, for a test that damages them.
    std::filesystem::path Root() const { return dir_ / "root"; }

    /// Whether something takes connections on the loopback port.
    static bool Answers(int port) { return LoopbackAnswers(port); }

private:
    std::filesystem::path dir_;
    int port_ = 0;
    pid_t pid_ = -1;
};

} // namespace net
