/*
 * Provides what the SDK tests run on: an HTTP server with adjustable answers, a socket that never
 * replies, and a fixture that rebuilds the engine and SDK state around each test. The HTTP server
 * answers on its own threads while the test thread changes its answers and reads its requests, so
 * one mutex guards that shared state. The fixture owns the host and the config object the SDK
 * fills, and drives the SDK by stepping frames. Restart() replaces both but keeps the data folder,
 * which is how the tests see what survives a restart.
 */
#include "tests/sdk/SdkTestSupport.h"

#include <fstream>

#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <nlohmann/json.hpp>
#include <sys/socket.h>
#include <unistd.h>

#include "platform/core/Clock.h"
#include "platform/core/Random.h"
#include "platform/io/Application.h"
#include "platform/io/PlayerPrefs.h"
#include "platform/services/AnalyticsNativeWrapper.h"
#include "platform/services/AttributionTracker.h"
#include "platform/services/DeviceInfo.h"
#include "platform/services/PellumoJava.h"
#include "sdk/core/Pellumo.h"
#include "sdk/core/PellumoManager.h"
#include "sdk/core/PellumoServiceSettings.h"

namespace SdkTests {

using Pellumo::PellumoSpace::PellumoManager;

// Names both the built-in resource, which gets ".json" added, and the cache file in the data
// folder, which has no extension.
std::string BuiltInName() { return std::string("GameConfig_") + kGameId + "_1.0.0"; }

// ---- loopback server ------------------------------------------------------

LoopbackServer::LoopbackServer() : _server(std::make_unique<httplib::Server>()) {
    // Runs on a server thread and takes the lock only to append. The route handlers below hold
    // copies of it.
    auto record = [this](const httplib::Request& request) {
        SeenRequest seen;
        seen.path = request.path;
        seen.authorization = request.get_header_value("Authorization");
        const size_t question = request.target.find('?');
        if (question != std::string::npos) seen.rawQuery = request.target.substr(question + 1);
        // The raw query keeps the order and the escapes as sent.
        size_t at = 0;
        // For "a=1&b=2" the first round takes characters 0 to 2 and moves on to 4, the second
        // takes the rest and moves to 8, past the size of 7, which ends the loop. Without the
        // check for empty, a request with no query would record one blank pair.
        while (!seen.rawQuery.empty() && at <= seen.rawQuery.size()) {
            size_t end = seen.rawQuery.find('&', at);
            if (end == std::string::npos) end = seen.rawQuery.size();
            const std::string pair = seen.rawQuery.substr(at, end - at);
            const size_t equals = pair.find('=');
            // A piece without '=' becomes a key with an empty value.
            seen.query.emplace_back(pair.substr(0, equals), equals == std::string::npos ? "" : pair.substr(equals + 1));
            at = end + 1;
        }
        std::lock_guard<std::mutex> lock(_mutex);
        _requests.push_back(std::move(seen));
    };
    _server->Get(R"(/configs/version/.*)", [this, record](const httplib::Request& request, httplib::Response& response) {
        // Must come before this handler's own lock: record() locks the same mutex, which is not
        // recursive, so the other order would deadlock. The same holds in the two handlers below.
        record(request);
        std::lock_guard<std::mutex> lock(_mutex);
        std::string body = _versionBody;
        if (body.empty()) {
            nlohmann::json answer = {{"version", ""}, {"debug", true}, {"mediation_debugger", false},
                                     {"gdpr", false}, {"country", _country}, {"country_code", "DE"},
                                     {"url", DocumentUrl()}};
            body = answer.dump();
        }
        response.set_content(body, "application/json");
    });
    _server->Get("/doc/1", [this, record](const httplib::Request& request, httplib::Response& response) {
        record(request);
        std::lock_guard<std::mutex> lock(_mutex);
        response.set_content(_document, "application/json");
    });
    _server->Get("/info", [this, record](const httplib::Request& request, httplib::Response& response) {
        record(request);
        std::lock_guard<std::mutex> lock(_mutex);
        response.status = _infoStatus;
        response.set_content(_infoBody, "application/json");
    });
    // Binding here, before the thread starts, fixes the port that BaseUrl() and DocumentUrl() read
    // without a lock.
    _port = _server->bind_to_any_port("127.0.0.1");
    _thread = std::thread([this] { _server->listen_after_bind(); });
    // Waits up to about two seconds for the listening loop, so that the first request and the
    // stop() in the destructor meet a running server.
    for (int i = 0; i < 2000 && !_server->is_running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

LoopbackServer::~LoopbackServer() {
    // stop() makes the listening call return so the thread can be joined. The join has to finish
    // before the members go, since the handlers use them and destroying a joinable std::thread
    // ends the process.
    _server->stop();
    if (_thread.joinable()) _thread.join();
}

std::string LoopbackServer::BaseUrl() const { return "http://127.0.0.1:" + std::to_string(_port) + "/"; }
std::string LoopbackServer::DocumentUrl() const { return "http://127.0.0.1:" + std::to_string(_port) + "/doc/1"; }

void LoopbackServer::SetDocument(std::string document) {
    // Handlers read the document under this lock, so a change applies from the next request they
    // answer.
    std::lock_guard<std::mutex> lock(_mutex);
    _document = std::move(document);
}
void LoopbackServer::SetVersionBody(std::string body) {
    std::lock_guard<std::mutex> lock(_mutex);
    _versionBody = std::move(body);
}
void LoopbackServer::SetInfo(int status, std::string body) {
    std::lock_guard<std::mutex> lock(_mutex);
    _infoStatus = status;
    _infoBody = std::move(body);
}
void LoopbackServer::SetCountry(std::string country) {
    std::lock_guard<std::mutex> lock(_mutex);
    _country = std::move(country);
}

std::vector<SeenRequest> LoopbackServer::Requests() const {
    std::lock_guard<std::mutex> lock(_mutex);
    // Hands out a copy, so callers can walk it while the server goes on recording.
    return _requests;
}

int LoopbackServer::CountPath(const std::string& prefix) const {
    int count = 0;
    // Goes through Requests() for the lock and must not take it as well. Matching by prefix lets
    // "/configs/version/" count requests for any game and version.
    for (const auto& request : Requests())
        if (request.path.rfind(prefix, 0) == 0) ++count;
    return count;
}

// ---- silent server --------------------------------------------------------

SilentServer::SilentServer() {
    _socket = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system choose a free one; it is read back below.
    address.sin_port = 0;
    // The system completes connections for a listening socket by itself, up to the backlog,
    // without an accept(). A client therefore connects and then waits for an answer until its own
    // time limit.
    if (::bind(_socket, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 || ::listen(_socket, 8) != 0)
        ADD_FAILURE() << "silent server could not listen";
    socklen_t length = sizeof(address);
    ::getsockname(_socket, reinterpret_cast<sockaddr*>(&address), &length);
    _port = ntohs(address.sin_port);
}

SilentServer::~SilentServer() {
    if (_socket >= 0) ::close(_socket);
}

std::string SilentServer::BaseUrl() const { return "http://127.0.0.1:" + std::to_string(_port) + "/"; }

// ---- fixture --------------------------------------------------------------

void SdkTest::SetUp() {
    _data = std::make_unique<Tests::TempFolder>();
    Engine::Application::SetPersistentDataPath(_data->Path());
    // Comes after the new data path is set, so the reload happens with this test's folder in
    // place.
    Engine::PlayerPrefs::Reload();
    Engine::Clock::Set(kNow);
    Engine::Random::InitState(7);
    Engine::DeviceInfo::Reset();
    Engine::PellumoJava::Reset();
    Engine::AnalyticsNativeWrapper::Reset();
    Engine::AttributionTracker::Reset();
    PellumoManager::ResetState();
    _host = std::make_unique<Tests::TestHost>();
    // The SDK writes its values into this very object, so it has to stay alive for as long as the
    // SDK uses it.
    _config = std::make_unique<Brask::RemoteGameConfig>();
}

void SdkTest::TearDown() {
    _host.reset();  // the manager and its HTTP client go with the world
    PellumoManager::ResetState();
    Engine::PellumoJava::Reset();
    // The pinned clock is global and would otherwise carry over into later tests.
    Engine::Clock::UseDeviceClock();
}

void SdkTest::UseServer(const std::string& baseUrl, double requestTimeout) {
    Pellumo::PellumoSpace::PellumoServiceSettings settings;
    settings.serverUrl = baseUrl;
    settings.appToken = kAppToken;
    settings.gameId = kGameId;
    settings.configRequestTimeoutSeconds = requestTimeout;
    PellumoManager::ApplyServiceSettings(settings);
}

void SdkTest::WriteBuiltInDefault(const std::string& document) {
    // Remembered because a new host starts without this content; Restart() writes it again from
    // here.
    _builtInDefault = document;
    _host->WriteContent("resources/" + BuiltInName() + ".json", document);
}

void SdkTest::StartSdk() { Pellumo::Pellumo::Init(kGameId, *_config); }

bool SdkTest::StepUntil(const std::function<bool()>& condition, double wallSeconds) {
    // Uses real time, as the engine clock stands still during a test.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(wallSeconds);
    // The condition is checked before the first frame, so one that already holds steps none. The
    // short sleep after each frame gives the server threads time to answer.
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        _host->StepFrames(1);
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return true;
}

bool SdkTest::StartAndWaitReady(double wallSeconds) {
    StartSdk();
    return StepUntil([] { return Pellumo::Pellumo::initialized(); }, wallSeconds);
}

void SdkTest::Restart() {
    // The host goes first, taking the manager with it, so nothing still uses the config object
    // when it is replaced below. The engine clock and the device values stay as the test set them.
    _host.reset();
    Engine::PlayerPrefs::Reload();
    PellumoManager::ResetState();
    // Also empties the list of sent events, so later counts cover the new run only.
    Engine::PellumoJava::Reset();
    const std::string builtIn = _builtInDefault;
    _host = std::make_unique<Tests::TestHost>();
    _config = std::make_unique<Brask::RemoteGameConfig>();
    // Empty means the test never wrote a default, and the new run gets none either.
    if (!builtIn.empty()) WriteBuiltInDefault(builtIn);
}

std::vector<std::string> SdkTest::EventNames() const {
    std::vector<std::string> names;
    for (const auto& event : Engine::PellumoJava::SentEvents()) names.push_back(event.name);
    return names;
}

std::vector<std::string> SdkTest::ContextsOf(const std::string& name) const {
    std::vector<std::string> contexts;
    for (const auto& event : Engine::PellumoJava::SentEvents())
        if (event.name == name) contexts.push_back(nlohmann::json::parse(event.envelope).at("context").get<std::string>());
    return contexts;
}

// Counts by way of the contexts, so it makes the same demand on the events it counts.
int SdkTest::CountOf(const std::string& name) const { return static_cast<int>(ContextsOf(name).size()); }

}  // namespace SdkTests
