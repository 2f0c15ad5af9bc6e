// The back-end's tokens, read from any text split at the first NUL into the
// access and the refresh token: a payload that reads is a JSON object that
// encodes back to a token reading the same, base64url text that decodes
// encodes back to text that decodes the same, and a stored session either
// restores or is refused with std::invalid_argument.
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "fuzz/support/FuzzSupport.h"
#include "platform/services/backend/Session.h"
#include "platform/services/backend/TokenPayload.h"

using Engine::Backend::TokenPayload;

FUZZ_TARGET(data, size) {
    const std::vector<std::string_view> parts = Fuzz::SplitAtNul(Fuzz::Text(data, size), 2);
    const std::string access(parts[0]);
    const std::string refresh(parts.size() > 1 ? std::string(parts[1]) : std::string());

    nlohmann::json payload;
    if (TokenPayload::Read(access, payload)) {
        Fuzz::Check(payload.is_object(), "a token's payload is no object", access);
        nlohmann::json again;
        Fuzz::Check(TokenPayload::Read(TokenPayload::Encode(payload) + ".signature", again) && again == payload,
                    "a token's payload does not read back", access);
    }

    std::string bytes;
    if (TokenPayload::Base64UrlDecode(access, bytes)) {
        std::string again;
        Fuzz::Check(TokenPayload::Base64UrlDecode(TokenPayload::Base64UrlEncode(bytes), again) && again == bytes,
                    "base64url bytes do not decode back", access);
    }

    try {
        const auto session = Engine::Backend::Session::Restore(access, refresh);
        Fuzz::Check(session != nullptr && session->AuthToken() == access, "a restored session lost its token", access);
    } catch (const std::invalid_argument&) {
        // An access token that cannot be read: refused.
    }
    return 0;
}
