/*
 * Tests the sections through which the game reads its remote configuration. Some members are live
 * and read the shared configuration at each call; others are parsed or copied when the section is
 * built and keep their value from then on. The tests tell the two apart by whether they change the
 * configuration before or after building a section. The rest covers text that is malformed, empty
 * or of the wrong shape: which default takes its place, and whether that is logged. The fixture
 * restores the configuration after each test, since it is shared by the process.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "framework/PellumoConfig.h"
#include "framework/RemoteGameConfig.h"
#include "platform/core/Log.h"
#include "spine/settings/remote/AdSettings.h"
#include "spine/settings/remote/AnalyticsRemoteSettings.h"
#include "spine/settings/remote/BattlePassRemoteSettings.h"
#include "spine/settings/remote/BoostersRemoteSettings.h"
#include "spine/settings/remote/CoefficientRemoteSettings.h"
#include "spine/settings/remote/CombatRemoteSettings.h"
#include "spine/settings/remote/CompanionsRemoteSettings.h"
#include "spine/settings/remote/DailyMissionsRemoteSettings.h"
#include "spine/settings/remote/EconomyRemoteSettings.h"
#include "spine/settings/remote/EnemiesRemoteSettings.h"
#include "spine/settings/remote/EquipmentRemoteSettings.h"
#include "spine/settings/remote/ExpeditionsRemoteSettings.h"
#include "spine/settings/remote/GameAdsRemoteSettings.h"
#include "spine/settings/remote/GatheringToolsRemoteSettings.h"
#include "spine/settings/remote/GeneralRemoteSettings.h"
#include "spine/settings/remote/GraphicsQualityRemoteSettings.h"
#include "spine/settings/remote/IdleLootRemoteSettings.h"
#include "spine/settings/remote/PerksSettingsRemote.h"
#include "spine/settings/remote/RemoteJsonDocument.h"
#include "spine/settings/remote/ResourcesPacksSettings.h"
#include "spine/settings/remote/ScavengePassRemoteSettings.h"
#include "spine/settings/remote/ShopRemoteSettings.h"
#include "spine/settings/remote/SniperMiniGameRemoteSettings.h"
#include "spine/settings/remote/SupportRemoteSettings.h"

namespace RemoteSectionsTests {

// A feature's record read from a remote document.
struct UpgradeTimes {
    std::vector<float> times;
};

// Throws when the member is missing, which is how a document that parses but has the wrong shape
// is turned down in favour of the built-in one. It stands in the namespace of UpgradeTimes so that
// argument-dependent lookup can find it from the document's template code.
void ReadJson(const nlohmann::json& json, UpgradeTimes& value) {
    if (!json.is_object() || !json.contains("times")) throw std::runtime_error("no times");
    Tundralis::ReadJson(json.at("times"), value.times);
}

}  // namespace RemoteSectionsTests

namespace RemoteSectionsTestsLocal {

using Brask::RemoteGameConfig;
using namespace RemoteSectionsTests;

// Every test changes the one live configuration and puts it back.
class RemoteSectionsTest : public ::testing::Test {
protected:
    // Takes a full copy, and the destructor writes it back. As the destructor also runs after a
    // failed assertion, a broken test does not pass its values on to the next one.
    RemoteSectionsTest() : _saved(Config()) {}
    ~RemoteSectionsTest() override { Config() = _saved; }

    // Returns a reference to the object that the sections read, so an assignment through it takes
    // effect without any further step.
    static RemoteGameConfig& Config() { return Brask::PellumoConfig::remoteConfig(); }

    Engine::LogCapture log;

private:
    RemoteGameConfig _saved;
};

// One row of the table of live values: change writes a field of the configuration, read fetches it
// through a section, and expected is what must come back. A double holds every int exactly as well
// as every float, so one type serves all rows.
struct LiveRead {
    const char* name;
    std::function<void(RemoteGameConfig&)> change;
    std::function<double()> read;
    double expected;
};

TEST_F(RemoteSectionsTest, LiveSectionsReadTheConfigurationAtEachCall) {
    // The sections are built before the first change, so a section that copied its values on
    // construction would return the old ones and fail.
    Tundralis::GatheringToolsRemoteSettings gathering;
    Tundralis::AdSettings ads;
    Tundralis::CombatRemoteSettings combat;
    Tundralis::ExpeditionsRemoteSettings expeditions;
    Tundralis::GeneralRemoteSettings general;
    Tundralis::EquipmentRemoteSettings equipment;
    Tundralis::ShopRemoteSettings shop;
    // This section and the perks one need a document to be built. An empty one will do, since the
    // rows below read just their live members.
    Tundralis::ResourcesPacksSettings packs{Tundralis::RemoteJsonDocument()};
    Tundralis::BoostersRemoteSettings boosters;
    Tundralis::DailyMissionsRemoteSettings missions;
    Tundralis::GameAdsRemoteSettings gameAds;
    Tundralis::AnalyticsRemoteSettings analytics;
    Tundralis::GraphicsQualityRemoteSettings graphics;
    Tundralis::PerksSettingsRemote perks{Tundralis::RemoteJsonDocument()};
    Tundralis::BattlePassRemoteSettings battlePass;
    Tundralis::SniperMiniGameRemoteSettings sniper;
    Tundralis::EnemiesRemoteSettings enemies;
    Tundralis::CompanionsRemoteSettings companions;

    // The lambdas hold references to the sections above, so the rows must not outlive this test.
    // Flags are turned into 1 or 0 to fit the common type. Some settings that look like flags are
    // plain numbers, and their rows use 2, which a conversion to bool would lose. The regeneration
    // time uses 2147483647, the largest 32-bit int, which has to come through unchanged.
    const LiveRead rows[] = {
        {"Gathering", [](auto& c) { c.gatheringToolDamageMultiplier = 2.5f; },
         [&] { return gathering.GlobalDamageMultiplier(); }, 2.5},
        {"Gathering fuel", [](auto& c) { c.initialFlamethrowerFuel = 33; },
         [&] { return gathering.InitialFlamethrowerFuel(); }, 33},
        {"Ads ticket", [](auto& c) { c.progressableUpgradeSkipTimeForTicket = 120.0f; },
         [&] { return ads.ProgressableUpgradeSkipTimeForTicked(); }, 120},
        {"Ads price", [](auto& c) { c.skipTimePriceInGemsMinute = 4.0f; },
         [&] { return ads.SkipTimePriceInGems(); }, 4},
        {"Ads interstitial task", [](auto& c) { c.taskToStartShowInterstitials = 9; },
         [&] { return ads.TaskToStartShowInterstitials(); }, 9},
        {"Ads flag", [](auto& c) { c.skipAllWithGemsEnabled = 0; },
         [&] { return ads.SkipAllWithGemsEnabled() ? 1 : 0; }, 0},
        {"Combat", [](auto& c) { c.gunDamageMultiplier = 1.75f; },
         [&] { return combat.GlobalDamageMultiplier(); }, 1.75},
        {"Combat death blow", [](auto& c) { c.characterGlobalDeathBlowForceMultiplier = 3.0f; },
         [&] { return combat.GlobalDeathBlowForceMultiplier(); }, 3},
        {"Expeditions", [](auto& c) { c.enemyHpBaseForCp = 70; }, [&] { return expeditions.EnemyHpBase(); }, 70},
        {"Equipment", [](auto& c) { c.cpPerAtk = 6.0f; }, [&] { return equipment.CpPerAtk(); }, 6},
        {"Shop", [](auto& c) { c.taskToShowTicketsOffer2 = 12; }, [&] { return shop.TaskToShowTicketsOffer2(); }, 12},
        {"Packs", [](auto& c) { c.enableResourcesPacksWindow = 1; },
         [&] { return packs.EnableResourcesPacksWindow() ? 1 : 0; }, 1},
        {"Boosters free count", [](auto& c) { c.toolBoosterFreeCount = 3; },
         [&] { return boosters.ToolBoosterFreeCount(); }, 3},
        {"Boosters multiplier", [](auto& c) { c.toolBoosterMultiplier = 1.5f; },
         [&] { return boosters.ToolBoosterMultiplier(); }, 1.5},
        {"Boosters offer", [](auto& c) { c.taskToShowToolBoosterOffer = 4; },
         [&] { return boosters.TaskToShowToolBoosterOffer(); }, 4},
        {"Game ads", [](auto& c) { c.gameAdsInComingSoonEnabled = 1; },
         [&] { return gameAds.IsGameAdsInComingSoonEnabled() ? 1 : 0; }, 1},
        {"Analytics batch is a number", [](auto& c) { c.analyticsBatchEnabled = 2; },
         [&] { return analytics.AnalyticsBatchEnabled(); }, 2},
        {"Analytics wait", [](auto& c) { c.analyticsBatchSendWaitTime = 7.5f; },
         [&] { return analytics.AnalyticsBatchSendWaitTime(); }, 7.5},
        {"Graphics", [](auto& c) { c.graphicsNormalHardwareVideoMemorySize = 2048; },
         [&] { return graphics.GraphicsNormalHardwareVideoMemorySize(); }, 2048},
        {"Perks", [](auto& c) { c.taskToUnlockPerks = 40; }, [&] { return perks.TaskToUnlockPerks(); }, 40},
        {"Battle pass", [](auto& c) { c.areAllSkinSetsAvailable = 1; },
         [&] { return battlePass.AreAllSkinSetsAvailable() ? 1 : 0; }, 1},
        {"Sniper", [](auto& c) { c.taskToShowSniperMinigameReview = 17; },
         [&] { return sniper.TaskToSniperMingameReview(); }, 17},
        {"Enemies gems", [](auto& c) { c.amountOfGemsToDrop = 5; }, [&] { return enemies.AmountOfGemsToDrop(); }, 5},
        {"Enemies chance", [](auto& c) { c.enemyGemsDropPropability = 0.5f; },
         [&] { return enemies.EnemyGemsDropPropability(); }, 0.5},
        {"Enemies wave", [](auto& c) { c.gunSoundWaveMaxEnemiesAgroedCount = 9; },
         [&] { return enemies.GunSoundWaveMaxEnemiesAgroedCount(); }, 9},
        {"Enemies autokill", [](auto& c) { c.timeAfterWaveEnemyWillBeAutokilled = 12.0f; },
         [&] { return enemies.TimeAfterWaveEnemyWillBeAutokilled(); }, 12},
        {"Companions", [](auto& c) { c.dogExpeditionScavengeCooldown = 90.0f; },
         [&] { return companions.DogExpeditionScavengeCooldown(); }, 90},
        {"General energy", [](auto& c) { c.energyMax = 45; }, [&] { return general.MaxEnergy(); }, 45},
        {"General find value", [](auto& c) { c.baseItemFindValue = 1.25f; },
         [&] { return general.BaseItemFindValue(); }, 1.25},
        {"General regen widened", [](auto& c) { c.energyRegenDuration = 2147483647; },
         [&] { return static_cast<double>(general.EnergyRegenDuration()); }, 2147483647.0},
        {"General windows", [](auto& c) { c.showDestroyTaskWindows = 2; },
         [&] { return general.ShowDestroyTaskWindows(); }, 2},
        {"General cloud warning", [](auto& c) { c.noOfTimesToShowCloudWarning = 8; },
         [&] { return general.NoOfTimesToShowCloudWarning(); }, 8},
    };
    // Changes pile up from row to row, as nothing is reset in between. That works because each row
    // writes a field of its own.
    for (const LiveRead& row : rows) {
        SCOPED_TRACE(row.name);
        row.change(Config());
        // Nearly exact comparison works because the fractions in the table, such as 1.75 or 0.5,
        // can be held exactly by a float. A value like 0.1f would differ from the double 0.1 after
        // widening, and its row would fail.
        EXPECT_DOUBLE_EQ(row.read(), row.expected);
    }
    // Texts are live too.
    Config().taskIDToShowInventory = "inventory-task";
    EXPECT_EQ(equipment.TaskIDToShowInventory(), "inventory-task");
    Config().taskIDToShowDailyMissionsButton = "missions-task";
    EXPECT_EQ(missions.TaskToShowDailyMissionsButton(), "missions-task");
    Config().taskIDToShowIdleLoot = "idle-task";
    // This section and the scavenge pass one are built after the text is set, so these two checks
    // show which field each accessor reads.
    EXPECT_EQ(Tundralis::IdleLootRemoteSettings().TaskIDToShowIdleLootButton(), "idle-task");
    Config().taskIDToShowScavengePassButton = "scavenge-task";
    EXPECT_EQ(Tundralis::ScavengePassRemoteSettings().TaskToShowScavengePassButton(), "scavenge-task");
}

TEST_F(RemoteSectionsTest, GeneralFlagsAreOnOnlyForOne) {
    Tundralis::GeneralRemoteSettings general;
    // Pairs a pointer to an int member of the configuration with the accessor that reads it, so
    // that one loop can write any of the flags.
    struct Flag {
        int RemoteGameConfig::*key;
        std::function<bool()> read;
    };
    const Flag flags[] = {
        {&RemoteGameConfig::hideResourcesPanelOnMove, [&] { return general.HideResourcesPanelOnMove(); }},
        {&RemoteGameConfig::goToObjectOnFix, [&] { return general.GoToObjectOnFix(); }},
        {&RemoteGameConfig::additionalNoAdsPopupWhenTryToBuy,
         [&] { return general.AdditionalNoAdsPopupWhenTryToBuy(); }},
        {&RemoteGameConfig::shouldHandleCorruptedCrafterSaves,
         [&] { return general.ShouldHandleCorruptedCrafterSaves(); }},
        {&RemoteGameConfig::useFallbackForUIVideoPlayer, [&] { return general.UseFallbackForUIVideoPlayer(); }},
        {&RemoteGameConfig::asynchronousServerTimeMode, [&] { return general.UseAsyncServerTimeCheck(); }},
    };
    for (size_t i = 0; i < std::size(flags); ++i) {
        SCOPED_TRACE(i);
        // On means exactly 1. The values 2 and -1 are there because an ordinary conversion from
        // int to bool would take both as true.
        const std::pair<int, bool> values[] = {{1, true}, {0, false}, {2, false}, {-1, false}};
        for (const auto& [value, on] : values) {
            // Member access and indexing bind tighter than .*, so flags[i].key is fetched first
            // and then applied to the configuration.
            Config().*flags[i].key = value;
            EXPECT_EQ(flags[i].read(), on) << value;
        }
    }
}

TEST_F(RemoteSectionsTest, MalformedCoefficientsFallBackToTheBuiltInOnes) {
    // The text breaks off after a comma. The 7 before it could be read, yet the expected value is
    // 500: nothing is taken from a text that fails to parse as a whole.
    Config().coefficients = R"({"coinCoefficientOne": 7,)";
    Tundralis::CoefficientRemoteSettings section;
    const Tundralis::Coefficients& c = section.Coefficients();
    EXPECT_FLOAT_EQ(c.CoinCoefficientOne(), 500.0f);
    EXPECT_FLOAT_EQ(c.CoinCoefficientTwo(), 1000.0f);
    EXPECT_FLOAT_EQ(c.ResourceCoefficientOne(), 25.0f);
    EXPECT_FLOAT_EQ(c.ResourceCoefficientTwo(), 2000.0f);
    // The error repeats the rejected text in full.
    EXPECT_EQ(log.Messages(Engine::LogLevel::Error),
              std::vector<std::string>{"Json {\"coinCoefficientOne\": 7, parsing failed."});
}

TEST_F(RemoteSectionsTest, CoefficientsReadTheirMembersAndKeepDefaultsOfMissingOnes) {
    struct Row {
        const char* text;
        float coinOne, coinTwo, resourceOne, resourceTwo;
    };
    // A missing member keeps its own default while the others are read, so the second row changes
    // just the last number to 10.5. Member names match regardless of case, and unknown ones are
    // skipped. Empty text, null and an array give the four defaults, and an object where a number
    // belongs leaves that member at 1000.
    const Row rows[] = {
        {R"({"coinCoefficientOne":1,"coinCoefficientTwo":2,"resourceCoefficientOne":3,"resourceCoefficientTwo":4})",
         1, 2, 3, 4},
        {R"({"resourceCoefficientTwo": 10.5})", 500, 1000, 25, 10.5f},
        {R"({"COINCOEFFICIENTONE": 8, "unknown": true})", 8, 1000, 25, 2000},
        {"", 500, 1000, 25, 2000},
        {"null", 500, 1000, 25, 2000},
        {R"([1, 2])", 500, 1000, 25, 2000},
        {R"({"coinCoefficientTwo": {"nested": 1}})", 500, 1000, 25, 2000},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        Config().coefficients = row.text;
        // Copied into a value, because the section is a temporary that is gone at the end of this
        // statement.
        const Tundralis::Coefficients c = Tundralis::CoefficientRemoteSettings().Coefficients();
        EXPECT_FLOAT_EQ(c.CoinCoefficientOne(), row.coinOne);
        EXPECT_FLOAT_EQ(c.CoinCoefficientTwo(), row.coinTwo);
        EXPECT_FLOAT_EQ(c.ResourceCoefficientOne(), row.resourceOne);
        EXPECT_FLOAT_EQ(c.ResourceCoefficientTwo(), row.resourceTwo);
    }
}

TEST_F(RemoteSectionsTest, ParsedSectionsKeepWhatTheyParsedAtBuild) {
    Config().coefficients = R"({"coinCoefficientOne": 3})";
    Config().initialResources = R"({"InitialResources":[{"type":"Wood","amount":5}]})";
    Tundralis::CoefficientRemoteSettings coefficients;
    Tundralis::EconomyRemoteSettings economy;
    // Changed after both sections were built. The old values, 3 and five Wood, must still be
    // returned, in contrast to the live members tested above.
    Config().coefficients = R"({"coinCoefficientOne": 4})";
    Config().initialResources = R"({"InitialResources":[]})";
    EXPECT_FLOAT_EQ(coefficients.Coefficients().CoinCoefficientOne(), 3.0f);
    ASSERT_EQ(economy.InitialResources().size(), 1u);
    EXPECT_EQ(economy.InitialResources()[0], Tundralis::ResourceSerializable("Wood", 5));
}

TEST_F(RemoteSectionsTest, EconomyReadsTheListInOrderAndFallsBackToTheBuiltInList) {
    Config().initialResources = R"({"InitialResources":[{"type":"Coins","amount":100},{"type":"Gems","amount":3}]})";
    EXPECT_EQ(Tundralis::EconomyRemoteSettings().InitialResources(),
              (std::vector<Tundralis::ResourceSerializable>{{"Coins", 100}, {"Gems", 3}}));

    // The built-in list is used for a text that breaks off, for an empty one, for an array at the
    // top level and for a number in place of the list. An empty list inside a valid document is
    // another matter: the test above writes one without expecting this fallback.
    const std::vector<Tundralis::ResourceSerializable> builtIn{{"Fuel", 30}, {"Money", 250}};
    for (const char* text : {"{\"InitialResources\":[", "", "[]", R"({"InitialResources": 5})"}) {
        SCOPED_TRACE(text);
        Config().initialResources = text;
        EXPECT_EQ(Tundralis::EconomyRemoteSettings().InitialResources(), builtIn);
    }
}

TEST_F(RemoteSectionsTest, JsonKeysOfOtherFeaturesFallBackToTheirBuiltInDocument) {
    // One document that is valid, one that is broken and one that is empty, to compare how each is
    // treated.
    Config().gatheringToolUpgradeTimes = R"({"times": [1, 2, 3]})";
    Config().battlePasses = "{broken";
    Config().battlePassResourcesPool = "";
    Tundralis::GatheringToolsRemoteSettings gathering;
    Tundralis::BattlePassRemoteSettings battlePass;

    EXPECT_FALSE(gathering.GatheringToolUpgradeTimes().UsesBuiltInDefault());
    EXPECT_EQ(gathering.GatheringToolUpgradeTimes().As<UpgradeTimes>().times, (std::vector<float>{1, 2, 3}));
    EXPECT_TRUE(battlePass.BattlePasses().UsesBuiltInDefault());
    // The numbers come from the built-in documents of the battle pass, so changing those documents
    // means changing these checks.
    EXPECT_EQ(battlePass.BattlePasses().Json().at("durationDays"), 25);
    EXPECT_TRUE(battlePass.ResourcesPool().UsesBuiltInDefault());
    EXPECT_EQ(battlePass.ResourcesPool().Json().at("resources").size(), 5u);
    // The broken text accounts for the single message: an empty text falls back to the built-in
    // document without being reported.
    EXPECT_EQ(log.Messages(Engine::LogLevel::Error), std::vector<std::string>{"Json {broken parsing failed."});
}

TEST_F(RemoteSectionsTest, DocumentThatDoesNotFitTheRecordIsReadFromTheBuiltInOne) {
    // Valid JSON of the wrong shape. Parsing succeeds, and the mismatch shows up when the record
    // is read and ReadJson throws for lack of "times".
    Config().gatheringToolUpgradeTimes = R"({"durations": [4]})";
    Tundralis::GatheringToolsRemoteSettings gathering;
    const UpgradeTimes& times = gathering.GatheringToolUpgradeTimes().As<UpgradeTimes>();
    // The times of the built-in document; the 4 from the configuration is not carried over under
    // its other name.
    EXPECT_EQ(times.times, (std::vector<float>{10, 20}));
    // Read once: the same record again, nothing reported again.
    log.Clear();
    // Comparing addresses shows that the record is kept inside the document and handed out again,
    // not read a second time. Callers may therefore hold the reference while the section lives.
    EXPECT_EQ(&gathering.GatheringToolUpgradeTimes().As<UpgradeTimes>(), &times);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0u);

    // Neither the text nor its fallback parses. The result is an object without a document, and
    // reading a record from it gives a default-constructed one, here with no times, instead of
    // throwing.
    auto none = Tundralis::RemoteJsonDocument::Parse("{", "{");
    EXPECT_FALSE(none.HasDocument());
    EXPECT_TRUE(none.As<UpgradeTimes>().times.empty());
}

TEST_F(RemoteSectionsTest, GameAdTasksAreCommaSeparatedWholeNumbers) {
    struct Row {
        const char* text;
        std::vector<int> expected;
        bool reported;
    };
    // Spaces around a number are allowed. Empty text means no tasks and is not an error, so it
    // gives an empty list, not the default of 1000. One bad item discards the whole text: "3,x"
    // gives {1000}, without the 3 that was readable. A fraction such as 2.5 is bad too.
    const Row rows[] = {
        {"1000", {1000}, false},
        {"3, 7 ,12", {3, 7, 12}, false},
        {"", {}, false},
        {"3,,4", {1000}, true},
        {"3,x", {1000}, true},
        {"2.5", {1000}, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        // Cleared for each row, so that the count below belongs to this row alone.
        log.Clear();
        Config().showGameAdTasks = row.text;
        EXPECT_EQ(Tundralis::GameAdsRemoteSettings().ShowGameAdTasks(), row.expected);
        EXPECT_EQ(log.Count(Engine::LogLevel::Error), row.reported ? 1u : 0u);
    }
}

TEST_F(RemoteSectionsTest, SupportIsTakenAtBuild) {
    // The state 2 is read as off further down, while 1 is read as on: another flag that does not
    // treat every non-zero number as true.
    Config().discordButtonState = 2;
    Config().discordChannel = "invite";
    Config().tasksToShowRateUs = "[4, 9]";
    Tundralis::SupportRemoteSettings support;
    // Both changes come after the section was built and must not reach it: it keeps 4 and 9 and
    // stays off, although the configuration now says 1.
    Config().tasksToShowRateUs = "[1]";
    Config().discordButtonState = 1;
    EXPECT_FALSE(support.DiscordButtonState());
    EXPECT_EQ(support.DiscordChannel(), "invite");
    EXPECT_EQ(support.TasksToShowRateUs(), (std::vector<int>{4, 9}));

    Config().tasksToShowRateUs = "[4,";
    // A list that breaks off gives the built-in {13}, without the 4 that came before the break.
    EXPECT_EQ(Tundralis::SupportRemoteSettings().TasksToShowRateUs(), std::vector<int>{13});
    // Reported as a warning that names the configuration key, whereas the sections above log an
    // error.
    EXPECT_TRUE(log.ContainsSubstring(Engine::LogLevel::Warning, "tasksToShowRateUs"));
    // The state is still 1 from the change above, and a section built now picks it up.
    EXPECT_TRUE(Tundralis::SupportRemoteSettings().DiscordButtonState());
}

}  // namespace RemoteSectionsTestsLocal
