/*
 * Checks that a session can be rebuilt from its two token texts alone, and that the token codec
 * survives any input length. Expiry is compared with a clock the fixture sets, so the tests move
 * time by hand.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/core/Clock.h"
#include "platform/services/backend/Session.h"
#include "platform/services/backend/TokenPayload.h"

namespace SessionTokenTestsLocal {

using Engine::Backend::Session;
using Engine::Backend::TokenPayload;

// A token here is an encoded payload, a dot and a tail. The tail ".sig" is plain text, so
// restoring a session does not depend on a real signature.
std::string Token(const nlohmann::json& payload) { return TokenPayload::Encode(payload) + ".sig"; }

class SessionToken : public ::testing::Test {
protected:
    void SetUp() override { Engine::Clock::Set(1'000'000); }
    void TearDown() override { Engine::Clock::UseDeviceClock(); }
};

TEST_F(SessionToken, RestoreReadsUserExpiryAndVariablesWithoutTheNetwork) {
    const std::string access =
        Token({{"uid", "u-1"}, {"usn", "frost"}, {"exp", 1'000'100}, {"vrs", {{"device_id", "d"}, {"n", 3}}}});
    const std::string refresh = Token({{"uid", "u-1"}, {"exp", 2'000'000}});
    const auto session = Session::Restore(access, refresh);
    EXPECT_EQ(session->UserId(), "u-1");
    EXPECT_EQ(session->Username(), "frost");
    EXPECT_EQ(session->AuthToken(), access);
    EXPECT_EQ(session->RefreshToken(), refresh);
    EXPECT_EQ(session->ExpireTime(), 1'000'100);
    EXPECT_EQ(session->Vars().size(), 1u);  // a variable that is no text is left out
    EXPECT_EQ(session->Vars().at("device_id"), "d");
    EXPECT_FALSE(session->IsExpired());
    // Expiry is inclusive: at exactly 1'000'100 the access token has expired, while the refresh
    // token runs until 2'000'000.
    Engine::Clock::Set(1'000'100);
    EXPECT_TRUE(session->IsExpired());
    EXPECT_FALSE(session->IsRefreshExpired());
}

TEST_F(SessionToken, DamagedTokensAreRefusedOrReadAsExpired) {
    // The list covers an empty text, a missing dot, an empty payload, letters outside the
    // alphabet, JSON that is an array, and JSON that is cut off.
    for (const std::string& bad : std::vector<std::string>{"", "nodot", ".sig", "!!!.sig", TokenPayload::Base64UrlEncode("[1,2]") + ".s",
                                  TokenPayload::Base64UrlEncode("{\"uid\":") + ".s"}) {
        EXPECT_THROW(Session::Restore(bad, bad), std::invalid_argument) << bad;
    }
    // Fields of the wrong kind read as missing; a broken refresh token is expired.
    const auto session = Session::Restore(Token({{"uid", 5}, {"exp", "soon"}}), "broken");
    EXPECT_EQ(session->UserId(), "");
    EXPECT_TRUE(session->IsExpired());
    EXPECT_TRUE(session->IsRefreshExpired());
}

TEST(TokenPayloadCodec, Base64UrlRoundTripsEveryLength) {
    std::string bytes;
    // Lengths 0 to 69 cover each remainder of a division by three, which decides how the last
    // group is encoded.
    for (int n = 0; n < 70; ++n) {
        std::string decoded;
        ASSERT_TRUE(TokenPayload::Base64UrlDecode(TokenPayload::Base64UrlEncode(bytes), decoded));
        EXPECT_EQ(decoded, bytes);
        // The sum wraps to one byte, so values above 127 occur too: n = 0 adds 200, and n = 2 adds
        // 274 - 256 = 18.
        bytes += static_cast<char>(n * 37 + 200);
    }
    std::string out;
    // One letter carries six bits, too few for a byte, and "+" belongs to the standard alphabet,
    // not the URL one.
    EXPECT_FALSE(TokenPayload::Base64UrlDecode("a", out));
    EXPECT_FALSE(TokenPayload::Base64UrlDecode("ab+c", out));
}

}  // namespace SessionTokenTestsLocal
