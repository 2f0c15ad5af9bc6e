/*
 * Turns each back-end operation into one JSON request and its answer into a typed value. An
 * operation checks its session if it takes one, builds the body and awaits Exchange, which picks
 * the authorization header, sends the request, waits for the answer and throws when it failed.
 * Logins and the refresh reach Exchange through Authenticate. ClientAnswers reads the bodies of
 * the answers that carry a value. The socket also goes through Exchange, by a plain pointer to its
 * client, so the client must outlive its sockets as well.
 */
#include "platform/services/backend/Client.h"

#include <stdexcept>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/async/WaitUntil.h"
#include "platform/core/Log.h"
#include "platform/core/UntrustedJson.h"
#include "platform/services/Uri.h"
#include "platform/services/backend/ClientAnswers.h"

namespace Engine::Backend {

namespace {

using Json = nlohmann::json;

// Shared by the waiting task and the HTTP callback. The callback sets done last, so once it is
// true the response is complete.
struct Answer {
    bool done = false;
    Engine::HttpResponse response;
};

// Starting from object() makes an empty map "{}"; a default Json would be written as "null".
Json Vars(const SessionVars& vars) {
    Json out = Json::object();
    for (const auto& [name, value] : vars) out[name] = value;
    return out;
}

// Builds the body that both the read and the delete send. A version goes in only when the id
// carries one, and an empty list still gives {"object_ids": []}.
Json Ids(const std::vector<StorageObjectId>& ids) {
    Json out = Json::array();
    for (const StorageObjectId& id : ids) {
        Json entry = {{"collection", id.Collection}, {"key", id.Key}, {"user_id", id.UserId}};
        if (id.Version) entry["version"] = *id.Version;
        out.push_back(std::move(entry));
    }
    return Json{{"object_ids", std::move(out)}};
}

// Throws std::invalid_argument, not ApiResponseException, so a handler for failed server calls
// does not catch a missing session. Callers run it before they build a body, which reads the
// session's tokens, and before Exchange, where a null session would select the server key.
void RequireSession(const SessionPtr& session) {
    if (session == nullptr) throw std::invalid_argument("There is no session for the call");
}

// A socket made of two plain requests, one to connect and one to close. IsConnected tells how the
// last of these calls left the flag; it does not ask the server.
class HttpSocket final : public ISocket {
public:
    explicit HttpSocket(Client& client) : _client(&client) {}

    bool IsConnected() const override { return _connected; }

    Engine::Task<void> ConnectAsync(SessionPtr session, bool appearOnline, int connectTimeoutSeconds,
                                    std::string langTag) override {
        RequireSession(session);
        std::string body = Json{{"appear_online", appearOnline}, {"lang", langTag}}.dump();
        // The session is copied into the call because it is still needed below. A timeout of 0 or
        // less falls back to RequestTimeoutSeconds.
        co_await _client->Exchange("POST", "v2/socket/connect", std::move(body), session,
                                   connectTimeoutSeconds > 0 ? connectTimeoutSeconds : Client::RequestTimeoutSeconds);
        // Reached only when the server accepted the request: a failed connect throws above and
        // leaves the socket as it was.
        _session = std::move(session);
        _connected = true;
    }

