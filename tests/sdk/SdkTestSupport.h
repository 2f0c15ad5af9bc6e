#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "framework/RemoteGameConfig.h"
#include "tests/support/TestHost.h"

namespace httplib {
class Server;
}

namespace SdkTests {

inline constexpr const char* kGameId = "bf47c3a4-4b78-4ee1-9bc7-01347aade04d";
inline constexpr const char* kAppToken = "token-5c0e9a7d-not-for-logs";

// One request the loopback server saw.
struct SeenRequest {
    std::string path;
    std::vector<std::pair<std::string, std::string>> query;  // in the order sent
    std::string rawQuery;
    std::string authorization;
};

// A cpp-httplib server on 127.0.0.1 and an ephemeral port, answering the
// version request, the document and "info" as a test sets them.
class LoopbackServer {
public:
    LoopbackServer();
    ~LoopbackServer();

    std::string BaseUrl() const;
    std::string DocumentUrl() const;

    void SetDocument(std::string document);
    void SetVersionBody(std::string body);  // "" answers {"url": DocumentUrl(), ...}
    void SetInfo(int status, std::string body);
    void SetCountry(std::string country);

    std::vector<SeenRequest> Requests() const;
    int CountPath(const std::string& prefix) const;

private:
    std::unique_ptr<httplib::Server> _server;
    std::thread _thread;
    int _port = 0;
    mutable std::mutex _mutex;
    std::string _document = "{}";
    std::string _versionBody;
    std::string _country = "Germany";
    int _infoStatus = 200;
    std::string _infoBody = R"({"ts_int":1700000000})";
    std::vector<SeenRequest> _requests;
};

// A socket that listens and never accepts: connections open, nothing answers.
class SilentServer {
public:
    SilentServer();
    ~SilentServer();
    std::string BaseUrl() const;

private:
    int _socket = -1;
    int _port = 0;
};

// Every SDK test: a fresh engine world, a fresh data folder, the SDK and its
// stand-ins back at process start, the clock pinned.
class SdkTest : public ::testing::Test {
protected:
    static constexpr std::int64_t kNow = 1760000000;

    void SetUp() override;
    void TearDown() override;

    // Applies the service settings (server address, token, short time limits).
    void UseServer(const std::string& baseUrl, double requestTimeout = 5.0);
    void WriteBuiltInDefault(const std::string& document);
    void StartSdk();
    // Steps frames until the condition holds; bounded by wall time for loopback I/O.
    bool StepUntil(const std::function<bool()>& condition, double wallSeconds = 15.0);
    bool StartAndWaitReady(double wallSeconds = 15.0);
    // Starts the process again on the same data folder (a restarted game).
    void Restart();

    // Events the native stand-in received, by name.
    std::vector<std::string> EventNames() const;
    std::vector<std::string> ContextsOf(const std::string& name) const;
    int CountOf(const std::string& name) const;

    std::unique_ptr<Tests::TempFolder> _data;
    std::unique_ptr<Tests::TestHost> _host;
    std::unique_ptr<Brask::RemoteGameConfig> _config;
    std::string _builtInDefault;
};

std::string BuiltInName();

}  // namespace SdkTests
