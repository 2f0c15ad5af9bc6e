#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "backend/cloudsave/ICloudTokenStore.h"

namespace Tundralis::CloudSave {

// The session tokens in the device's protected credential store, under the
// back-end kit's keys. A sealed copy is sealed by that store, with its
// device key and its format, under the token's entry name: another device,
// or a device whose key is gone, cannot open it. Copies that older builds
// sealed ("sealed1:") are known as sealed but never open: their key lived
// in the store's plain file, whose tokens the store itself carries over.
class CloudTokenStore final : public ICloudTokenStore {
public:
    static constexpr std::string_view AuthTokenKey = "backend.authToken";
    static constexpr std::string_view RefreshTokenKey = "backend.refreshToken";
    static constexpr std::string_view OlderSealedPrefix = "sealed1:";

    std::string RawAuthToken() const override;
    std::string RawRefreshToken() const override;
    void SetRawAuthToken(std::string_view token) override;
    void SetRawRefreshToken(std::string_view token) override;
    void DeleteTokens() override;

    std::string Seal(SessionToken which, std::string_view token) const override;
    std::optional<std::string> Unseal(SessionToken which, std::string_view sealed) const override;
    bool LooksSealed(std::string_view text) const override;

    static std::string_view EntryOf(SessionToken which) {
        return which == SessionToken::Auth ? AuthTokenKey : RefreshTokenKey;
    }
};

}  // namespace Tundralis::CloudSave