    Engine::Task<void> CloseAsync() override {
        if (!_connected) co_return;
        // The state is cleared before the wait, so a second close meanwhile returns at once, and
        // the socket counts as closed even if the request fails.
        _connected = false;
        SessionPtr session = std::move(_session);
        co_await _client->Exchange("POST", "v2/socket/close", "", session, Client::RequestTimeoutSeconds);
    }

private:
    Client* _client;
    SessionPtr _session;
    bool _connected = false;
};

}  // namespace

// Each early return leaves _baseUrl empty, which is the one mark of a client without a server;
// Exchange tests it on every call. An empty host is taken as intended and logs nothing, while a
// bad scheme or port logs an error.
Client::Client(std::string scheme, std::string host, int port, std::string serverKey)
    : _serverKey(std::move(serverKey)), _http(std::make_unique<Engine::HttpClient>()) {
    if (host.empty()) return;
    if (scheme != "http" && scheme != "https") {
        Engine::Log::Error("The back-end server's scheme \"" + Engine::UntrustedJson::Prefix(scheme, 20) +
                           "\" is neither http nor https; the back end is off");
        return;
    }
    if (port <= 0 || port > 65535) {
        Engine::Log::Error("The back-end server's port " + std::to_string(port) + " is out of range; the back end is off");
        return;
    }
    // The closing slash matters: the paths passed to Exchange start without one, as in
    // "v2/account".
    _baseUrl = scheme + "://" + host + ":" + std::to_string(port) + "/";
}

Client::~Client() = default;

// The strings and the session come by value because the coroutine frame must own them: a reference
// could dangle once the task is suspended.
Engine::Task<std::string> Client::Exchange(std::string method, std::string path, std::string body, SessionPtr session,
                                           double timeoutSeconds, Engine::CancellationToken token) {
    if (_baseUrl.empty()) throw ApiResponseException(0, "No back-end server is configured");
    Engine::HttpRequest request;
    request.method = std::move(method);
    request.url = _baseUrl + path;
    request.timeoutSeconds = timeoutSeconds;
    if (session != nullptr)
        request.headers.emplace_back("Authorization", "Bearer " + session->AuthToken());
    else
        request.headers.emplace_back("Authorization", "Key " + _serverKey);
    // Without a body the content type is not set either.
    if (!body.empty()) {
        request.body = std::move(body);
        request.contentType = "application/json";
    }
    // Held by shared_ptr because a cancelled wait can end this coroutine before the answer comes;
    // the callback's copy keeps the object alive for a late write.
    auto answer = std::make_shared<Answer>();
    _http->SendAsync(std::move(request), [answer](const Engine::HttpResponse& response) {
        answer->response = response;
        answer->done = true;
    });
    Engine::HttpClient* http = _http.get();
    // The wait drives the HTTP client itself: each check polls while the answer is missing, then
    // reads the flag again, so an answer delivered during that poll ends the wait at the same
    // check.
    Engine::WaitUntil arrived(
        [answer, http] {
            if (!answer->done) http->Poll();
            return answer->done;
        },
        std::move(token));
    co_await arrived;
    const Engine::HttpResponse& response = answer->response;
    // Tested before the status, because without a transport there is no HTTP status to report: a
    // refused connection gives code 0, a 404 answer gives code 404.
    if (!response.transportOk)
        throw ApiResponseException(0, "The back end could not be reached: " + Engine::UntrustedJson::Prefix(response.error, 120));
    if (!response.IsSuccess()) throw ApiResponseException(response.status, ClientAnswers::FailureMessage(response));
    co_return response.body;
}

// The null session makes Exchange present the server key.
Engine::Task<SessionPtr> Client::Authenticate(std::string path, std::string body) {
    const std::string answer = co_await Exchange("POST", std::move(path), std::move(body), nullptr, RequestTimeoutSeconds);
    co_return ClientAnswers::ReadSession(answer);
}

Engine::Task<SessionPtr> Client::AuthenticateDeviceAsync(std::string id, std::optional<std::string> username,
                                                         bool create, SessionVars vars) {
    std::string path = std::string("v2/account/authenticate/device?create=") + (create ? "true" : "false");
    // Only the user name needs escaping: "Ann B" adds "&username=Ann%20B". An empty but present
    // name is still sent, as "&username=".
    if (username) path += "&username=" + Engine::Uri::EscapeDataString(*username);
    // Bodies are built before any co_await: g++ 12 mishandles braced temporaries inside one.
    std::string body = Json{{"id", id}, {"vars", Vars(vars)}}.dump();
    co_return co_await Authenticate(std::move(path), std::move(body));
}

Engine::Task<SessionPtr> Client::AuthenticateGameServicesAsync(std::string serverCode,
                                                               std::optional<std::string> username, bool create,
                                                               SessionVars vars) {
    std::string path = std::string("v2/account/authenticate/gameservices?create=") + (create ? "true" : "false");
    if (username) path += "&username=" + Engine::Uri::EscapeDataString(*username);
    std::string body = Json{{"code", serverCode}, {"vars", Vars(vars)}}.dump();
    co_return co_await Authenticate(std::move(path), std::move(body));
}

Engine::Task<SessionPtr> Client::SessionRefreshAsync(SessionPtr session, SessionVars vars) {
    RequireSession(session);
    // Here "token" holds the refresh token; in the logout body below it holds the access token,
    // and the refresh token has its own member.
    std::string body = Json{{"token", session->RefreshToken()}, {"vars", Vars(vars)}}.dump();
    co_return co_await Authenticate("v2/account/session/refresh", std::move(body));
}

Engine::Task<void> Client::SessionLogoutAsync(SessionPtr session) {
    RequireSession(session);
    const std::string body = Json{{"token", session->AuthToken()}, {"refresh_token", session->RefreshToken()}}.dump();
    co_await Exchange("POST", "v2/session/logout", body, session, RequestTimeoutSeconds);
}

Engine::Task<AccountPtr> Client::GetAccountAsync(SessionPtr session, Engine::CancellationToken token) {
    RequireSession(session);
    const std::string answer = co_await Exchange("GET", "v2/account", "", session, RequestTimeoutSeconds, token);
    co_return ClientAnswers::ReadAccount(answer);
}

Engine::Task<void> Client::UpdateAccountAsync(SessionPtr session, std::optional<std::string> username,
                                              std::optional<std::string> displayName) {
    RequireSession(session);
    // With neither field given this sends "{}", a valid body that changes nothing. A field that is
    // present but empty is sent as "".
    Json body = Json::object();
    if (username) body["username"] = *username;
    if (displayName) body["display_name"] = *displayName;
    co_await Exchange("PUT", "v2/account", body.dump(), session, RequestTimeoutSeconds);
}

Engine::Task<void> Client::LinkGameServicesAsync(SessionPtr session, std::string serverCode) {
    RequireSession(session);
    std::string body = Json{{"code", serverCode}}.dump();
    co_await Exchange("POST", "v2/account/link/gameservices", std::move(body), session, RequestTimeoutSeconds);
}

Engine::Task<void> Client::LinkDeviceAsync(SessionPtr session, std::string id) {
    RequireSession(session);
    std::string body = Json{{"id", id}}.dump();
    co_await Exchange("POST", "v2/account/link/device", std::move(body), session, RequestTimeoutSeconds);
}

Engine::Task<void> Client::UnlinkDeviceAsync(SessionPtr session, std::string id) {
    RequireSession(session);
    std::string body = Json{{"id", id}}.dump();
    co_await Exchange("POST", "v2/account/unlink/device", std::move(body), session, RequestTimeoutSeconds);
}

Engine::Task<RpcResult> Client::RpcAsync(SessionPtr session, std::string id, std::optional<std::string> payload,
                                         Engine::CancellationToken token) {
    RequireSession(session);
    // No payload means no body at all, while an empty payload sends {"payload": ""}. The payload
    // travels as a JSON string, so JSON text inside it is escaped, not nested.
    const std::string body = payload ? Json{{"payload", *payload}}.dump() : std::string();
    const std::string answer =
        co_await Exchange("POST", "v2/rpc/" + Engine::Uri::EscapeDataString(id), body, session, RequestTimeoutSeconds, token);
    co_return ClientAnswers::ReadRpcResult(std::move(id), answer);
}

Engine::Task<std::vector<StorageObjectAck>> Client::WriteStorageObjectsAsync(SessionPtr session,
                                                                             std::vector<StorageObjectWrite> objects) {
    RequireSession(session);
    Json list = Json::array();
    for (const StorageObjectWrite& object : objects) {
        Json entry = {{"collection", object.Collection},
                      {"key", object.Key},
                      {"value", object.Value},
                      {"permission_read", object.PermissionRead},
                      {"permission_write", object.PermissionWrite}};
        // Left out, not sent as null, when the write names no version.
        if (object.Version) entry["version"] = *object.Version;
        list.push_back(std::move(entry));
    }
    std::string body = Json{{"objects", std::move(list)}}.dump();
    const std::string answer = co_await Exchange("PUT", "v2/storage", std::move(body), session, RequestTimeoutSeconds);
    // The loop copied from the objects and did not move them, so size() still counts what was
    // sent; ReadAcks throws if the answer acknowledges another number.
    co_return ClientAnswers::ReadAcks(answer, objects.size());
}

Engine::Task<std::vector<StorageObject>> Client::ReadStorageObjectsAsync(SessionPtr session,
                                                                         std::vector<StorageObjectId> ids) {
    RequireSession(session);
    std::string body = Ids(ids).dump();
    // The same path as the write: POST reads, PUT writes.
    const std::string answer = co_await Exchange("POST", "v2/storage", std::move(body), session, RequestTimeoutSeconds);
    co_return ClientAnswers::ReadStorageObjects(answer);
}

Engine::Task<void> Client::DeleteStorageObjectsAsync(SessionPtr session, std::vector<StorageObjectId> ids) {
    RequireSession(session);
    std::string body = Ids(ids).dump();
    co_await Exchange("PUT", "v2/storage/delete", std::move(body), session, RequestTimeoutSeconds);
}

// Each call gives a new, unconnected socket.
std::shared_ptr<ISocket> Client::NewSocket() { return std::make_shared<HttpSocket>(*this); }

}  // namespace Engine::Backend
