// A back end of our own for host runs and tests: it speaks the protocol of
// the game's back-end client (docs/backend-protocol.md) on 127.0.0.1 at a
// free port and keeps its accounts, sessions and storage objects in a folder,
// so a second game (another device) finds what the first one left.
//   backend_test_server --port-file F [--store DIR] [--log F] [--issued F]
//                       [--access-ttl S] [--lifetime S] [--key K]
// Sessions are kept as digests: the store never holds a token. Only --issued
// writes the tokens themselves (a test's way to look for them elsewhere).
#include <array>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include <httplib.h>
#include <nlohmann/json.hpp>

#include "platform/core/Invariant.h"
#include "platform/core/UntrustedJson.h"
#include "platform/services/Crypto.h"
#include "platform/services/backend/TokenPayload.h"

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

// Seven days, 604800 seconds. Each refresh token gets it whatever --access-ttl says.
constexpr std::int64_t RefreshLifetimeSeconds = 7 * 24 * 3600;
constexpr std::size_t MaxBodyBytes = 64 * 1024 * 1024;
// The placeholder key the shipped content authors for its server.
constexpr const char* DefaultKey = "tundralis-placeholder-key";
constexpr const char* StoreFile = "store.json";
// The one function name the rpc operation accepts; others get 404.
constexpr const char* MetadataRpc = "ormavel_client_user_update_metadata_rpc";

// 0 while the server should run, the signal's number once one arrives, and -1 when listening ended
// without a signal.
std::atomic<int> g_signal{0};

