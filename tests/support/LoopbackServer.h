#pragma once

#include <chrono>
#include <string>
#include <thread>

#include <httplib.h>

namespace Tests {

// An HTTP server on 127.0.0.1 at a free port, answering on a thread of its
// own: the owner adds its routes, then starts it. The owner stops it before
// anything its handlers use goes.
class LoopbackServer {
public:
    LoopbackServer() = default;
    ~LoopbackServer() { Stop(); }
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    httplib::Server& Routes() { return _server; }

    // Returns once the server listens (or after two seconds of trying).
    void Start() {
        _port = _server.bind_to_any_port("127.0.0.1");
        _thread = std::thread([this] { _server.listen_after_bind(); });
        for (int i = 0; i < 2000 && !_server.is_running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    void Stop() {
        if (!_thread.joinable()) return;
        _server.stop();
        _thread.join();
    }

    int Port() const { return _port; }
    std::string BaseUrl() const { return "http://127.0.0.1:" + std::to_string(_port) + "/"; }

private:
    httplib::Server _server;
    std::thread _thread;
    int _port = 0;
};

}  // namespace Tests
