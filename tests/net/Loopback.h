#pragma once
// Loopback sockets for the network tests: a listening socket on a port the system picks, and a
// check that something answers on a port.

#include <arpa/inet.h>
#include <cstdint>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace net {

inline sockaddr_in LoopbackAddress(int port) {
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = htons(static_cast<uint16_t>(port));
    return addr;
}

/// Binds a new TCP socket to a loopback port of the system's choosing; `fd` gets the socket
/// (the caller listens on it or closes it) and the port is returned, 0 when it cannot be bound.
inline int BindFreeLoopback(int& fd) {
    fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr = LoopbackAddress(0);
    if (::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) return 0;
    socklen_t len = sizeof addr;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    return ntohs(addr.sin_port);
}

/// A loopback port that was free when asked (for a server another process starts).
inline int FreeLoopbackPort() {
    int fd = -1;
    int port = BindFreeLoopback(fd);
    ::close(fd);
    return port;
}

/// Whether something accepts connections on the loopback port.
inline bool LoopbackAnswers(int port) {
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr = LoopbackAddress(port);
    bool ok = ::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0;
    ::close(fd);
    return ok;
}

} // namespace net
