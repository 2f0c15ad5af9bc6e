#pragma once

#include <cstdint>
#include <string>

#include "framework/save/SimpleDataKey.h"
#include "spine/models/ModelDataBase.h"

namespace Tundralis::CloudSave {

class ICloudTokenStore;
enum class SessionToken;

// The cloud save's saved state (group CloudSaveModel): signed in, conflicts
// resolved, how often the login warning has shown, and a copy of the
// back-end session's tokens that survives the cloud download (which wipes
// the player preferences). The copy in the save is always sealed by the
// token store; a plain copy of an older save is still read, and written
// sealed at the next save.
class CloudSaveData final : public ModelDataBase {
public:
    // The store may be missing: then the tokens are only the loaded copies,
    // and nothing of them is written.
    explicit CloudSaveData(ICloudTokenStore* tokenStore);

    Brask::DataGroupKey DataGroupKey() const override { return Brask::DataGroupKey::CloudSaveModel; }

    bool IsConflictsResolved = false;
    bool IsUserLoggedIn = false;
    std::int32_t CloudWarningShowCount = 0;

    // The store's token when it holds one, else the loaded copy.
    std::string AuthToken() const;
    std::string RefreshToken() const;
    // The same, sealed for a save group (empty without a store or a token).
    std::string SealedAuthToken() const;
    std::string SealedRefreshToken() const;
    // Empty when the store holds none (or there is no store).
    std::string RawAuthToken() const;
    std::string RawRefreshToken() const;
    void SetRawAuthToken(const std::string& token);
    void SetRawRefreshToken(const std::string& token);

    // Removes both tokens from the store and empties both copies.
    void DeleteAccountTokens();
    // Signed out, conflicts unresolved, no warning shown.
    void DeleteCloudData();
    bool TokensExist() const { return !AuthToken().empty() && !RefreshToken().empty(); }

protected:
    void ProvideUpdates() override;
    void OnDataLoaded(const Brask::IModelDataUpdates& data) override;

private:
    // A token from its saved text: unsealed, taken as a plain older copy, or
    // dropped (with a log line naming the key) when it has a sealed form but
    // does not open.
    std::string FromSaved(SessionToken which, const std::string& text, Brask::SimpleDataKey key) const;

    ICloudTokenStore* _tokenStore;
    std::string _authToken;     // the copy loaded from the save group
    std::string _refreshToken;  // the copy loaded from the save group
};

}  // namespace Tundralis::CloudSave
