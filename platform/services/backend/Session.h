#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace Engine::Backend {

// A back-end session: the access and refresh tokens the server handed out
// and what they say about themselves. A token is "<payload>.<signature>",
// the payload being base64url JSON with the user id ("uid"), the user name
// ("usn"), the expiry in UTC Unix seconds ("exp") and, for the access token,
// the session variables ("vrs"). The client reads the payload only; the
// server alone checks the signature.
class Session {
public:
    // Rebuilds a session from stored tokens without the network. Throws
    // std::invalid_argument when the access token cannot be read; a refresh
    // token that cannot be read counts as expired.
    static std::shared_ptr<const Session> Restore(const std::string& authToken, const std::string& refreshToken);

    const std::string& AuthToken() const { return _authToken; }
    const std::string& RefreshToken() const { return _refreshToken; }
    const std::string& UserId() const { return _userId; }
    const std::string& Username() const { return _username; }
    const std::map<std::string, std::string>& Vars() const { return _vars; }
    std::int64_t ExpireTime() const { return _expireTime; }
    std::int64_t RefreshExpireTime() const { return _refreshExpireTime; }

    // Against the device clock (Engine::Clock).
    bool IsExpired() const;
    bool IsRefreshExpired() const;
    bool HasExpired(std::int64_t utcNowSeconds) const { return utcNowSeconds >= _expireTime; }
    bool HasRefreshExpired(std::int64_t utcNowSeconds) const { return utcNowSeconds >= _refreshExpireTime; }

private:
    std::string _authToken;
    std::string _refreshToken;
    std::string _userId;
    std::string _username;
    std::map<std::string, std::string> _vars;
    std::int64_t _expireTime = 0;
    std::int64_t _refreshExpireTime = 0;
};

using SessionPtr = std::shared_ptr<const Session>;

}  // namespace Engine::Backend
