#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "sdk/analytics/AnalyticsBatcher.h"
#include "sdk/analytics/AnalyticsRecords.h"
#include "sdk/analytics/CurrencyParameters.h"
#include "tests/sdk/analytics_RecordingSink.h"

namespace {

namespace Records = Tundralis::AnalyticsRecords;
using AnalyticsTests::RecordingSink;
using Tundralis::AnalyticsBatcher;
using Tundralis::CurrencyParameters;
using Tundralis::EquipmentParameter;

using Strings = std::vector<std::string>;

class Batching : public ::testing::Test {
protected:
    RecordingSink sink;
    AnalyticsBatcher batcher{sink, 15.0f, true, false};

    void Movement(int amount, int total, const char* source = "TaskCompletion", const char* type = "Outcome") {
        batcher.Queue(Records::ResourceMovement("E1_TheBeginning", type, "Money", amount, total, source, "Story"));
    }
};

TEST_F(Batching, RecordsAreSentAsCompactJsonInTheirMemberOrder) {
    batcher.Queue(Records::PlayerState(12, 3, 2, 1, {{"Pistol", 4}}, {}, 0));
    batcher.Queue(Records::WorkshopStart("E1_TheBeginning", 90, {{"Wood", 50, 30}}, "Axe", "ToolUpgrade"));
    batcher.SendAll();
    EXPECT_EQ(sink.sent, (Strings{
        R"(player_state {"CombatPower":12,"SniperLevel":3,"MainToolLevel":2,"ShovelToolLevel":1,)"
        R"("EquippedWeapons":[{"Name":"Pistol","UpgradeLevel":4}],"EquippedGear":[],"BikeSkin":0,"Amount":1})",
        R"(craft_start {"ZoneName":"E1_TheBeginning","Duration":90,)"
        R"("Resources":[{"Item":"Wood","AmountBefore":50,"AmountAfter":30}],"Item":"Axe","Source":"ToolUpgrade"})"}));
}

TEST_F(Batching, EqualMovementsMergeIntoTheSumWithTheFirstTotal) {
    Movement(100, 300);
    Movement(40, 200);
    Movement(5, 50, "ShopCoin_Tier2");  // another source: its own record
    batcher.SendAll();
    EXPECT_EQ(sink.sent, (Strings{
        R"(resource_movement {"ZoneName":"E1_TheBeginning","ResourceMovementType":"Outcome","Resource":"Money",)"
        R"("Amount":140,"TotalAmount":300,"Source":"TaskCompletion","GameMode":"Story"})",
        R"(resource_movement {"ZoneName":"E1_TheBeginning","ResourceMovementType":"Outcome","Resource":"Money",)"
        R"("Amount":5,"TotalAmount":50,"Source":"ShopCoin_Tier2","GameMode":"Story"})"}));
}

TEST_F(Batching, RecordsOfAnotherEventOrItemAreNeverAbsorbed) {
    const std::vector<EquipmentParameter> weapons{{"Pistol", 1}};
    batcher.Queue(Records::ScavengeEvent("scavenge_started", "E2_Scav_Park_Park_1", 2, 10, weapons));
    batcher.Queue(Records::ScavengeEvent("scavenge_ended", "E2_Scav_Park_Park_1", 2, 10, weapons));
    batcher.Queue(Records::ExpeditionLoaded("expedition_loaded", "Road id: 1", "seg"));
    batcher.Queue(Records::ExpeditionLoaded("expedition_fail", "Road id: 1", "seg"));
    batcher.Queue(Records::WorkshopClaim("E1_TheBeginning", "Axe", 1));
    batcher.Queue(Records::WorkshopClaim("E1_TheBeginning", "Shovel", 1));
    batcher.Queue(Records::WorkshopClaim("E1_TheBeginning", "Axe", 1));
    batcher.SendAll();
    std::vector<std::string> names;
    for (const std::string& line : sink.sent) names.push_back(line.substr(0, line.find(' ')));
    EXPECT_EQ(names, (Strings{"scavenge_started", "scavenge_ended", "expedition_loaded", "expedition_fail",
                              "craft_claim", "craft_claim"}));
    EXPECT_NE(sink.sent[4].find("\"Axe\""), std::string::npos);
    EXPECT_NE(sink.sent[5].find("\"Shovel\""), std::string::npos);
}

TEST_F(Batching, ListsInTheKeyCompareByContent) {
    batcher.Queue(Records::ResourceState({{"Wood", 5}}));
    batcher.Queue(Records::ResourceState({{"Wood", 5}}));
    batcher.Queue(Records::ResourceState({{"Wood", 6}}));
    EXPECT_EQ(batcher.QueuedCount(), 2u);
}

TEST_F(Batching, EveryQueuedRecordRestartsTheWait) {
    Movement(1, 10);
    batcher.Step(10.0f);
    Movement(1, 9, "Debug");
    batcher.Step(10.0f);
    EXPECT_TRUE(sink.sent.empty()) << "20 s in, but only 10 s since the last record";
    batcher.Step(5.0f);
    EXPECT_EQ(sink.sent.size(), 2u);
    EXPECT_EQ(batcher.QueuedCount(), 0u);
    batcher.Step(30.0f);
    EXPECT_EQ(sink.sent.size(), 2u) << "nothing queued, nothing sent";
}

TEST_F(Batching, CurrencyRecordsMergeByKindDirectionAndPlace) {
    batcher.Queue(std::make_unique<CurrencyParameters>(true, true, 10, 100, "RewardedAd"));
    batcher.Queue(std::make_unique<CurrencyParameters>(true, true, 5, 110, "RewardedAd"));
    batcher.Queue(std::make_unique<CurrencyParameters>(true, false, 7, 115, "RewardedAd"));
    batcher.Queue(std::make_unique<CurrencyParameters>(false, false, 2, 20, "SkipCraftTime"));
    batcher.SendAll();
    EXPECT_EQ(sink.sent, (Strings{"soft_income 15 100 RewardedAd", "soft_outcome 7 115 RewardedAd",
                                  "hard_outcome 2 20 SkipCraftTime"}));
}

TEST(BatchingOff, EachRecordIsSentAsItIsQueued) {
    RecordingSink sink;
    AnalyticsBatcher batcher(sink, 15.0f, false, false);
    batcher.Queue(Records::MissionCompleted("Chop", "Gather", 5));
    ASSERT_EQ(sink.sent.size(), 1u);
    EXPECT_EQ(sink.sent[0], R"(mission_completed {"Name":"Chop","Type":"Gather","TokensAmount":5})");
    batcher.Queue(Records::MissionCompleted("Chop", "Gather", 5));
    EXPECT_EQ(sink.sent.size(), 2u);
    EXPECT_EQ(batcher.QueuedCount(), 0u);
}

}  // namespace
