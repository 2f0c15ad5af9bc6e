#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Tundralis::CloudSave {

// Which of the session's two tokens: a sealed copy opens only as the one it was sealed as.
enum class SessionToken {
    Auth = 0,
    Refresh = 1,
};

// The back-end session's two tokens in the device's protected credential
// store, as the cloud-save data mirrors them: read, written, removed, and
// sealed for the copy kept in the save group (never the plain token there).
class ICloudTokenStore {
public:
    virtual ~ICloudTokenStore() = default;

    // Empty when the store holds none.
    virtual std::string RawAuthToken() const = 0;
    virtual std::string RawRefreshToken() const = 0;
    virtual void SetRawAuthToken(std::string_view token) = 0;
    virtual void SetRawRefreshToken(std::string_view token) = 0;
    virtual void DeleteTokens() = 0;

    // The sealed text of a token (empty for an empty token, or when nothing
    // can be sealed: never the plain token).
    virtual std::string Seal(SessionToken which, std::string_view token) const = 0;
    // The token of a sealed text; nothing when the text is not one this
    // store sealed as that token (a plain token of an older save, another
    // device's, an older seal, or a broken text).
    virtual std::optional<std::string> Unseal(SessionToken which, std::string_view sealed) const = 0;
    // The text has a sealed form, this one's or an older one, whether or not it opens.
    virtual bool LooksSealed(std::string_view text) const = 0;
};

}  // namespace Tundralis::CloudSave
