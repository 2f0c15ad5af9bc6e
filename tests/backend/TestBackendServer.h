/*
 * Answers the client's HTTP calls from maps that the test can script and inspect. Each route goes
 * through one wrapper, which locks, records the request, applies a scripted reply if there is one,
 * parses the body and checks the credentials before the route's own handler runs. The
 * authentication routes accept the server key and issue a pair of tokens; the other routes, apart
 * from the refresh, find their user through the access token of such a pair. Time comes from a
 * settable clock, so a test can let tokens expire without waiting.
 */
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include <httplib.h>
#include <nlohmann/json.hpp>

#include "platform/services/backend/TokenPayload.h"
#include "tests/support/LoopbackServer.h"

namespace Tests::Backend {

// A loopback back end speaking the client's protocol, in memory: accounts
// by device id and game-services code, issued tokens, storage objects,
// remote calls and socket connections. Runs on its own thread; the test
// reads what it saw through the accessors (each takes the lock).
class TestBackendServer {
public:
    using Json = nlohmann::json;

    // The routes are registered before the server starts, so the first request already finds them.
    // The clock counts in seconds and stands still until SetNow moves it.
    explicit TestBackendServer(std::string serverKey = "test-key", std::int64_t now = 1'000'000)
        : _key(std::move(serverKey)), _now(now) {
        Routes();
        _http.Start();
    }
    // _http is the first member and would therefore be destroyed last, after the maps and the
    // mutex its handlers use. Stopping it here ends the handlers while those members still exist.
    ~TestBackendServer() {
        _http.Stop();
    }
    // The route handlers capture this, so a copy would share handlers that still point to the
    // first object.
    TestBackendServer(const TestBackendServer&) = delete;
    TestBackendServer& operator=(const TestBackendServer&) = delete;

    int Port() const { return _http.Port(); }
    const std::string& Key() const { return _key; }
    // Tokens keep the expiry they were issued with. One issued at 1'000'000 with the default
    // lifetime of 600 is refused once the clock is set to 1'000'600.
    void SetNow(std::int64_t now) { _now = now; }
    // Read when a token is issued, so it changes later access tokens only; refresh tokens have a
    // lifetime of their own.
    void SetAccessLifetime(std::int64_t seconds) { _accessLifetime = seconds; }
    // The next call to the path answers this status.
    void FailNext(const std::string& path, int status) {
        std::lock_guard lock(_mutex);
        // The key is the path without method or query, so an entry for "/v2/account" catches a GET
        // or a PUT, whichever comes first. A second entry for the same path before it is used
        // replaces the first.
        _failNext[path] = status;
    }
    // The next call to the path answers 200 with this body, whatever it is.
    void AnswerNext(const std::string& path, std::string body) {
        std::lock_guard lock(_mutex);
        // If a failure is scripted for the same path too, the failure is used first and this body
        // waits for the call after it.
        _answerNext[path] = std::move(body);
    }
    // The function later runs on the server's thread with _mutex held. It must not call this
    // object's locking methods, since std::mutex cannot be locked twice by one thread. Setting the
    // same id again replaces the function.
    void SetRpc(const std::string& id, std::function<std::string(const std::string&)> handler) {
        std::lock_guard lock(_mutex);
        _rpcs[id] = std::move(handler);
    }
    // "METHOD /path" of every request, in order.
    std::vector<std::string> Requests() const {
        // The list is copied under the lock, so the caller's vector does not change while more
        // requests arrive. Requests that were refused are in it as well.
        std::lock_guard lock(_mutex);
        return _requests;
    }
    // Entries line up with Requests() by index, because both are added together; a request without
    // a body adds an empty text.
    std::vector<std::string> Bodies() const {
        std::lock_guard lock(_mutex);
        return _bodies;
    }
    std::string AccountOfDevice(const std::string& device) const {
        std::lock_guard lock(_mutex);
        const auto it = _deviceOwners.find(device);
        return it == _deviceOwners.end() ? std::string() : it->second;
    }
    // Every token it handed out, access and refresh, in order.
    std::vector<std::string> IssuedTokens() const {
        std::lock_guard lock(_mutex);
        return _issuedTokens;
    }
    // The variables sent with the latest token issue, whether by sign-in or refresh; an empty
    // object before the first.
    Json LastVars() const {
        std::lock_guard lock(_mutex);
        return _lastVars;
    }
    // Counts the objects of all users together; writing an object again does not add to it.
    std::size_t StoredObjects() const {
        std::lock_guard lock(_mutex);
        return _storage.size();
    }
    int SocketConnections() const {
        std::lock_guard lock(_mutex);
        return _socketConnections;
    }
    int SocketCloses() const {
        std::lock_guard lock(_mutex);
        return _socketCloses;
    }

private:
    // The devices listed here are mirrored in _deviceOwners, which serves the lookup at sign-in,
    // so a change to one has to be made in the other.
    struct User {
        std::string username;
        std::string displayName;
        std::string gameServicesId;
        // Metadata is JSON kept as text and is sent as a string, so the default is the text of an
        // empty object.
        std::string metadata = "{}";
        std::vector<std::string> devices;
    };
    // version counts the writes: a new entry starts at 0 and its first write makes it 1.
    struct Stored {
        std::string value;
        int version = 0;
        int read = 0;
        int write = 0;
    };

