/*
 * Checks battle pass settings from three sources: JSON written in the tests, the tables built into
 * the remote settings, and the local tables shipped with the game. The inline cases go through
 * ReadJson, partly by way of PassesTests::ReadPass, and check the values derived from the fields.
 * For the shipped tables a fixture registers the pass types, copies the documents into the test
 * host's content and keeps one handle per document. ReadAll therefore has to run before Get, and
 * the order of the file list decides which index means which table.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "passes/BattlePassSettings.h"
#include "passes/BattlePassesLocalSettings.h"
#include "passes/DailyMissionsLocalSettings.h"
#include "passes/RegisterPassesTypes.h"
#include "passes/ScavengePassLocalSettings.h"
#include "platform/core/TypeRegistry.h"
#include "spine/settings/remote/BattlePassRemoteSettings.h"
#include "spine/settings/remote/ScavengePassRemoteSettings.h"
#include "tests/passes/PassesTestSupport.h"
#include "tests/support/ShippedContent.h"

namespace PassesSettingsTestsLocal {

using Tundralis::BattlePassSettings;

TEST(BattlePassSettingsRead, StagesAreReachedByTheSumOfTheRequirementsUpToThem) {
    const BattlePassSettings settings = PassesTests::ReadPass(
        R"({"durationDays": 1, "durationHours": 2, "durationMinutes": 3, "requirements": [10, 20, 30],
            "tiers": [{"tier": "TierOne", "stages": [{"rewards": [4, 5]}]}]})");
    EXPECT_EQ(settings.DurationSeconds(), 86400 + 2 * 3600 + 3 * 60);
    // Stages are indexed from zero and the costs add up: index 0 takes 10, index 2 takes 10 + 20 +
    // 30 = 60. Index 3 lies past the last requirement and answers -1.
    EXPECT_EQ(settings.TokensToReachStage(0), 10);
    EXPECT_EQ(settings.TokensToReachStage(2), 60);
    EXPECT_EQ(settings.TokensToReachStage(3), -1);
    // ReachedStages gives a count, not an index. Reaching a threshold exactly is enough, so 30
    // tokens give 2 while 29 give 1, and 1000 tokens stay at the 3 stages there are.
    for (const auto& [tokens, reached] : std::vector<std::pair<int, int>>{{0, 0}, {9, 0}, {10, 1}, {29, 1}, {30, 2},
                                                                          {60, 3}, {1000, 3}})
        EXPECT_EQ(settings.ReachedStages(tokens), reached) << tokens;
    ASSERT_EQ(settings.tiers.size(), 1u);
    EXPECT_EQ(settings.tiers[0].tier, "TierOne");
    EXPECT_EQ(settings.tiers[0].stages[0].rewards, (std::vector<int>{4, 5}));
}

TEST(BattlePassSettingsRead, ATableThatCannotRunIsRefused) {
    // The second text adds up to a positive time, -48 + 50 = 2 hours, and is refused all the same:
    // a negative part is not made good by the others. The rest fail on a zero duration, a negative
    // cost, values of the wrong kind and a root that is no object.
    for (const char* text : {R"({"durationDays": 0})", R"({"durationDays": -2, "durationHours": 50})",
                             R"({"durationDays": 1, "requirements": [10, -5]})",
                             R"({"durationDays": 1, "requirements": "10"})",
                             R"({"durationDays": 1, "tiers": [{"tier": "TierOne", "stages": [{"rewards": ["a"]}]}]})",
                             R"([1, 2])"}) {
        BattlePassSettings settings;
        EXPECT_ANY_THROW(Tundralis::ReadJson(nlohmann::json::parse(text), settings)) << text;
    }
}

TEST(BattlePassSettingsRead, TheBuiltInTablesRunAsShipped) {
    const Tundralis::BattlePassRemoteSettings battle;
    const BattlePassSettings& battlePasses = battle.BattlePasses().As<BattlePassSettings>();
    EXPECT_EQ(battlePasses.DurationSeconds(), 25 * 86400);
    EXPECT_EQ(battlePasses.requirements.size(), 30u);
    // Index 5 is the sixth stage, so six requirements count towards it, 900 tokens in all.
    EXPECT_EQ(battlePasses.TokensToReachStage(5), 100 + 120 + 140 + 160 + 180 + 200);
    ASSERT_EQ(battlePasses.tiers.size(), 3u);
    EXPECT_EQ(battlePasses.tiers[2].tier, "TierThree");
    EXPECT_EQ(battlePasses.tiers[2].stages.size(), 30u);

    const Tundralis::ScavengePassRemoteSettings scavenge;
    const BattlePassSettings& scavengePasses = scavenge.ScavengePasses().As<BattlePassSettings>();
    EXPECT_EQ(scavengePasses.DurationSeconds(), 7 * 86400);
    EXPECT_EQ(scavengePasses.requirements.size(), 15u);
    EXPECT_EQ(scavengePasses.tiers.size(), 2u);
}

// The shipped local tables, read as the game reads them.
class ShippedPassesSettings : public ItemsTests::InventoryFixture {
protected:
    // The types have to be known before ReadAll loads documents that name their class in "$type".
    ShippedPassesSettings() { Tundralis::RegisterPassesTypes(Engine::TypeRegistry::Global()); }

    // Writes the three shipped tables at once (one catalogue) and loads them.
    void ReadAll() {
        std::vector<SettingsTests::TestAsset> assets;
        for (const char* file : Files) {
            const nlohmann::json document = nlohmann::json::parse(Tests::ShippedText(std::string("settings/") + file));
            // A shipped document is taken apart into its class name and its fields, the latter
            // turned back into text for the asset written to the host.
            assets.push_back({file, document.at("$type").get<std::string>(), document.at("fields").dump()});
        }
        SettingsTests::WriteSettingsContent(host, assets);
        for (const char* file : Files) _handles.push_back(catalogue.LoadAsset(file));
    }

    // The index is a position in Files. Before ReadAll there are no handles to index, and the
    // callers check the pointer for null before they use it.
    template <typename T>
    const T* Get(size_t index) const {
        return _handles[index].template ResultAs<T>();
    }

    // Reordering these names changes what Get(0), Get(1) and Get(2) return, so the tests' indexes
    // have to change with them.
    static constexpr const char* Files[] = {"BattlePassesLocalSettings.json", "ScavengePassLocalSettings.json",
                                            "DailyMissionsLocalSettings.json"};

private:
    std::vector<Engine::AssetHandle> _handles;
};

TEST_F(ShippedPassesSettings, EveryBattlePassSkinSetNamesAShippedPassAndEveryScavengePassASkin) {
    ReadAll();
    const auto* battle = Get<Tundralis::BattlePassesLocalSettings>(0);
    ASSERT_NE(battle, nullptr);
    const nlohmann::json sets = nlohmann::json::parse(Tests::ShippedText("settings/EquipmentSetsSettings.json"));
    // A set, so a pass named by several equipment sets is looked up once.
    std::set<std::string> related;
    for (const nlohmann::json& set : sets.at("fields").at("_sets"))
        if (set.contains("_relatedBattlePassGuid")) related.insert(set["_relatedBattlePassGuid"].at("Value"));
    // With nothing collected the loop below would pass without checking anything.
    ASSERT_FALSE(related.empty());
    for (const std::string& guid : related) EXPECT_GT(battle->GetNumber(guid), 0) << guid;
    const std::set<std::string> distinct(battle->BattlePasses().begin(), battle->BattlePasses().end());
    // Putting the ids into a set drops repeats, so equal sizes mean that no pass is listed twice.
    EXPECT_EQ(distinct.size(), battle->BattlePasses().size());

    const auto* scavenge = Get<Tundralis::ScavengePassLocalSettings>(1);
    ASSERT_NE(scavenge, nullptr);
    ASSERT_FALSE(scavenge->ScavengePasses().empty());
    for (const auto& pass : scavenge->ScavengePasses()) {
        EXPECT_FALSE(pass.id.empty());
        EXPECT_NE(pass.snowbikeSkin, Tundralis::ItemId::Undefined) << pass.id;
        // Comparing addresses asks for the very element of the list. It also catches a repeated
        // id, since a lookup by that id can match only one of the two.
        EXPECT_EQ(scavenge->Get(pass.id), &pass);
    }
    // Pass numbers count from one: the last pass has the list's length as its number.
    EXPECT_EQ(scavenge->GetNumber(scavenge->ScavengePasses().back().id),
              static_cast<int>(scavenge->ScavengePasses().size()));

    const auto* missions = Get<Tundralis::DailyMissionsLocalSettings>(2);
    ASSERT_NE(missions, nullptr);
    const auto& ignored = missions->CraftersToIgnoreForCountingCrafts();
    // Trades are no crafts; the workshops' own crafts are.
    EXPECT_NE(std::find(ignored.begin(), ignored.end(), Tundralis::CrafterId::MechanicTrade), ignored.end());
    EXPECT_EQ(std::find(ignored.begin(), ignored.end(), Tundralis::CrafterId::MechanicCraft), ignored.end());
}

}  // namespace PassesSettingsTestsLocal
