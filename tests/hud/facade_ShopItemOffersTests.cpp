/*
 * Checks what the shop gives per advert and whether an item can be had for gems or adverts at all.
 * Both answers come from the advert and gem tables of a shop section, which the offers object
 * reaches through a callback. The tests therefore change the live configuration first and then
 * call Offers(), which builds a new section. The remaining cases cover unknown items, malformed
 * tables and a callback with no section to give.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/PellumoConfig.h"
#include "framework/RemoteGameConfig.h"
#include "hud/facade/ShopItemOffers.h"
#include "platform/core/Log.h"
#include "spine/settings/remote/ShopRemoteSettings.h"

namespace HudTests {
namespace ShopItemOffersTestsLocal {

using namespace Tundralis;
using Brask::RemoteGameConfig;
using Tundralis::UI::ShopItemOffers;

// Each test sets the one live configuration and puts it back.
class ShopItemOffersTest : public ::testing::Test {
protected:
    ShopItemOffersTest() : _saved(Config()) {}
    ~ShopItemOffersTest() override { Config() = _saved; }
    static RemoteGameConfig& Config() { return Brask::PellumoConfig::remoteConfig(); }

    // The offers over a section built from the configuration as it stands now.
    ShopItemOffers Offers() {
        // The callback captures the fixture and returns whatever section it holds at the time of
        // the call, so the offers must not outlive the fixture. A second call here replaces the
        // section under offers made earlier.
        shop = std::make_unique<ShopRemoteSettings>();
        return ShopItemOffers([this] { return shop.get(); });
    }

    std::unique_ptr<ShopRemoteSettings> shop;
    Engine::LogCapture log;

private:
    RemoteGameConfig _saved;
};

// The amount and the flag are separate expectations because an item sold for gems alone has amount
// 0 and still counts as given.
struct OfferCase {
    const char* name;
    ItemId item;
    int perAdvert;
    bool givenForGemsOrAds;
};

TEST_F(ShopItemOffersTest, TheBuiltInTablesGiveListedResourcesPerAdvertAndNothingForOthers) {
    ShopItemOffers offers = Offers();
    const OfferCase rows[] = {
        {"wood: adverts and gems", ItemId::Wood, 50, true},
        {"fabric: adverts and gems", ItemId::Fabric, 25, true},
        {"rope: adverts only", ItemId::Rope, 10, true},
        {"fuel: adverts only", ItemId::Fuel, 5, true},
        {"nails: not sold", ItemId::Nail, 0, false},
        {"undefined", ItemId::Undefined, 0, false},
    };
    for (const OfferCase& row : rows) {
        EXPECT_EQ(offers.GetAmount(row.item), row.perAdvert) << row.name;
        EXPECT_EQ(offers.CheckIfGivenForGemsOrAds(row.item), row.givenForGemsOrAds) << row.name;
    }
}

// Being listed for adverts is not enough: Metal has an entry with amount 0 and no gem price, so it
// counts as not sold. Nail has no advert entry, but its gem price of 1.5 is enough.
TEST_F(ShopItemOffersTest, AGemsOfferAloneOrAPositiveAdvertAmountCountsAsSold) {
    Config().itemsForAd = R"({"itemsForAd":[{"itemId":"Metal","amountPerAd":0},{"itemId":"Rope","amountPerAd":7}]})";
    Config().itemsForGems = R"({"itemsForGems":[{"itemId":"Nail","valueInGems":1.5}]})";
    ShopItemOffers offers = Offers();
    const OfferCase rows[] = {
        {"nails: gems only", ItemId::Nail, 0, true},
        {"metal: listed for no advert amount, no gems", ItemId::Metal, 0, false},
        {"rope: the configured amount", ItemId::Rope, 7, true},
        {"wood: no longer configured", ItemId::Wood, 0, false},
    };
    for (const OfferCase& row : rows) {
        EXPECT_EQ(offers.GetAmount(row.item), row.perAdvert) << row.name;
        EXPECT_EQ(offers.CheckIfGivenForGemsOrAds(row.item), row.givenForGemsOrAds) << row.name;
    }
}

// An unknown name costs just its own entry, unlike a malformed value, which costs the whole table.
// Metal comes after the unknown entry, so its 12 shows that reading went on.
TEST_F(ShopItemOffersTest, AnUnknownItemIsReportedAndSkippedWhileTheRestIsRead) {
    Config().itemsForAd = R"({"itemsForAd":[{"itemId":"Moonstone","amountPerAd":9},{"itemId":"Metal","amountPerAd":12}]})";
    ShopItemOffers offers = Offers();
    EXPECT_EQ(offers.GetAmount(ItemId::Metal), 12);
    EXPECT_TRUE(log.ContainsSubstring(Engine::LogLevel::Warning, "Moonstone"));
}

TEST_F(ShopItemOffersTest, AMalformedTableFallsBackToTheBuiltInOne) {
    // In turn: a list that is a number, an amount given as text, a missing list, and text that is
    // not valid JSON. Metal answers the built-in 50 even where the broken text names it.
    const char* const broken[] = {
        R"({"itemsForAd": 3})",
        R"({"itemsForAd":[{"itemId":"Metal","amountPerAd":"many"}]})",
        R"({"somethingElse":[]})",
        R"([1, 2)",
    };
    for (const char* text : broken) {
        Config().itemsForAd = text;
        ShopItemOffers offers = Offers();
        EXPECT_EQ(offers.GetAmount(ItemId::Wood), 50) << text;
        EXPECT_EQ(offers.GetAmount(ItemId::Metal), 50) << text;
    }
}

// Two ways to have no section: a default-constructed callback, and a callback that returns null.
// Both must give 0 and false.
TEST_F(ShopItemOffersTest, WithoutAShopSectionNothingIsOffered) {
    ShopItemOffers offers(ShopItemOffers::ShopSection{});
    ShopItemOffers noSection([]() -> const ShopRemoteSettings* { return nullptr; });
    for (const ShopItemOffers* each : {&offers, &noSection}) {
        EXPECT_EQ(each->GetAmount(ItemId::Wood), 0);
        EXPECT_FALSE(each->CheckIfGivenForGemsOrAds(ItemId::Wood));
    }
}

}  // namespace ShopItemOffersTestsLocal
}  // namespace HudTests