// Wall-clock seconds, because expiry times go into the store and must still mean the same after a
// restart.
std::int64_t Now() {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

// A missing member, one of another kind and an empty string all come back as empty text, so
// callers need a single check. It does not throw on such input.
std::string Text(const Json& object, const char* name) {
    const auto it = object.find(name);
    return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// A single static instance, so the reference Member hands out stays valid after the call. Its kind
// also tells Member what to accept.
const Json& EmptyArray() {
    static const Json empty = Json::array();
    return empty;
}

const Json& EmptyObject() {
    static const Json empty = Json::object();
    return empty;
}

// The member when it is of the fallback's kind, else the fallback (which
// must outlive the use: one of the empties above).
const Json& Member(const Json& object, const char* name, const Json& fallback) {
    const auto it = object.find(name);
    return it != object.end() && it->type() == fallback.type() ? *it : fallback;
}

// Integers count; a fraction or a numeric string gives the fallback. Expiry checks pass 0, so a
// record without a usable "exp" reads as long expired.
std::int64_t Seconds(const Json& object, const char* name, std::int64_t fallback) {
    const auto it = object.find(name);
    return it != object.end() && it->is_number_integer() ? it->get<std::int64_t>() : fallback;
}

int Integer(const Json& object, const char* name) {
    const auto it = object.find(name);
    return it != object.end() && it->is_number_integer() ? it->get<int>() : 0;
}

// The same token gives the same 64 hex characters, so an incoming token is found by hashing it
// again.
std::string Digest(std::string_view token) { return Engine::Crypto::ToHex(Engine::Crypto::Sha256(token)); }

// An empty store, log or issued path turns that output off; without a store the accounts live in
// memory until the process ends. Both times are in seconds.
struct Options {
    std::string portFile;
    std::string store;
    std::string log;
    std::string issued;
    std::string key = DefaultKey;
    std::int64_t accessTtl = 600;
    std::int64_t lifetime = 900;
};

// Reads the arguments as name and value pairs; a repeated option keeps its last value. Success is
// judged by the error text still being empty, so the caller must pass an empty string.
bool ParseOptions(int argc, char** argv, Options& options, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        const std::string name = argv[i];
        // Checked before the name is looked at, so an unknown name standing last is reported as
        // needing a value.
        if (i + 1 >= argc) {
            error = "option " + name + " needs a value";
            return false;
        }
        const std::string value = argv[++i];
        std::int64_t seconds = 0;
        if (name == "--port-file") options.portFile = value;
        else if (name == "--store") options.store = value;
        else if (name == "--log") options.log = value;
        else if (name == "--issued") options.issued = value;
        else if (name == "--key") options.key = value;
        else if (name == "--access-ttl" || name == "--lifetime") {
            // Both limits are allowed: 1 and 31536000 pass, 0 and 31536001 do not.
            if (!Engine::Invariant::TryParse(value, seconds) || seconds < 1 || seconds > 365 * 24 * 3600) {
                error = name + " takes a whole number of seconds from 1 to 31536000";
                return false;
            }
            (name == "--access-ttl" ? options.accessTtl : options.lifetime) = seconds;
        } else {
            error = "unknown option " + name;
            return false;
        }
    }
    if (options.portFile.empty()) error = "--port-file is needed: it is how a caller learns the port";
    else if (options.key.empty()) error = "--key takes a non-empty server key";
    return error.empty();
}

// A failed request: its status and the message the client shows.
struct Refusal {
    // The type does not derive from std::exception, so Handle catches it separately and keeps its
    // status instead of answering 500.
    int status;
    std::string message;
};

// Everything the server knows, guarded by one lock; written whole to the
// store after each change.
class Backend {
public:
    Backend(Options options) : _options(std::move(options)) {}

    // Takes no lock, so it must finish before requests are served. No store option and no store
    // file both succeed and start empty.
    bool Load(std::string& error) {
        if (_options.store.empty()) return true;
        std::error_code code;
        fs::create_directories(_options.store, code);
        const fs::path file = fs::path(_options.store) / StoreFile;
        if (!fs::exists(file)) return true;
        std::ifstream in(file, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        Json document;
        // Parse returns a reason on failure and nothing on success, hence the test on why.
        if (auto why = Engine::UntrustedJson::Parse(text.str(), document, 16); why || !document.is_object()) {
            error = "the store " + file.string() + " cannot be read: " + (why ? *why : std::string("no object"));
            return false;
        }
        _state = document;
        // A part that is absent or of another kind becomes an empty object, because the rest of
        // the class indexes and searches these four without checking them. A file holding just
        // "users" thus still loads.
        for (const char* part : {"users", "sessions", "refresh", "storage"})
            if (!_state.contains(part) || !_state[part].is_object()) _state[part] = Json::object();
        // Restores the counter so that new accounts do not take the ids of stored ones. Without
        // the member it is 0 and the next account is user-1.
        _nextUser = Integer(_state, "next_user");
        return true;
    }

    // One request: answers the status and body, logs the line.
    std::pair<int, Json> Handle(const std::string& op, const httplib::Request& request, bool needsSession) {
        // Held through routing, saving and logging, since the HTTP library runs handlers on
        // several threads. The private methods rely on it and take no lock themselves.
        std::lock_guard lock(_mutex);
        std::string user;
        Json answer;
        int status = 200;
        try {
            Json body = Json::object();
            // An empty body counts as an empty object, so a GET needs no special case.
            if (!request.body.empty()) {
                if (Engine::UntrustedJson::Parse(request.body, body, 32) || !body.is_object())
                    throw Refusal{400, "The request body is no JSON object"};
            }
            if (op == "sdk_time") {
                // The publishing SDK's clock asks without a key.
            } else if (needsSession) {
                // Throws unless the token is known and current, so the operation does not run for
                // a stranger. The other branch compares the whole header with "Key " and the
                // configured key.
                user = Bearer(request);
            } else if (request.get_header_value("Authorization") != "Key " + _options.key) {
                throw Refusal{401, "The server key is wrong"};
            }
            // Otherwise a request without an account would be logged under the one an earlier
            // login reached.
            _answeredUser.clear();
            answer = Route(op, request, body, user);
            // A login's line names the account it reached.
            if (user.empty()) user = _answeredUser;
            // Inside the try block, so a failed save replaces the answer with an error. It also
            // runs after plain reads; a refused request jumps past it.
            if (op != "sdk_time") Persist();
        } catch (const Refusal& refusal) {
            status = refusal.status;
            answer = Json{{"message", refusal.message}};
        } catch (const std::exception&) {
            // A store it cannot write or a value of the wrong kind in it: the request fails, the server goes on.
            status = 500;
            answer = Json{{"message", "The server failed"}};
        }
        // Reached on success and failure alike. The user is empty when the request failed before
        // an account was known.
        Log(op, status, user);
        return {status, answer};
    }

private:
    Json& Users() { return _state["users"]; }

    // Appends one JSON object a line and closes the file again, so a test can follow the log while
    // the server runs.
    void Log(const std::string& op, int status, const std::string& user) {
        if (_options.log.empty()) return;
        std::ofstream(_options.log, std::ios::app) << Json{{"op", op}, {"status", status}, {"user", user}}.dump() << "\n";
    }

    // Writes a second file and renames it over the store. The temporary file lies in the same
    // folder, so the rename stays within one file system and replaces the old store in one step.
    void Persist() {
        if (_options.store.empty()) return;
        _state["next_user"] = _nextUser;
        const fs::path file = fs::path(_options.store) / StoreFile;
        const fs::path temporary = fs::path(file) += ".tmp";
        {
            // The inner scope closes the stream, and so flushes it, before the rename.
            std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
            out << _state.dump();
            // Throwing here skips the rename and leaves the previous store in place.
            if (!out) throw Refusal{500, "The server could not write its store"};
        }
        fs::rename(temporary, file);
    }

    // The user of an issued, unexpired access token.
    std::string Bearer(const httplib::Request& request) {
        const std::string header = request.get_header_value("Authorization");
        // The prefix with its space is 7 characters, which is why the token starts at substr(7)
        // below.
        if (header.rfind("Bearer ", 0) != 0) throw Refusal{401, "No session token"};
        // Bound as const so that a lookup cannot add an entry.
        const Json& sessions = _state["sessions"];
        const auto it = sessions.find(Digest(header.substr(7)));
        if (it == sessions.end()) throw Refusal{401, "The session token is unknown"};
        // The moment of expiry already counts as expired: a token issued at 1000 for 600 seconds
        // works through 1599.
        if (Seconds(*it, "exp", 0) <= Now()) throw Refusal{401, "The session token has expired"};
        return Text(*it, "user");
    }

    // 24 random bytes become 48 hex characters.
    std::string RandomHex() {
        std::array<std::uint8_t, 24> bytes{};
        if (!Engine::Crypto::RandomBytes(bytes)) throw Refusal{500, "The server has no random source"};
        return Engine::Crypto::ToHex(bytes);
    }

    // Makes an access and a refresh token for an account that must already exist. Vars go into the
    // access token and are not stored, so a client sends them again when it refreshes.
    Json Issue(const std::string& user, const Json& vars) {
        _answeredUser = user;
        const std::int64_t now = Now();
        const std::string username = Text(Users()[user], "username");
        // The random part keeps two logins in the same second apart; the payloads alone could be
        // equal, and then both would share one digest and one session entry.
        const std::string access =
            Engine::Backend::TokenPayload::Encode(
                {{"uid", user}, {"usn", username}, {"exp", now + _options.accessTtl}, {"vrs", vars}}) +
            "." + RandomHex();
        const std::string refresh =
            Engine::Backend::TokenPayload::Encode({{"uid", user}, {"exp", now + RefreshLifetimeSeconds}}) + "." +
            RandomHex();
        // The expiry is kept here as well as in the token. Bearer goes by this copy and does not
        // read the payload.
        _state["sessions"][Digest(access)] = {{"user", user}, {"exp", now + _options.accessTtl}};
        _state["refresh"][Digest(refresh)] = {{"user", user}, {"exp", now + RefreshLifetimeSeconds}};
        if (!_options.issued.empty()) {
            // Adds two lines for each issue, the access token first.
            std::ofstream out(_options.issued, std::ios::app);
            out << access << "\n" << refresh << "\n";
            // Replace sets the mode to exactly these two bits, dropping group and other access.
            fs::permissions(_options.issued, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::replace);
        }
        return Json{{"token", access}, {"refresh_token", refresh}};
    }

    // Keeps string values and drops the rest: {"a":"x","b":1} becomes {"a":"x"}.
    static Json Vars(const Json& body) {
        Json vars = Json::object();
        for (const auto& [name, value] : Member(body, "vars", EmptyObject()).items())
            if (value.is_string()) vars[name] = value;
        return vars;
    }

    // Counts up before use, so the first account is user-1 with the name survivor1. The metadata
    // is JSON kept as text, and devices must start as an array for later push_back calls.
    std::string NewUser() {
        const std::string user = "user-" + std::to_string(++_nextUser);
        Users()[user] = {{"username", "survivor" + std::to_string(_nextUser)},
                         {"display_name", ""},
                         {"gameservices_id", ""},
                         {"metadata", "{}"},
                         {"devices", Json::array()}};
        return user;
    }

    // Empty text means no owner; it cannot be mistaken for an account, whose id starts with
    // "user-".
    std::string OwnerOfDevice(const std::string& device) {
        for (auto& [user, record] : Users().items())
            for (const Json& id : Member(record, "devices", EmptyArray()))
                if (id == device) return user;
        return {};
    }

    // Accounts without a link hold an empty id, so an empty player would match one of them.
    // PlayerOfCode refuses an empty code before either caller gets here.
    std::string OwnerOfPlayer(const std::string& player) {
        for (auto& [user, record] : Users().items())
            if (Text(record, "gameservices_id") == player) return user;
        return {};
    }

    // A game-services server code names the platform player it was handed
    // out for (the platform stand-in's codes are the player ids).
    static std::string PlayerOfCode(const Json& body) {
        const std::string code = Text(body, "code");
        if (code.empty()) throw Refusal{400, "No game-services code"};
        return code;
    }

    static std::string DeviceOf(const Json& body) {
        const std::string device = Text(body, "id");
        if (device.empty()) throw Refusal{400, "No device id"};
        // A length of 128 passes and 129 is refused.
        if (device.size() > 128) throw Refusal{400, "The device id is longer than 128 characters"};
        return device;
    }

    // Runs one operation by its name, with the lock held by Handle. Refusals leave as exceptions,
    // so a returned value means success. For the operations that run without a session, user is
    // empty.
    Json Route(const std::string& op, const httplib::Request& request, const Json& body, const std::string& user) {
        // Just the exact text "true" permits a new account; without it an unknown device or player
        // gets 404.
        const bool create = request.get_param_value("create") == "true";
        if (op == "authenticate_device") {
            const std::string device = DeviceOf(body);
            std::string owner = OwnerOfDevice(device);
            if (owner.empty()) {
                if (!create) throw Refusal{404, "No account has this device"};
                owner = NewUser();
                // The device is recorded before the tokens are issued, so the next login with it
                // finds this account.
                Users()[owner]["devices"].push_back(device);
            }
            return Issue(owner, Vars(body));
        }
        if (op == "authenticate_gameservices") {
            const std::string player = PlayerOfCode(body);
            std::string owner = OwnerOfPlayer(player);
            if (owner.empty()) {
                if (!create) throw Refusal{404, "No account has this game-services player"};
                owner = NewUser();
                Users()[owner]["gameservices_id"] = player;
            }
            return Issue(owner, Vars(body));
        }
        if (op == "session_refresh") {
            const Json& refresh = _state["refresh"];
            // Found by digest, like an access token, but in its own table: neither kind is
            // accepted in place of the other.
            const auto it = refresh.find(Digest(Text(body, "token")));
            if (it == refresh.end()) throw Refusal{401, "The refresh token is unknown"};
            if (Seconds(*it, "exp", 0) <= Now())
                throw Refusal{401, "The refresh token has expired"};
            return Issue(Text(*it, "user"), Vars(body));
        }
        if (op == "session_logout") {
            // Both tokens are taken from the body. Erasing a key that is not there does nothing,
            // so a token already gone is no error.
            _state["sessions"].erase(Digest(Text(body, "token")));
            _state["refresh"].erase(Digest(Text(body, "refresh_token")));
            return Json::object();
        }
        // A reference into the state, so the changes made through it below are what Persist
        // writes.
        Json& record = Users()[user];
        if (op == "account_get") {
            Json devices = Json::array();
            // Devices are stored as plain strings but sent as objects: ["a"] goes out as
            // [{"id":"a"}].
            for (const Json& id : Member(record, "devices", EmptyArray())) devices.push_back(Json{{"id", id}});
            return {{"user",
                     {{"id", user},
                      {"username", Text(record, "username")},
                      {"display_name", Text(record, "display_name")},
                      {"gameservices_id", Text(record, "gameservices_id")},
                      {"metadata", Text(record, "metadata")}}},
                    {"devices", devices}};
        }
        if (op == "account_update") {
            // The two names differ: an empty or absent username keeps the old one, while a
            // display_name that is present but empty clears it.
            if (const std::string name = Text(body, "username"); !name.empty()) record["username"] = name;
            if (body.contains("display_name")) record["display_name"] = Text(body, "display_name");
            return Json::object();
        }
        if (op == "link_gameservices") {
            const std::string player = PlayerOfCode(body);
            const std::string owner = OwnerOfPlayer(player);
            // Linking a player to the account that already has it succeeds and changes nothing.
            if (!owner.empty() && owner != user)
                throw Refusal{409, "The game-services account is linked to another account"};
            record["gameservices_id"] = player;
            return Json::object();
        }
        if (op == "link_device") {
            const std::string device = DeviceOf(body);
            const std::string owner = OwnerOfDevice(device);
            if (!owner.empty() && owner != user) throw Refusal{409, "The device is linked to another account"};
            // Added just when nobody has it, so repeating the request leaves no duplicate.
            if (owner.empty()) record["devices"].push_back(device);
            return Json::object();
        }
        if (op == "unlink_device") {
            const std::string device = DeviceOf(body);
            // Builds a new list without the device. Unlinking one that was not there succeeds too.
            Json kept = Json::array();
            for (const Json& id : Member(record, "devices", EmptyArray()))
                if (id != device) kept.push_back(id);
            record["devices"] = kept;
            return Json::object();
        }
        if (op == "rpc") {
            // Match 0 is the whole path and match 1 the function name captured by the route's
            // pattern.
            if (request.matches.size() < 2 || request.matches[1] != MetadataRpc)
                throw Refusal{404, "No such remote function"};
            const std::string payload = Text(body, "payload");
            Json metadata;
            // The payload is JSON text inside the JSON body, so it is parsed a second time.
            if (Engine::UntrustedJson::Parse(payload, metadata, 8) || !metadata.is_object())
                throw Refusal{400, "The metadata is no JSON object"};
            // Replaces the old metadata as a whole; members missing from the new object are gone.
            record["metadata"] = metadata.dump();
            return {{"id", MetadataRpc}, {"payload", ""}};
        }
        // Null for an account that has stored nothing yet; the next line makes it an object so it
        // can be searched and indexed.
        Json& objects = _state["storage"][user];
        if (!objects.is_object()) objects = Json::object();
        if (op == "storage_write") {
            const std::int64_t now = Now();
            Json acks = Json::array();
            const Json& list = Member(body, "objects", EmptyArray());
            // Checked first: a write is whole or nothing.
            for (const Json& object : list) {
                if (!object.is_object() || Text(object, "collection").empty() || Text(object, "key").empty())
                    throw Refusal{400, "A storage object needs a collection and a key"};
                const std::string id = Text(object, "collection") + "/" + Text(object, "key");
                // Without a version the write is unconditional. With one, the object must exist at
                // that version: sending "2" when "3" is stored, or any version for a new object,
                // gives 409.
                if (const std::string version = Text(object, "version"); !version.empty()) {
                    const auto stored = objects.find(id);
                    if (stored == objects.end() || Text(*stored, "version") != version)
                        throw Refusal{409, "The storage object's version differs"};
                }
            }
            for (const Json& object : list) {
                const std::string id = Text(object, "collection") + "/" + Text(object, "key");
                // Indexing adds a null entry for a new object, which is how the next two lines
                // tell a first write from a later one.
                Json& stored = objects[id];
                // The leading "0" lets a missing version read as 0. A stored "4" becomes "04",
                // then 4, and is saved as 5. The same object listed twice in a request rises by
                // two.
                const int version = stored.is_object() ? std::stoi("0" + Text(stored, "version")) + 1 : 1;
                const std::int64_t created = stored.is_object() ? Seconds(stored, "create_time", now) : now;
                // Overwrites the whole record, so the old version and creation time have to be
                // read before it.
                stored = {{"collection", Text(object, "collection")},
                          {"key", Text(object, "key")},
                          {"value", Text(object, "value")},
                          {"version", std::to_string(version)},
                          {"permission_read", Integer(object, "permission_read")},
                          {"permission_write", Integer(object, "permission_write")},
                          {"create_time", created},
                          {"update_time", now}};
                // One entry for each object, in request order, telling the client which version to
                // send next time.
                acks.push_back({{"collection", stored["collection"]},
                                {"key", stored["key"]},
                                {"version", stored["version"]},
                                {"user_id", user}});
            }
            return {{"acks", acks}};
        }
        if (op == "storage_read" || op == "storage_delete") {
            Json found = Json::array();
            // Ids that match nothing are passed over, so a read can return fewer objects than were
            // asked for, and deleting an absent object is no error.
            for (const Json& id : Member(body, "object_ids", EmptyArray())) {
                if (!id.is_object()) continue;
                // Only the caller's own objects are readable here.
                if (op == "storage_read" && Text(id, "user_id") != user) continue;
                const std::string name = Text(id, "collection") + "/" + Text(id, "key");
                const auto it = objects.find(name);
                if (it == objects.end()) continue;
                if (op == "storage_delete") {
                    // The erase ends the iterator's validity, so the loop must move on before the
                    // copy below uses it.
                    objects.erase(it);
                    continue;
                }
                // A copy, so the added user_id goes to the client and not into the store.
                Json object = *it;
                object["user_id"] = user;
                found.push_back(object);
            }
            return op == "storage_read" ? Json{{"objects", found}} : Json::object();
        }
        // Nothing is kept for a socket; the session check made before routing is the whole effect.
        if (op == "socket_connect" || op == "socket_close") return Json::object();
        if (op == "sdk_time") return {{"ts_int", Now()}};
        // A row in Routes whose op has no branch above ends here.
        throw Refusal{404, "No such operation"};
    }

    // Set at construction and not changed later; what follows the mutex changes under its lock.
    Options _options;
    std::mutex _mutex;
    Json _state = {{"users", Json::object()}, {"sessions", Json::object()}, {"refresh", Json::object()},
                   {"storage", Json::object()}};
    // The live counter; Persist copies it into the state as "next_user".
    int _nextUser = 0;
    // Set by Issue and read by Handle, so a login can be logged under its account.
    std::string _answeredUser;
};

// The op must equal a name tested in Route. needsSession chooses between a bearer token and the
// server key.
struct RouteSpec {
    const char* method;
    const char* path;
    const char* op;
    bool needsSession;
};

// The HTTP library matches a path pattern as a whole, so "/v2/account" does not catch the longer
// paths that begin with it.
constexpr RouteSpec Routes[] = {
    {"POST", "/v2/account/authenticate/device", "authenticate_device", false},
    {"POST", "/v2/account/authenticate/gameservices", "authenticate_gameservices", false},
    {"POST", "/v2/account/session/refresh", "session_refresh", false},
    {"POST", "/v2/session/logout", "session_logout", true},
    {"GET", "/v2/account", "account_get", true},
    {"PUT", "/v2/account", "account_update", true},
    {"POST", "/v2/account/link/gameservices", "link_gameservices", true},
    {"POST", "/v2/account/link/device", "link_device", true},
    {"POST", "/v2/account/unlink/device", "unlink_device", true},
    {"POST", R"(/v2/rpc/([^/]+))", "rpc", true},
    {"PUT", "/v2/storage", "storage_write", true},
    {"POST", "/v2/storage", "storage_read", true},
    {"PUT", "/v2/storage/delete", "storage_delete", true},
    {"POST", "/v2/socket/connect", "socket_connect", true},
    {"POST", "/v2/socket/close", "socket_close", true},
    // The publishing SDK's server time: with --sdk-server at this server a host run is online.
    {"GET", "/info", "sdk_time", false},
};

}  // namespace

// Exits with 2 for bad options or an unreadable store, 1 when the port cannot be bound or
// published, and 0 after a normal stop.
int main(int argc, char** argv) {
    Options options;
    std::string error;
    if (!ParseOptions(argc, argv, options, error)) {
        std::fprintf(stderr, "backend_test_server: %s\n", error.c_str());
        return 2;
    }
    // Takes a copy, as the port file and lifetime are still read from options below.
    Backend backend(options);
    if (!backend.Load(error)) {
        std::fprintf(stderr, "backend_test_server: %s\n", error.c_str());
        return 2;
    }
    httplib::Server server;
    // Bodies above 64 MiB, 67108864 bytes, are turned down by the library before a handler runs.
    server.set_payload_max_length(MaxBodyBytes);
    for (const RouteSpec& route : Routes) {
        // The route is captured by value so each handler keeps its own row. The backend is
        // captured by reference and, being declared before the server, outlives it.
        httplib::Server::Handler handler = [&backend, route](const httplib::Request& request, httplib::Response& response) {
            auto [status, answer] = backend.Handle(route.op, request, route.needsSession);
            response.status = status;
            response.set_content(answer.dump(), "application/json");
        };
        // A method other than GET and PUT is registered as POST, so a row with a new method needs
        // its own branch here.
        const std::string method = route.method;
        if (method == "GET") server.Get(route.path, handler);
        else if (method == "PUT") server.Put(route.path, handler);
        else server.Post(route.path, handler);
    }
    // Bound before the port file is written, because the system picks the number.
    const int port = server.bind_to_any_port("127.0.0.1");
    if (port <= 0) {
        std::fprintf(stderr, "backend_test_server: no free port on 127.0.0.1\n");
        return 1;
    }
    {
        // Written whole under another name first: a reader never sees half a port.
        const std::string temporary = options.portFile + ".tmp";
        // The unnamed stream is closed at the end of this statement, so the content is out before
        // the rename.
        std::ofstream(temporary) << port << "\n";
        std::error_code code;
        // The overload with an error code reports failure without throwing, so the message and
        // exit code below apply.
        fs::rename(temporary, options.portFile, code);
        if (code) {
            std::fprintf(stderr, "backend_test_server: cannot write %s: %s\n", options.portFile.c_str(),
                         code.message().c_str());
            return 1;
        }
    }
    // The handlers just store a number in an atomic; stopping the server is left to the watch
    // thread, as that is no work for a signal handler.
    std::signal(SIGTERM, [](int signal) { g_signal = signal; });
    std::signal(SIGINT, [](int signal) { g_signal = signal; });
    // Stops after its lifetime, or at a signal: a forgotten server does not stay.
    std::thread watch([&server, &options] {
        // The steady clock keeps the lifetime right when the system time is changed.
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(options.lifetime);
        // Looks every 50 milliseconds, so a signal takes effect after about that long.
        while (g_signal == 0 && std::chrono::steady_clock::now() < end)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        server.stop();
    });
    // Blocks until the watch thread calls stop or listening fails.
    server.listen_after_bind();
    // If listening ended by itself, -1 makes the watch loop finish now; otherwise the join could
    // wait for the rest of the lifetime, 900 seconds by default. A real signal number is kept.
    g_signal = g_signal == 0 ? -1 : g_signal.load();
    // The thread uses server and options by reference, so it must end before they go out of scope.
    watch.join();
    return 0;
}
