/*
 * Checks which records AnalyticsModel makes from inventory changes and when queued records leave.
 * Tests raise ItemChanged by hand on a bare inventory, so no item count really changes. Batching
 * stays on except in one test, so a record waits in the model until Dispose, focus loss, quit or
 * enough elapsed time sends it to the sink.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "crafting/views/IExpeditionActivity.h"
#include "framework/PellumoConfig.h"
#include "items/inventory/InventoryModel.h"
#include "platform/core/Time.h"
#include "sdk/analytics/AnalyticsModel.h"
#include "spine/scenes/ScenesModel.h"
#include "tests/sdk/analytics_RecordingSink.h"
#include "tests/support/TestHost.h"

namespace ModelTestsLocal {

using AnalyticsTests::RecordingSink;
using Tundralis::AnalyticsModel;
using Tundralis::ItemId;
using Strings = std::vector<std::string>;

// While active is true the model reports "Expedition" as the zone instead of the current scene's
// name.
class Expeditions final : public Tundralis::Gameplay::Expeditions::IExpeditionActivity {
public:
    bool IsExpeditionActive() const override { return active; }
    bool active = false;
};

// The model over a bare inventory in E1, batching as the built-in configuration has it (on, 15 s).
class AnalyticsModelTest : public ::testing::Test {
protected:
    AnalyticsModelTest() : _saved(Brask::PellumoConfig::remoteConfig()), inventory(nullptr, {}) {
        scenes.SetCurrentScene(Tundralis::Scene::E1_TheBeginning);
    }
    ~AnalyticsModelTest() override {
        // Dropped while the inventory and sink it points to still exist, and before the
        // configuration is put back.
        model.reset();
        Brask::PellumoConfig::remoteConfig() = _saved;
    }
    // Sets no milestone, scavenge, mission or pass sources, so the records here come from
    // inventory changes and state events alone.
    AnalyticsModel& Build() {
        AnalyticsModel::Collaborators c;
        c.sink = &sink;
        c.inventory = &inventory;
        c.scenes = &scenes;
        c.expeditions = &expeditions;
        model = std::make_unique<AnalyticsModel>(c);
        return *model;
    }
    Strings Names() const {
        Strings names;
        for (const std::string& line : sink.sent) names.push_back(line.substr(0, line.find(' ')));
        return names;
    }

    Tests::TestHost host;
    Brask::RemoteGameConfig _saved;
    RecordingSink sink;
    Tundralis::InventoryModel inventory;
    Tundralis::ScenesModel scenes{nullptr};
    Expeditions expeditions;
    std::unique_ptr<AnalyticsModel> model;
};

// The item picks soft (Coins) or hard (Gems) and the sign picks income or outcome. Four raises
// give 2 + 2 + 1 + 0 = 5 records: a change of zero is dropped.
TEST_F(AnalyticsModelTest, CoinsAndGemsAlsoMakeCurrencyRecordsOtherItemsOnlyMovements) {
    Build();
    inventory.ItemChanged.Raise(ItemId::Coins, 30, "RewardedAd");
    inventory.ItemChanged.Raise(ItemId::Gems, -4, "SkipCraftTime");
    inventory.ItemChanged.Raise(ItemId::Wood, 12, "GatheringDrop");
    inventory.ItemChanged.Raise(ItemId::Wood, 0, "GatheringDrop");
    model->Dispose();
    EXPECT_EQ(Names(), (Strings{"soft_income", "resource_movement", "hard_outcome", "resource_movement",
                                "resource_movement"}));
    // Nothing is held in the bare inventory, so the balance before is minus the delta.
    EXPECT_EQ(sink.sent[0], "soft_income 30 -30 RewardedAd");
    // The amount is written without its sign, and the balance before is 0 - (-4) = 4.
    EXPECT_EQ(sink.sent[2], "hard_outcome 4 4 SkipCraftTime");
    EXPECT_EQ(sink.sent[4],
              R"(resource_movement {"ZoneName":"E1_TheBeginning","ResourceMovementType":"Income","Resource":"Wood",)"
              R"("Amount":12,"TotalAmount":-12,"Source":"GatheringDrop","GameMode":"Story"})");
}

// The Money change makes a movement but no currency record, hence a single line. For -100 the
// direction is Outcome, the amount 100 and the balance before 0 - (-100) = 100.
TEST_F(AnalyticsModelTest, MovementsDuringAnExpeditionAreInTheExpeditionZone) {
    Build();
    expeditions.active = true;
    inventory.ItemChanged.Raise(ItemId::Money, -100, "TaskCompletion");
    model->Dispose();
    ASSERT_EQ(sink.sent.size(), 1u);
    EXPECT_EQ(sink.sent[0],
              R"(resource_movement {"ZoneName":"Expedition","ResourceMovementType":"Outcome","Resource":"Money",)"
              R"("Amount":100,"TotalAmount":100,"Source":"TaskCompletion","GameMode":"Story"})");
}

TEST_F(AnalyticsModelTest, TheWaitRunsOnUnscaledTimeAndFocusLossSendsAtOnce) {
    Build();
    inventory.ItemChanged.Raise(ItemId::Wood, 1, "GatheringDrop");
    Engine::Time::SetTimeScale(0.0f);  // a paused game
    // Stepping the host moves the clock but does not call the model, so Update is run by hand,
    // once per frame. Ten seconds stay under the 15 second wait; the six that follow bring it to
    // 16.
    host.StepFrames(10, 1.0f);
    for (int frame = 0; frame < 10; ++frame) model->Update();
    EXPECT_TRUE(sink.sent.empty());
    host.StepFrames(6, 1.0f);
    for (int frame = 0; frame < 6; ++frame) model->Update();
    // The time scale is global, so it is put back before the test goes on.
    Engine::Time::SetTimeScale(1.0f);
    EXPECT_EQ(Names(), (Strings{"resource_movement"})) << "15 s of unscaled time, paused or not";

    inventory.ItemChanged.Raise(ItemId::Metal, 2, "GatheringDrop");
    // No frames pass after this change, so the second line can only come from losing focus. The
    // count also shows that no state events are added.
    model->OnApplicationFocus(false);
    EXPECT_EQ(sink.sent.size(), 2u);
}

// The flag is cleared before Build, and nothing flushes afterwards: the record is already in the
// sink when Raise returns.
TEST_F(AnalyticsModelTest, WithBatchingOffARecordLeavesFromWithinTheChange) {
    Brask::PellumoConfig::remoteConfig().analyticsBatchEnabled = 0;
    Build();
    inventory.ItemChanged.Raise(ItemId::Wood, 3, "GatheringDrop");
    EXPECT_EQ(Names(), (Strings{"resource_movement"}));
}

// With false nothing is queued, so the quit accounts for the one resource_state; with true the
// model queues another, which Dispose sends. The bare inventory has no equipment and no tool
// levels are registered, so the other state events are absent.
TEST_F(AnalyticsModelTest, TheInitialStateEventsGoOnlyWithTheFirstLoad) {
    Build();
    model->SendInitialEvents(false);
    model->OnApplicationQuit();
    const size_t quitEvents = sink.sent.size();
    EXPECT_EQ(Names(), (Strings{"resource_state"})) << "quit queues the state events and sends them";
    model->SendInitialEvents(true);
    model->Dispose();
    EXPECT_EQ(sink.sent.size(), quitEvents + 1);
    EXPECT_EQ(sink.sent.back(), R"(resource_state {"Resources":[]})");
}

}  // namespace ModelTestsLocal