    // Returns void, so the handlers can write "return Fail(...)" to answer and leave in one
    // statement.
    static void Fail(httplib::Response& response, int status, const std::string& message) {
        response.status = status;
        response.set_content(Json{{"message", message}}.dump(), "application/json");
    }
    static void Answer(httplib::Response& response, const Json& body) {
        response.status = 200;
        response.set_content(body.dump(), "application/json");
    }

    // Makes an access and a refresh token for the user, remembers both and returns the reply
    // already serialized. The caller must hold _mutex; the route wrapper sees to that. Earlier
    // tokens of the user are not removed, so several sessions can exist side by side.
    std::string Issue(const std::string& user, const Json& vars) {
        // The counter keeps tokens distinct even for the same user in the same second, as the
        // clock stands still: the second pair ends in ".2" and ".r2".
        const std::string sig = std::to_string(++_issued);
        const std::string access = Engine::Backend::TokenPayload::Encode(
                                       {{"uid", user}, {"usn", _users[user].username}, {"exp", _now + _accessLifetime}, {"vrs", vars}}) +
                                   "." + sig;
        // The refresh token gets a fixed day, 86,400 seconds, whatever the access lifetime is set
        // to.
        const std::string refresh =
            Engine::Backend::TokenPayload::Encode({{"uid", user}, {"exp", _now + 3600 * 24}}) + ".r" + sig;
        _access[access] = user;
        _refresh[refresh] = user;
        _issuedTokens.push_back(access);
        _issuedTokens.push_back(refresh);
        _lastVars = vars;
        return Json{{"token", access}, {"refresh_token", refresh}}.dump();
    }

    // The user of a bearer token that is issued and unexpired; "" otherwise.
    std::string Bearer(const httplib::Request& request) {
        const std::string header = request.get_header_value("Authorization");
        if (header.rfind("Bearer ", 0) != 0) return {};
        const std::string token = header.substr(7);
        // The token must be one that was issued and not yet logged out; only then is its payload
        // read for the expiry.
        const auto it = _access.find(token);
        if (it == _access.end()) return {};
        Json payload;
        // A missing "exp" counts as 0 and so as expired. The comparison includes equality, so a
        // token stops working in the very second it names.
        if (!Engine::Backend::TokenPayload::Read(token, payload) || payload.value("exp", std::int64_t{0}) <= _now) return {};
        return it->second;
    }

