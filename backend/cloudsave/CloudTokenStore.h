#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "backend/cloudsave/ICloudTokenStore.h"

namespace Tundralis::CloudSave {

// The session tokens in the device's protected credential store, under the
// back-end kit's keys. A sealed copy is the token encrypted and
// authenticated with a key that exists only in that store (made on first
// use): "sealed1:" nonce ":" cipher ":" tag, all hexadecimal. Another
// device, or a device whose store was wiped, cannot open it.
class CloudTokenStore final : public ICloudTokenStore {
public:
    static constexpr std::string_view AuthTokenKey = "backend.authToken";
    static constexpr std::string_view RefreshTokenKey = "backend.refreshToken";
    static constexpr std::string_view SealKeyKey = "cloudsave.sealKey";
    static constexpr std::string_view SealedPrefix = "sealed1:";

    std::string RawAuthToken() const override;
    std::string RawRefreshToken() const override;
    void SetRawAuthToken(std::string_view token) override;
    void SetRawRefreshToken(std::string_view token) override;
    void DeleteTokens() override;

    std::string Seal(std::string_view token) const override;
    std::optional<std::string> Unseal(std::string_view sealed) const override;
    bool LooksSealed(std::string_view text) const override { return text.starts_with(SealedPrefix); }

private:
    // Made and stored on first use; empty when the store has none and
    // create is false.
    static std::string SealKey(bool create);
};

}  // namespace Tundralis::CloudSave
