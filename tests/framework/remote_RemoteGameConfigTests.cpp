/*
 * Checks the remote game configuration: its built-in values, how a JSON document fills it, and
 * what it reports about values that do not fit. Several tests fill one RemoteGameConfig with
 * Populate and compare it with an untouched one. Snapshot reads both through the field table and
 * ChangedKeys returns the names that differ, which shows that no other field moved. A LogCapture
 * made before Populate shows whether errors were logged. The last two tests parse default texts
 * and look inside them.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "framework/PellumoConfig.h"
#include "framework/RemoteGameConfig.h"
#include "platform/core/Invariant.h"
#include "platform/core/Log.h"

namespace RemoteGameConfigTestsLocal {

using Brask::RemoteGameConfig;

// Every field's value as text, by key, read through the field table.
std::vector<std::pair<std::string, std::string>> Snapshot(const RemoteGameConfig& config) {
    std::vector<std::pair<std::string, std::string>> values;
    for (const auto& field : RemoteGameConfig::Fields()) {
        std::visit(
            [&](auto member) {
                const auto& value = config.*member;
                // The choice is made at compile time because a pair of strings cannot be built
                // from a number. Text is taken as it stands, and other values are turned into text
                // first.
                if constexpr (std::is_same_v<std::decay_t<decltype(value)>, std::string>) values.emplace_back(field.name, value);
                else values.emplace_back(field.name, Engine::Invariant::ToString(value));
            },
            field.member);
    }
    return values;
}

// Keys whose snapshot differs between two configurations.
std::vector<std::string> ChangedKeys(const RemoteGameConfig& before, const RemoteGameConfig& after) {
    const auto a = Snapshot(before);
    const auto b = Snapshot(after);
    std::vector<std::string> changed;
    // Both lists come from the same field table in the same order, so one index means the same key
    // in both and the size of a is enough.
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i].second != b[i].second) changed.push_back(a[i].first);
    return changed;
}

TEST(RemoteGameConfig, FieldTableCoversEveryRemoteKeyOnce) {
    const auto fields = RemoteGameConfig::Fields();
    // The fixed count makes an added or removed key fail here until the number is changed too.
    EXPECT_EQ(fields.size(), 149u);
    // Names are lowered because keys match without regard to case: energyMax and EnergyMax would
    // be one key. The second part of what insert returns is false for a name already in the set.
    std::set<std::string> lowerNames;
    RemoteGameConfig probe;
    std::set<const void*> addresses;  // one field per key
    for (const auto& field : fields) {
        EXPECT_TRUE(lowerNames.insert(Engine::Invariant::ToLower(field.name)).second) << field.name;
        std::visit([&](auto member) { EXPECT_TRUE(addresses.insert(&(probe.*member)).second) << field.name << " shares a field"; },
                   field.member);
    }
}

TEST(RemoteGameConfig, BuiltInDefaults) {
    const RemoteGameConfig config;
    EXPECT_EQ(config.asynchronousServerTimeMode, 1);
    EXPECT_EQ(config.energyRegenDuration, 1200);
    EXPECT_EQ(config.taskIndexToShowBoostersButton, 999999);
    EXPECT_EQ(config.allTasksCompletedShowTimesOnGameStart, 10000);
    // The f matters in these exact comparisons: the float nearest to 0.1 is not equal to the
    // double 0.1.
    EXPECT_EQ(config.characterHealthPercentRegenerationPerTick, 0.1f);
    EXPECT_EQ(config.atkPower, 0.01f);
    EXPECT_EQ(config.enemyGemsDropPropability, 0.25f);
    EXPECT_EQ(config.idleLootSkipTimeForTicket, 900.0f);
    EXPECT_EQ(config.allTasksCompletedNotificationVisibilityDuration, 3.5f);
    EXPECT_EQ(config.graphicsHighRenderScale, 0.0f);
    EXPECT_EQ(config.taskIDToShowScavengePassButton, "645b6771-3539-472d-8fe6-5402b3f1b403");
    EXPECT_EQ(config.showGameAdTasks, "1000");
    EXPECT_EQ(config.tasksToShowRateUs, "[13]");
    EXPECT_EQ(config.discordChannel.size(), 10u);
    EXPECT_EQ(config.gatheringToolUpgradeTimes, R"({"times":[10,20]})");
    EXPECT_EQ(config.dogExpeditionScavengeAttemptsConfig, R"({ "_min": 1, "_max": 1 })");

    const auto coefficients = nlohmann::json::parse(config.coefficients);
    EXPECT_EQ(coefficients.at("resourceCoefficientTwo"), 2000.0);
    const auto gems = nlohmann::json::parse(config.shopGemRewards).at("storeGemRewards");
    // ASSERT stops the test here on a wrong size, since back() must not be called on an empty
    // array.
    ASSERT_EQ(gems.size(), 6u);
    EXPECT_EQ(gems.back().at("productId"), "tundralis.gempack6");
    EXPECT_EQ(gems.back().at("reward"), 14000);
    const auto passes = nlohmann::json::parse(config.battlePasses);
    EXPECT_EQ(passes.at("requirements").size(), 30u);
    EXPECT_EQ(passes.at("tiers").size(), 3u);
    EXPECT_EQ(nlohmann::json::parse(config.scavengePasses).at("requirements").size(), 15u);
}

TEST(RemoteGameConfig, JsonDefaultsAreDocuments) {
    const RemoteGameConfig config;
    const std::string RemoteGameConfig::* const jsonFields[] = {
        &RemoteGameConfig::gatheringToolUpgradeTimes, &RemoteGameConfig::shopGemRewards,
        &RemoteGameConfig::shopDogBreeds, &RemoteGameConfig::shopCoinConversionStats,
        &RemoteGameConfig::shopChestTierRewards, &RemoteGameConfig::shopTicketRewards,
        &RemoteGameConfig::itemsForGems, &RemoteGameConfig::itemsForAd,
        &RemoteGameConfig::tasksToUnlockShopCategories, &RemoteGameConfig::resourcePacks,
        &RemoteGameConfig::cpBoosterPacks, &RemoteGameConfig::dailyResourcesPacks,
        &RemoteGameConfig::DailyDeals, &RemoteGameConfig::craftingLimits,
        &RemoteGameConfig::dropModifiers, &RemoteGameConfig::perks,
        &RemoteGameConfig::resourcePacksByUpgradableObject, &RemoteGameConfig::initialResources,
        &RemoteGameConfig::coefficients, &RemoteGameConfig::companionsSpawnConfig,
        &RemoteGameConfig::scavengeAttemptsConfig, &RemoteGameConfig::scavengeCooldownConfig,
        &RemoteGameConfig::dogExpeditionScavengeAttemptsConfig, &RemoteGameConfig::battlePasses,
        &RemoteGameConfig::scavengePasses, &RemoteGameConfig::battlePassResourcesPool,
        &RemoteGameConfig::dailyMissions, &RemoteGameConfig::sniperMiniGameRewards,
        &RemoteGameConfig::gameAdsConfig, &RemoteGameConfig::alienMinesConfig,
        &RemoteGameConfig::tasksToShowRateUs,
    };
    // accept checks the syntax without throwing, so a broken text is printed and the loop goes on.
    // A field is covered once it stands in the list above, so a new JSON text has to be added
    // there.
    for (const auto member : jsonFields) {
        const std::string& text = config.*member;
        EXPECT_TRUE(nlohmann::json::accept(text)) << text;
    }
}

TEST(RemoteGameConfig, OneKeyChangesOnlyThatField) {
    const RemoteGameConfig defaults;
    RemoteGameConfig config;
    Engine::LogCapture log;
    config.Populate(R"({"skipTimePriceInGemsMinute": 3})");
    EXPECT_EQ(config.skipTimePriceInGemsMinute, 3.0f);
    EXPECT_EQ(ChangedKeys(defaults, config), std::vector<std::string>{"skipTimePriceInGemsMinute"});
    EXPECT_TRUE(log.Entries().empty());
}

TEST(RemoteGameConfig, EmptyOrNullSectionKeepsDefaults) {
    const RemoteGameConfig defaults;
    // None of these is an error: an empty object, a null section and a key the table does not know
    // leave both the values and the log untouched.
    for (const char* document : {"{}", "null", R"({"someoneElsesKey": 5})"}) {
        RemoteGameConfig config;
        Engine::LogCapture log;
        config.Populate(document);
        EXPECT_TRUE(ChangedKeys(defaults, config).empty()) << document;
        EXPECT_TRUE(log.Entries().empty()) << document;
    }
}

TEST(RemoteGameConfig, KeysMatchWithoutRegardToCase) {
    RemoteGameConfig config;
    // The dailyDeals value is JSON text inside a JSON string, so its quotes are escaped here and
    // the field receives the plain text.
    config.Populate(R"({"dailyDeals": "{\"dailyDealItems\":[]}", "ENERGYMAX": 45, "TaskToShowShopButton": 4, "DISCORDCHANNEL": "abc"})");
    EXPECT_EQ(config.DailyDeals, R"({"dailyDealItems":[]})");
    EXPECT_EQ(config.energyMax, 45);
    EXPECT_EQ(config.taskToShowShopButton, 4);
    EXPECT_EQ(config.discordChannel, "abc");

    // Two spellings of one key: the later member wins.
    config.Populate(R"({"energyMax": 1, "EnergyMax": 2})");
    EXPECT_EQ(config.energyMax, 2);
}

TEST(RemoteGameConfig, ValuesThatDoNotFitAreSkippedAndReported) {
    struct Case {
        const char* document;
        const char* key;
    };
    // Values are not converted to make them fit: "40" is not read as 40, 2.5 is not rounded and
    // true does not become 1. 3000000000 is beyond the int limit of 2147483647, 1e300 is beyond
    // the largest float of about 3.4e38, and an object or array is not turned into text for a text
    // field.
    const Case cases[] = {
        {R"({"energyMax": "40"})", "energyMax"},
        {R"({"energyMax": 2.5})", "energyMax"},
        {R"({"energyMax": true})", "energyMax"},
        {R"({"energyMax": 3000000000})", "energyMax"},
        {R"({"energyMax": -3000000000})", "energyMax"},
        {R"({"energyMax": null})", "energyMax"},
        {R"({"hpPower": "2"})", "hpPower"},
        {R"({"hpPower": 1e300})", "hpPower"},
        {R"({"showGameAdTasks": 5})", "showGameAdTasks"},
        {R"({"perks": {"stats": []}})", "perks"},
        {R"({"tasksToShowRateUs": [13]})", "tasksToShowRateUs"},
    };
    const RemoteGameConfig defaults;
    for (const Case& c : cases) {
        RemoteGameConfig config;
        Engine::LogCapture log;
        // A bad value does not stop the rest of the document.
        config.Populate(std::string(c.document).insert(1, R"("toolBoosterDuration": 90, )"));
        // The insert at index 1 put a good key just after the opening brace, as in
        // {"toolBoosterDuration": 90, "energyMax": "40"}. That key alone may differ from the
        // defaults.
        EXPECT_EQ(ChangedKeys(defaults, config), std::vector<std::string>{"toolBoosterDuration"}) << c.document;
        ASSERT_EQ(log.Count(Engine::LogLevel::Error), 1u) << c.document;
        EXPECT_TRUE(log.ContainsSubstring(Engine::LogLevel::Error, std::string("Path '") + c.key + "'")) << log.Entries()[0].message;
    }
}

TEST(RemoteGameConfig, NumbersThatFitAreTaken) {
    RemoteGameConfig config;
    Engine::LogCapture log;
    // 7.0 has no fraction and so fits an int, unlike 2.5 in the test above. The whole number 2 is
    // taken for a float field.
    config.Populate(R"({"energyMax": 7.0, "noAdsTicketsReward": -2147483648, "hpPower": 2, "atkPower": 0.25})");
    EXPECT_EQ(config.energyMax, 7);
    // The smallest int is written as a subtraction because 2147483648 by itself does not fit an
    // int, so the plain literal would have a wider type.
    EXPECT_EQ(config.noAdsTicketsReward, -2147483647 - 1);
    EXPECT_EQ(config.hpPower, 2.0f);
    EXPECT_EQ(config.atkPower, 0.25f);
    EXPECT_TRUE(log.Entries().empty());
}

TEST(RemoteGameConfig, UnreadableDocumentsChangeNothing) {
    const RemoteGameConfig defaults;
    // The first text breaks off after a complete value, yet energyMax keeps its default, so a
    // document that fails to parse is not applied in part. The other two are valid JSON but not
    // objects; unlike null, they log an error.
    for (const char* document : {"{\"energyMax\": 5", "[1, 2]", "\"text\""}) {
        RemoteGameConfig config;
        Engine::LogCapture log;
        config.Populate(document);
        EXPECT_TRUE(ChangedKeys(defaults, config).empty()) << document;
        EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1u) << document;
    }
}

TEST(RemoteGameConfig, ParsedDocumentsFillInPlaceToo) {
    RemoteGameConfig config;
    config.PopulateFrom(nlohmann::json{{"ENERGYMAX", 12}, {"cpPerAtk", 8.5}});
    EXPECT_EQ(config.energyMax, 12);
    EXPECT_EQ(config.cpPerAtk, 8.5f);
    // json and ordered_json are different types, so both calls are needed to show that
    // PopulateFrom takes either.
    config.PopulateFrom(nlohmann::ordered_json{{"cpperhp", 3}});
    EXPECT_EQ(config.cpPerHp, 3.0f);
}

TEST(RemoteGameConfig, SwitchesAreOnOnlyAtExactlyOne) {
    struct Case {
        int value;
        bool on;
    };
    for (const Case& c : {Case{1, true}, Case{0, false}, Case{2, false}, Case{-1, false}}) {
        RemoteGameConfig config;
        config.Populate("{\"analyticsBatchEnabled\": " + std::to_string(c.value) + "}");
        // The number is stored as read, so 2 stays 2; the comparison with exactly 1 happens in
        // IsSwitchOn.
        EXPECT_EQ(config.analyticsBatchEnabled, c.value);
        EXPECT_EQ(RemoteGameConfig::IsSwitchOn(config.analyticsBatchEnabled), c.on) << c.value;
    }
}

TEST(PellumoConfig, OneLiveConfigurationFilledInPlace) {
    RemoteGameConfig& live = Brask::PellumoConfig::remoteConfig();
    EXPECT_EQ(&live, &Brask::PellumoConfig::remoteConfig());
    const int previous = live.taskToShowNoAds;
    live.Populate(R"({"taskToShowNoAds": 11})");
    EXPECT_EQ(Brask::PellumoConfig::remoteConfig().taskToShowNoAds, 11);
    // remoteConfig returns one shared object, so the old value is put back for tests that run
    // later. A failed EXPECT does not leave the test, so this line is still reached.
    live.taskToShowNoAds = previous;
    EXPECT_EQ(Brask::PellumoConfig::gameId.size(), 36u);
    EXPECT_EQ(Brask::PellumoConfig::AD_INTERSTITIAL_PLACEMENT, "int_placememt");
}

}  // namespace RemoteGameConfigTestsLocal

namespace RemoteGameConfigTestsLocal {

TEST(RemoteGameConfigDefaults, DailyDealsEndWithFourEpicEquipmentDealsInTheLastSlot) {
    // The array is copied out of the parsed document, which is gone at the end of this statement;
    // a reference to it would be left dangling.
    const nlohmann::json deals = nlohmann::json::parse(Brask::RemoteGameConfig().DailyDeals)["dailyDealItems"];
    std::vector<int> lastSlot;
    for (const nlohmann::json& deal : deals) {
        if (deal["slot"] != 5) continue;
        lastSlot.push_back(deal["id"].get<int>());
        EXPECT_EQ(deal["dailyDealItemType"], "EquipmentItem");
        EXPECT_EQ(deal["priceItemId"], "Gems");
        EXPECT_EQ(deal["price"], 1350);
        EXPECT_EQ(deal["itemRarity"], "Epic");
        EXPECT_EQ(deal["rewardCount"], 1);
    }
    EXPECT_EQ(lastSlot, (std::vector<int>{8, 9, 10, 11}));
}

TEST(RemoteGameConfigDefaults, DailyMissionsHaveAStagePerStorySceneWithItsMissionKinds) {
    const nlohmann::json stages = nlohmann::json::parse(Brask::RemoteGameConfig().dailyMissions)["stages"];
    std::vector<std::string> scenes;
    for (const nlohmann::json& stage : stages) {
        const std::string scene = stage["scene"];
        scenes.push_back(scene);
        const nlohmann::json& missions = stage["missions"];
        for (const char* kind : {"dailyLogin", "breakObjects", "killEnemies", "completeScavenges", "craftItems",
                                 "findMoney", "lightFires"})
            EXPECT_TRUE(missions.contains(kind)) << scene << " " << kind;
        // Comparing two booleans checks both directions: the kind must be present in E4_TheCure
        // and absent from the other scenes.
        EXPECT_EQ(missions.contains("huntressIdleLoot"), scene == "E4_TheCure") << scene;
        std::vector<int> requirements;
        for (const nlohmann::json& mission : missions["breakObjects"]) requirements.push_back(mission["requirement"]);
        // The comparison covers count, values and order: three missions that ask for 25, then 50,
        // then 100.
        EXPECT_EQ(requirements, (std::vector<int>{25, 50, 100})) << scene;
    }
    EXPECT_EQ(scenes, (std::vector<std::string>{"E1_TheBeginning", "E2_TheRoad", "E3_TheBase", "E4_TheCure"}));
}

}  // namespace RemoteGameConfigTestsLocal