    // Runs a handler under the lock after the common checks.
    template <typename F>
    httplib::Server::Handler Route(bool needsSession, F handler) {
        // The lambda outlives this call, so it captures the handler by value. Holding the lock for
        // the whole request means that requests run one after another and a handler may touch the
        // maps freely.
        return [this, needsSession, handler](const httplib::Request& request, httplib::Response& response) {
            std::lock_guard lock(_mutex);
            // Recorded before any check, so that tests also see requests that end in 400, 401 or a
            // scripted failure.
            _requests.push_back(request.method + " " + request.path);
            _bodies.push_back(request.body);
            if (auto it = _failNext.find(request.path); it != _failNext.end()) {
                // The status is copied first because erasing the entry makes the iterator invalid.
                const int status = it->second;
                _failNext.erase(it);
                return Fail(response, status, "scripted failure");
            }
            // Scripted replies come before the body and credential checks, so they work for any
            // request to the path. The route's handler is skipped, and no users, tokens or objects
            // change.
            if (auto it = _answerNext.find(request.path); it != _answerNext.end()) {
                response.status = 200;
                response.set_content(it->second, "application/json");
                _answerNext.erase(it);
                return;
            }
            Json body = Json::object();
            if (!request.body.empty()) {
                // With the last argument false the parser returns a discarded value instead of
                // throwing. An empty body skips this and stays an empty object, so handlers can
                // look up fields without a test for null.
                body = Json::parse(request.body, nullptr, false);
                if (body.is_discarded() || !body.is_object()) return Fail(response, 400, "bad body");
            }
            std::string user;
            if (needsSession) {
                user = Bearer(request);
                // An empty name can serve as the refusal because users are named "user-1",
                // "user-2" and so on. On routes that take the server key, user stays empty and the
                // handlers ignore it.
                if (user.empty()) return Fail(response, 401, "unauthorised");
            } else if (request.get_header_value("Authorization") != "Key " + _key) {
                return Fail(response, 401, "bad server key");
            }
            handler(request, response, body, user);
        };
    }

