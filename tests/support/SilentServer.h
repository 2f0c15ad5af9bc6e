/*
 * Opens a loopback TCP socket on a port the kernel picks and gives out its URL, so a client can
 * connect and then wait for a reply that does not come.
 */
#pragma once

#include <string>

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace Tests {

// A socket on 127.0.0.1 that listens and never accepts: connections open
// (the kernel takes them), nothing ever answers.
class SilentServer {
public:
    SilentServer() : _socket(::socket(AF_INET, SOCK_STREAM, 0)) {
        // The zeroed address leaves sin_port at 0, which asks for a free port, so tests running
        // side by side do not fight over one; getsockname below reads back the chosen number.
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof(address);
        if (::bind(_socket, reinterpret_cast<sockaddr*>(&address), length) != 0 || ::listen(_socket, 8) != 0)
            ADD_FAILURE() << "the silent server cannot listen";
        ::getsockname(_socket, reinterpret_cast<sockaddr*>(&address), &length);
        _port = ntohs(address.sin_port);
    }
    ~SilentServer() { ::close(_socket); }
    SilentServer(const SilentServer&) = delete;
    SilentServer& operator=(const SilentServer&) = delete;

    std::string BaseUrl() const { return "http://127.0.0.1:" + std::to_string(_port) + "/"; }

private:
    int _socket;
    int _port = 0;
};

}  // namespace Tests
