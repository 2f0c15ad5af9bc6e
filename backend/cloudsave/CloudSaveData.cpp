/*
 * Keeps the cloud save's flags and two session tokens, each of which can live in the token store
 * and in a copy loaded from the save. Reads prefer the store and fall back to the copy. Saving
 * seals whichever token that choice yields; loading unseals the saved text and refills a store
 * that has lost its token. The two directions together carry a session across a wipe of either
 * place.
 */
#include "backend/cloudsave/CloudSaveData.h"

#include "backend/cloudsave/ICloudTokenStore.h"
#include "framework/EnumTraits.h"
#include "framework/save/SimpleDataKey.h"
#include "platform/core/Log.h"

namespace Tundralis::CloudSave {

using Brask::SimpleDataKey;

CloudSaveData::CloudSaveData(ICloudTokenStore* tokenStore) : _tokenStore(tokenStore) {}

std::string CloudSaveData::RawAuthToken() const { return _tokenStore != nullptr ? _tokenStore->RawAuthToken() : ""; }

std::string CloudSaveData::RawRefreshToken() const {
    return _tokenStore != nullptr ? _tokenStore->RawRefreshToken() : "";
}

void CloudSaveData::SetRawAuthToken(const std::string& token) {
    if (_tokenStore != nullptr) _tokenStore->SetRawAuthToken(token);
}

void CloudSaveData::SetRawRefreshToken(const std::string& token) {
    if (_tokenStore != nullptr) _tokenStore->SetRawRefreshToken(token);
}

// The store is asked on each call, so a token set there later replaces the loaded copy at once.
std::string CloudSaveData::AuthToken() const {
    std::string raw = RawAuthToken();
    return raw.empty() ? _authToken : raw;
}

std::string CloudSaveData::RefreshToken() const {
    std::string raw = RawRefreshToken();
    return raw.empty() ? _refreshToken : raw;
}

std::string CloudSaveData::SealedAuthToken() const {
    // Goes through the fallback, so a token known only from the loaded save is sealed again and
    // not lost at the next save.
    const std::string token = AuthToken();
    return _tokenStore != nullptr && !token.empty() ? _tokenStore->Seal(SessionToken::Auth, token) : "";
}

std::string CloudSaveData::SealedRefreshToken() const {
    const std::string token = RefreshToken();
    return _tokenStore != nullptr && !token.empty() ? _tokenStore->Seal(SessionToken::Refresh, token) : "";
}

// Both places have to be emptied: with only the store cleared, AuthToken() and RefreshToken()
// would fall back to the old copies.
void CloudSaveData::DeleteAccountTokens() {
    if (_tokenStore != nullptr) _tokenStore->DeleteTokens();
    _authToken.clear();
    _refreshToken.clear();
}

// Leaves the tokens alone; DeleteAccountTokens() is the separate step for those.
void CloudSaveData::DeleteCloudData() {
    IsUserLoggedIn = false;
    IsConflictsResolved = false;
    CloudWarningShowCount = 0;
}

void CloudSaveData::ProvideUpdates() {
    AddUpdate(SimpleDataKey::CloudConflictsResolved, IsConflictsResolved);
    AddUpdate(SimpleDataKey::CloudLoginStatus, IsUserLoggedIn);
    AddUpdate(SimpleDataKey::RefreshToken, SealedRefreshToken());
    AddUpdate(SimpleDataKey::AuthToken, SealedAuthToken());
    AddUpdate(SimpleDataKey::CloudWarningShowCount, CloudWarningShowCount);
}

std::string CloudSaveData::FromSaved(SessionToken which, const std::string& text, SimpleDataKey key) const {
    // With no store nothing can be unsealed, so the text is kept as it stands.
    if (text.empty() || _tokenStore == nullptr) return text.empty() ? std::string() : text;
    // The order of the tests matters: text that opens is used, text that does not open and has no
    // sealed form is taken as a plain token, and only the remainder is dropped.
    if (auto token = _tokenStore->Unseal(which, text)) return *token;
    if (!_tokenStore->LooksSealed(text)) return text;
    // Another device's key, or the seal of an older build: the credential
    // store carries its own copy, so nobody is signed out by the drop. Told by
    // its key only: the text is a secret.
    Engine::Log::Warning(std::string("The saved copy of the ") + (which == SessionToken::Auth ? "access" : "refresh") +
                         " token does not open; it is dropped (" + std::string(Brask::EnumName(key)) + ")");
    return {};
}

void CloudSaveData::OnDataLoaded(const Brask::IModelDataUpdates& data) {
    // A new game has none of these yet: the defaults are expected.
    IsConflictsResolved = data.GetBool(SimpleDataKey::CloudConflictsResolved, false, false);
    IsUserLoggedIn = data.GetBool(SimpleDataKey::CloudLoginStatus, false, false);
    _refreshToken = FromSaved(SessionToken::Refresh, data.GetString(SimpleDataKey::RefreshToken, std::string(), false),
                              SimpleDataKey::RefreshToken);
    _authToken = FromSaved(SessionToken::Auth, data.GetString(SimpleDataKey::AuthToken, std::string(), false),
                           SimpleDataKey::AuthToken);
    CloudWarningShowCount = data.GetInt(SimpleDataKey::CloudWarningShowCount, 0, false);
    // Runs after both copies are unsealed, and fills only an empty slot. If the store holds a
    // refresh token but no access token, just the access token is restored and the refresh token
    // stays as it was, even if the save has a different one.
    if (RawRefreshToken().empty() && !_refreshToken.empty()) SetRawRefreshToken(_refreshToken);
    if (RawAuthToken().empty() && !_authToken.empty()) SetRawAuthToken(_authToken);
}

}  // namespace Tundralis::CloudSave