    // Registers the handlers, each wrapped by Route, with true where an access token is needed and
    // false where the server key is.
    void Routes() {
        _server.Post("/v2/account/authenticate/device",
                     Route(false, [this](const auto& request, auto& response, const Json& body, const std::string&) {
                         const std::string device = body.value("id", std::string());
                         if (device.empty()) return Fail(response, 400, "no id");
                         auto owner = _deviceOwners.find(device);
                         if (owner == _deviceOwners.end()) {
                             // An unknown device gets an account only if the query says
                             // create=true; otherwise the caller sees 404 and nothing is stored.
                             if (request.get_param_value("create") != "true") return Fail(response, 404, "no account");
                             // Users are never removed from the map, so its size plus one is an
                             // unused number. The name is built before the insertion below: with
                             // two users present the next is "user-3".
                             const std::string user = "user-" + std::to_string(_users.size() + 1);
                             _users[user].username = "name-" + user;
                             _users[user].devices.push_back(device);
                             owner = _deviceOwners.emplace(device, user).first;
                         }
                         // Issue returns finished JSON text, so it is set directly; Answer would
                         // serialize it a second time into a quoted string.
                         response.set_content(Issue(owner->second, body.value("vars", Json::object())), "application/json");
                     }));
        _server.Post("/v2/account/authenticate/gameservices",
                     Route(false, [this](const auto&, auto& response, const Json& body, const std::string&) {
                         const std::string code = body.value("code", std::string());
                         if (code.empty()) return Fail(response, 400, "no code");
                         std::string user;
                         // The player id is derived from the code, so the same code leads back to
                         // the same account: code "7" always looks for "player-7". Accounts that
                         // were linked through the link route are found here too.
                         for (const auto& [id, record] : _users)
                             if (record.gameServicesId == "player-" + code) user = id;
                         if (user.empty()) {
                             user = "user-" + std::to_string(_users.size() + 1);
                             _users[user].username = "name-" + user;
                             _users[user].gameServicesId = "player-" + code;
                         }
                         response.set_content(Issue(user, body.value("vars", Json::object())), "application/json");
                     }));
        _server.Post("/v2/account/session/refresh",
                     Route(false, [this](const auto&, auto& response, const Json& body, const std::string&) {
                         const auto it = _refresh.find(body.value("token", std::string()));
                         if (it == _refresh.end()) return Fail(response, 401, "refresh token unknown");
                         // Issue adds to _refresh while it->second is passed by reference, which
                         // works because inserting into a std::map leaves existing elements in
                         // place. Variables come from this request alone; without "vars" the new
                         // token carries none.
                         response.set_content(Issue(it->second, body.value("vars", Json::object())), "application/json");
                     }));
        _server.Post("/v2/session/logout", Route(true, [this](const auto&, auto& response, const Json& body, const std::string&) {
                         // The tokens to drop are those named in the body, not the one in the
                         // header. A name that is missing or unknown erases nothing, and the
                         // answer is still a success.
                         _access.erase(body.value("token", std::string()));
                         _refresh.erase(body.value("refresh_token", std::string()));
                         Answer(response, Json::object());
                     }));
        _server.Get("/v2/account", Route(true, [this](const auto&, auto& response, const Json&, const std::string& user) {
                        const User& record = _users[user];
                        // Starting from an explicit array makes an account without devices answer
                        // [] instead of null.
                        Json devices = Json::array();
                        for (const std::string& device : record.devices) devices.push_back(Json{{"id", device}});
                        Answer(response, {{"user",
                                           {{"id", user},
                                            {"username", record.username},
                                            {"display_name", record.displayName},
                                            {"gameservices_id", record.gameServicesId},
                                            {"metadata", record.metadata}}},
                                          {"devices", devices}});
                    }));
        _server.Put("/v2/account", Route(true, [this](const auto&, auto& response, const Json& body, const std::string& user) {
                        // Only the fields present in the body are changed, so a client can set one
                        // name without clearing the other.
                        if (body.contains("username")) _users[user].username = body["username"].get<std::string>();
                        if (body.contains("display_name")) _users[user].displayName = body["display_name"].get<std::string>();
                        Answer(response, Json::object());
                    }));
        _server.Post("/v2/account/link/gameservices",
                     Route(true, [this](const auto&, auto& response, const Json& body, const std::string& user) {
                         _users[user].gameServicesId = "player-" + body.value("code", std::string());
                         Answer(response, Json::object());
                     }));
        _server.Post("/v2/account/unlink/device",
                     Route(true, [this](const auto&, auto& response, const Json& body, const std::string& user) {
                         const std::string device = body.value("id", std::string());
                         auto& devices = _users[user].devices;
                         // The device leaves both the user's list and the owner map. A later
                         // sign-in from it is then treated as unknown and, with create=true, opens
                         // a new account.
                         std::erase(devices, device);
                         _deviceOwners.erase(device);
                         Answer(response, Json::object());
                     }));
        // The group matches one path segment, so "/v2/rpc/save_stats" gives the id "save_stats",
        // and a further slash does not match.
        _server.Post(R"(/v2/rpc/([^/]+))",
                     Route(true, [this](const auto& request, auto& response, const Json& body, const std::string&) {
                         const std::string id = request.matches[1];
                         const auto it = _rpcs.find(id);
                         if (it == _rpcs.end()) return Fail(response, 404, "no such function");
                         // The payload travels as text in both directions. A function that returns
                         // {"n":4} therefore arrives as an escaped string inside the reply, not as
                         // a nested object.
                         Answer(response, {{"id", id}, {"payload", it->second(body.value("payload", std::string()))}});
                     }));
        _server.Put("/v2/storage", Route(true, [this](const auto&, auto& response, const Json& body, const std::string& user) {
                        Json acks = Json::array();
                        for (const Json& object : body.value("objects", Json::array())) {
                            // The lookup creates the entry on the first write. Writing the same
                            // user, collection and key twice therefore answers version "1" and
                            // then "2", and the second value replaces the first.
                            Stored& stored = _storage[{user, object.value("collection", ""), object.value("key", "")}];
                            stored.value = object.value("value", std::string());
                            stored.read = object.value("permission_read", 0);
                            stored.write = object.value("permission_write", 0);
                            ++stored.version;
                            acks.push_back(Json{{"collection", object.value("collection", "")},
                                            {"key", object.value("key", "")},
                                            {"version", std::to_string(stored.version)},
                                            {"user_id", user}});
                        }
                        Answer(response, {{"acks", acks}});
                    }));
        _server.Post("/v2/storage", Route(true, [this](const auto&, auto& response, const Json& body, const std::string& user) {
                         Json objects = Json::array();
                         for (const Json& id : body.value("object_ids", Json::array())) {
                             // Only the caller's own objects are readable here.
                             if (id.value("user_id", std::string()) != user) continue;
                             const auto it = _storage.find({user, id.value("collection", ""), id.value("key", "")});
                             // Objects that are not found are left out without an error, so the
                             // reply can hold fewer objects than were asked for.
                             if (it == _storage.end()) continue;
                             // No times are stored with an object, so both times are the clock at
                             // the moment of reading; load() takes the plain number out of the
                             // atomic.
                             objects.push_back(Json{{"collection", id.value("collection", "")},
                                                {"key", id.value("key", "")},
                                                {"user_id", user},
                                                {"value", it->second.value},
                                                {"version", std::to_string(it->second.version)},
                                                {"permission_read", it->second.read},
                                                {"permission_write", it->second.write},
                                                {"create_time", _now.load()},
                                                {"update_time", _now.load()}});
                         }
                         Answer(response, {{"objects", objects}});
                     }));
        _server.Put("/v2/storage/delete",
                    Route(true, [this](const auto&, auto& response, const Json& body, const std::string& user) {
                        // The caller's name is part of the key, so only the caller's own objects
                        // can be erased, and ids that do not exist are passed over.
                        for (const Json& id : body.value("object_ids", Json::array()))
                            _storage.erase({user, id.value("collection", ""), id.value("key", "")});
                        Answer(response, Json::object());
                    }));
        // A socket is represented by two counted calls, connect and close; no open connection is
        // kept, so the two counters are independent.
        _server.Post("/v2/socket/connect", Route(true, [this](const auto&, auto& response, const Json&, const std::string&) {
                         ++_socketConnections;
                         Answer(response, Json::object());
                     }));
        _server.Post("/v2/socket/close", Route(true, [this](const auto&, auto& response, const Json&, const std::string&) {
                         ++_socketCloses;
                         Answer(response, Json::object());
                     }));
    }

