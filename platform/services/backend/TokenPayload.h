#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace Engine::Backend {

// The readable part of a back-end token: "<base64url JSON>.<signature>".
class TokenPayload {
public:
    // Fills `payload` with the token's JSON object; false (and `payload`
    // untouched) for anything else: no dot, bad base64url, bad JSON, no object.
    static bool Read(std::string_view token, nlohmann::json& payload);
    // The token's first part for a JSON object (the server side of the tests uses it).
    static std::string Encode(const nlohmann::json& payload);

    static std::string Base64UrlEncode(std::string_view bytes);
    // False for a character outside the alphabet or an impossible length.
    static bool Base64UrlDecode(std::string_view text, std::string& bytes);
};

}  // namespace Engine::Backend
