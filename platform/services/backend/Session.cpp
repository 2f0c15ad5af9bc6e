/*
 * Turns stored token texts back into a session object and answers whether its tokens have expired.
 * Restore reads both tokens through TokenPayload, copies what their payloads say into a new
 * Session and hands it out as const. Expiry is compared with the device clock anew at each call.
 */
#include "platform/services/backend/Session.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "platform/core/Clock.h"
#include "platform/services/backend/TokenPayload.h"

namespace Engine::Backend {

namespace {

// A token's fields of the wrong kind read as missing.
std::string SessionText(const nlohmann::json& payload, const char* name) {
    const auto it = payload.find(name);
    return it != payload.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// A missing or non-integer expiry gives 0, which a clock at or after the Unix epoch has reached,
// so such a token counts as expired.
std::int64_t Seconds(const nlohmann::json& payload, const char* name) {
    const auto it = payload.find(name);
    return it != payload.end() && it->is_number_integer() ? it->get<std::int64_t>() : 0;
}

}  // namespace

std::shared_ptr<const Session> Session::Restore(const std::string& authToken, const std::string& refreshToken) {
    nlohmann::json access;
    if (!TokenPayload::Read(authToken, access)) throw std::invalid_argument("The session token cannot be read");
    auto session = std::make_shared<Session>();
    session->_authToken = authToken;
    session->_refreshToken = refreshToken;
    session->_userId = SessionText(access, "uid");
    session->_username = SessionText(access, "usn");
    session->_expireTime = Seconds(access, "exp");
    // Variables are optional: a missing or non-object "vrs" leaves the map empty, and entries that
    // are not text are dropped.
    if (const auto vars = access.find("vrs"); vars != access.end() && vars->is_object()) {
        for (const auto& [name, value] : vars->items())
            if (value.is_string()) session->_vars.emplace(name, value.get<std::string>());
    }
    nlohmann::json refresh;
    if (TokenPayload::Read(refreshToken, refresh)) session->_refreshExpireTime = Seconds(refresh, "exp");
    return session;
}

bool Session::IsExpired() const { return HasExpired(Engine::Clock::UtcNowSeconds()); }
bool Session::IsRefreshExpired() const { return HasRefreshExpired(Engine::Clock::UtcNowSeconds()); }

}  // namespace Engine::Backend