    // Stopped by the destructor before the state its handlers use goes.
    Tests::LoopbackServer _http;
    // Bound to the server inside _http, which therefore has to be declared before it.
    httplib::Server& _server = _http.Routes();
    std::string _key;
    // Atomic because the test sets these two values without the lock while handlers read them on
    // the server's thread.
    std::atomic<std::int64_t> _now;
    std::atomic<std::int64_t> _accessLifetime{600};
    // Mutable so that the const accessors can lock it.
    mutable std::mutex _mutex;
    int _issued = 0;
    std::vector<std::string> _issuedTokens;
    std::map<std::string, User> _users;
    std::map<std::string, std::string> _deviceOwners;
    std::map<std::string, std::string> _access;
    std::map<std::string, std::string> _refresh;
    // The key is user, collection and key in that order, so two users can store objects under the
    // same names without touching each other's.
    std::map<std::tuple<std::string, std::string, std::string>, Stored> _storage;
    std::map<std::string, std::function<std::string(const std::string&)>> _rpcs;
    // Entries here and in _answerNext are removed when used, so each one affects a single request.
    std::map<std::string, int> _failNext;
    std::map<std::string, std::string> _answerNext;
    std::vector<std::string> _requests;
    std::vector<std::string> _bodies;
    Json _lastVars = Json::object();
    int _socketConnections = 0;
    int _socketCloses = 0;
};

}  // namespace Tests::Backend
