#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/core/FieldReader.h"
#include "sdk/ads/GameAdSettings.h"
#include "sdk/ads/GameAdsConfigCollection.h"
#include "spine/settings/remote/RemoteJsonDocument.h"

namespace {

using Tundralis::GameAdsConfigCollection;
using Tundralis::GameAdType;
using Tundralis::RemoteJsonDocument;

constexpr const char* kBuiltIn =
    R"({"ads": [{"type": 0, "iosUrl": "https://ios.example/built-in", "androidUrl": "https://play.example/built-in"}]})";

TEST(CrossPromotionConfigs, TheFirstEntryOfATypeGivesTheLinks) {
    const RemoteJsonDocument document = RemoteJsonDocument::Parse(
        R"({"ads": [{"type": 0, "iosUrl": "ios-first", "androidUrl": "play-first"},
                    {"type": 0, "iosUrl": "ios-second", "androidUrl": "play-second"}]})",
        kBuiltIn);
    const GameAdsConfigCollection& collection = document.As<GameAdsConfigCollection>();
    ASSERT_EQ(collection.Ads().size(), 2u);
    const Tundralis::GameAdConfig* saltmere = collection.Get(GameAdType::Saltmere);
    ASSERT_NE(saltmere, nullptr);
    EXPECT_EQ(saltmere->Url(), "play-first");
    EXPECT_EQ(saltmere->iosUrl, "ios-first");
    EXPECT_EQ(collection.Get(static_cast<GameAdType>(7)), nullptr);
}

TEST(CrossPromotionConfigs, ADocumentOfAnotherShapeFallsBackToTheBuiltInLinks) {
    for (const char* text : {"not json", R"({"ads": 5})", R"([1, 2])", R"({"ads": [{"iosUrl": "no type"}]})"}) {
        SCOPED_TRACE(text);
        const RemoteJsonDocument document = RemoteJsonDocument::Parse(text, kBuiltIn);
        const Tundralis::GameAdConfig* saltmere = document.As<GameAdsConfigCollection>().Get(GameAdType::Saltmere);
        ASSERT_NE(saltmere, nullptr);
        EXPECT_EQ(saltmere->Url(), "https://play.example/built-in");
    }
}

TEST(CrossPromotionIcons, TheFirstRowOfATypeGivesTheIcon) {
    const nlohmann::json fields = nlohmann::json::parse(
        R"({"_ads": [{"_type": 0, "_icon": "UI/Promo/Saltmere"}, {"_type": 0, "_icon": "UI/Promo/Other"}]})");
    Tundralis::GameAdSettings settings;
    Engine::FieldReader reader(&fields, nullptr, "", "fields");
    settings.ReadFields(reader);
    ASSERT_NE(settings.Get(GameAdType::Saltmere), nullptr);
    EXPECT_EQ(settings.Get(GameAdType::Saltmere)->Icon(), "UI/Promo/Saltmere");
    EXPECT_EQ(settings.Get(static_cast<GameAdType>(3)), nullptr);
}

}  // namespace
