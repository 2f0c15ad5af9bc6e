/*
 * Reads, writes and deletes the two session tokens in the credential store under fixed keys, and
 * seals copies of them under the same names. It holds no state of its own, so each call goes to
 * the store.
 */
#include "backend/cloudsave/CloudTokenStore.h"

#include "platform/services/CredentialStore.h"

namespace Tundralis::CloudSave {

std::string CloudTokenStore::RawAuthToken() const { return Engine::CredentialStore::Get(AuthTokenKey); }
std::string CloudTokenStore::RawRefreshToken() const { return Engine::CredentialStore::Get(RefreshTokenKey); }

void CloudTokenStore::SetRawAuthToken(std::string_view token) { Engine::CredentialStore::Set(AuthTokenKey, token); }

void CloudTokenStore::SetRawRefreshToken(std::string_view token) {
    Engine::CredentialStore::Set(RefreshTokenKey, token);
}

void CloudTokenStore::DeleteTokens() {
    Engine::CredentialStore::Delete(AuthTokenKey);
    Engine::CredentialStore::Delete(RefreshTokenKey);
}

std::string CloudTokenStore::Seal(SessionToken which, std::string_view token) const {
    if (token.empty()) return {};
    // A failed seal gives the same empty text as an empty token, so the plain token never comes
    // back in its place.
    return Engine::CredentialStore::Seal(EntryOf(which), token).value_or(std::string());
}

std::optional<std::string> CloudTokenStore::Unseal(SessionToken which, std::string_view sealed) const {
    // The entry name must be the one Seal used for this token.
    return Engine::CredentialStore::Unseal(EntryOf(which), sealed);
}

bool CloudTokenStore::LooksSealed(std::string_view text) const {
    // Only the prefix is looked at, so true does not promise that Unseal will succeed.
    return text.starts_with(Engine::CredentialStore::SealedPrefix) || text.starts_with(OlderSealedPrefix);
}

}  // namespace Tundralis::CloudSave
