#include <gtest/gtest.h>

#include <string>

#include "backend/cloudsave/CloudSaveData.h"
#include "backend/cloudsave/CloudTokenStore.h"
#include "platform/services/CredentialStore.h"
#include "tests/spine/saving_Fakes.h"

namespace CloudSaveTests {
namespace TokenStoreTestsLocal {

using Engine::CredentialStore;
using Tundralis::CloudSave::CloudTokenStore;

class TokenStoreTest : public SpineTests::SpineFixture {
protected:
    TokenStoreTest() {
        CredentialStore::Reload();
        ReadySaving();
    }
    CloudTokenStore store;
};

TEST_F(TokenStoreTest, TokensLiveUnderTheKitsKeysOfTheProtectedStore) {
    store.SetRawAuthToken("access-1");
    store.SetRawRefreshToken("refresh-1");
    EXPECT_EQ(CredentialStore::Get("backend.authToken"), "access-1");
    EXPECT_EQ(CredentialStore::Get("backend.refreshToken"), "refresh-1");
    store.DeleteTokens();
    EXPECT_FALSE(CredentialStore::Has("backend.authToken"));
    EXPECT_EQ(store.RawRefreshToken(), "");
}

TEST_F(TokenStoreTest, ASealedTokenHidesItAndOpensOnlyUnchangedWithThisDevicesKey) {
    const std::string token = "eyJhbGciOi.payload-of-more-than-thirty-two-bytes.signature";
    const std::string sealed = store.Seal(token);
    EXPECT_TRUE(store.LooksSealed(sealed));
    EXPECT_EQ(sealed.find("payload"), std::string::npos) << "the plain token never shows";
    EXPECT_NE(store.Seal(token), sealed) << "a fresh nonce every time";
    EXPECT_EQ(store.Unseal(sealed), token);
    EXPECT_EQ(store.Seal(""), "");

    std::string tampered = sealed;
    tampered[CloudTokenStore::SealedPrefix.size() + 40] ^= 1;
    EXPECT_FALSE(store.Unseal(tampered).has_value());
    EXPECT_FALSE(store.Unseal("sealed1:zz").has_value());
    EXPECT_FALSE(store.Unseal(token).has_value()) << "a plain token is no sealed text";

    CredentialStore::Delete(CloudTokenStore::SealKeyKey);  // another device, or a wiped store
    EXPECT_FALSE(store.Unseal(sealed).has_value());
}

TEST_F(TokenStoreTest, TheTokensSurviveAWipedProtectedStoreThroughTheSavedGroup) {
    Tundralis::CloudSave::CloudSaveData data{&store};
    data.Load();
    store.SetRawAuthToken("access-2");
    store.SetRawRefreshToken("refresh-2");
    ASSERT_TRUE(data.Save());
    const std::string saved = data.Updates().GetString(Brask::SimpleDataKey::AuthToken, "", false);
    EXPECT_TRUE(store.LooksSealed(saved));

    CredentialStore::Delete("backend.authToken");
    CredentialStore::Delete("backend.refreshToken");
    Tundralis::CloudSave::CloudSaveData reloaded{&store};
    reloaded.Load();
    EXPECT_EQ(CredentialStore::Get("backend.authToken"), "access-2");
    EXPECT_EQ(CredentialStore::Get("backend.refreshToken"), "refresh-2");
}

}  // namespace TokenStoreTestsLocal
}  // namespace CloudSaveTests
