/*
 * Checks a model that refills a capped item by elapsed time, together with the inventory it writes
 * to, the remote settings, the save store and two clocks. The fixture pins the device clock and
 * the remote values, builds the inventory first and then the model on top of it, and records the
 * inventory's change events. Tests move the device clock, then raise the second tick by hand or
 * run frames through the time model, and compare the recorded changes, the saved start and the
 * countdown.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "framework/PellumoConfig.h"
#include "framework/save/ModelDataUpdates.h"
#include "items/IRenewableItems.h"
#include "items/inventory/InventoryModel.h"
#include "items/renewable/RenewableItemsModel.h"
#include "platform/core/Clock.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "spine/root/PersistentModelStep.h"
#include "spine/root/PersistentModelsHolder.h"
#include "spine/time/TimeModel.h"
#include "tests/items/ItemsTestSupport.h"
#include "tests/spine/root_StillController.h"

namespace ItemsTests {
namespace RenewableItemsModelTestsLocal {

using Tundralis::IItem;
using Tundralis::InventoryModel;
using Tundralis::ItemId;
using Tundralis::RenewableItemsModel;

constexpr std::int64_t T0 = 1'800'000'000;
constexpr std::int64_t Duration = 1200;
const std::string Regeneration = "RenewableItemRegeneration";
// No regeneration runs: the saved start is 0.
constexpr std::int64_t Idle = std::numeric_limits<std::int64_t>::min();

using Change = ItemChange;

// Starts each test with a full bar: 30 Fuel of a maximum of 30, so no unit is running until a test
// spends something, sets a start or raises the maximum.
class RenewableTest : public InventoryFixture {
protected:
    RenewableTest() {
        auto& remote = Brask::PellumoConfig::remoteConfig();
        // The remote settings are shared by the whole test program, so the old values are kept
        // here and put back by the destructor. Otherwise a maximum of 40 or a duration of 0 set in
        // one test would reach the next.
        _savedMax = remote.energyMax;
        _savedDuration = remote.energyRegenDuration;
        remote.energyMax = 30;
        remote.energyRegenDuration = static_cast<int>(Duration);
        // Pinned before the inventory and the model exist, so the starts they write can be
        // compared with T0 exactly.
        Engine::Clock::Set(T0);
        items = LoadCatalogue();
        inventory = MakeInventory();
    }
    ~RenewableTest() override {
        auto& remote = Brask::PellumoConfig::remoteConfig();
        remote.energyMax = _savedMax;
        remote.energyRegenDuration = _savedDuration;
        Engine::Clock::UseDeviceClock();
        // The pause test sets the scale to 0; left there, later tests would get no second ticks.
        Engine::Time::SetTimeScale(1.0f);
    }

    std::unique_ptr<InventoryModel> MakeInventory() {
        auto model = std::make_unique<InventoryModel>(items, [this]() { return &initialResources; });
        model->LoadSync();
        // Subscribed after loading, so the initial grant of 30 is not among the recorded changes.
        // Assigning also replaces the subscription of an earlier inventory when a test rebuilds it
        // after a restart.
        _changes = Engine::Subscription(model->ItemChanged, [this](ItemId id, int delta, const std::string& source) {
            changes.push_back({id, delta, source});
        });
        return model;
    }

    // The model is built on a reference to the current inventory, so a test that replaces the
    // inventory must destroy the model first.
    std::unique_ptr<RenewableItemsModel> MakeModel() {
        auto model = std::make_unique<RenewableItemsModel>(*inventory, nullptr, time);
        model->LoadSync();
        return model;
    }

    // Fuel set to the amount, with the regeneration start (absolute seconds).
    void SetFuel(RenewableItemsModel& model, int amount, std::int64_t start) {
        // Adds the difference, which may be negative: 25 from a full bar is an Add of -5. The
        // amount has to come before the start, because the model reacts to inventory changes by
        // setting or clearing the start itself. The setup's own change is then dropped from the
        // record.
        inventory->Add(ItemId::Fuel, amount - inventory->GetAmount(ItemId::Fuel), "Test");
        model.Data().SetStart(ItemId::Fuel, start);
        changes.clear();
    }

    // One whole second of game time, as the frame loop runs the time model.
    void PlayOneSecond() {
        // With a time scale of 0 the same frames raise no second tick, which is how a test plays a
        // pause.
        for (int frame = 0; frame < 91; ++frame) {
            host.StepFrames(1);
            time.Update();
        }
    }

    void SaveAll(Tundralis::ModelBase& model) {
        // The model is listed just for this one save and taken off again, so the list keeps no
        // pointer to a model that the test destroys afterwards.
        state.models.push_back(&model);
        ASSERT_TRUE(Saving().SaveAll());
        state.models.pop_back();
    }

    int Fuel() const { return inventory->GetAmount(ItemId::Fuel); }

    const Tundralis::ItemsSettings* items = nullptr;
    std::vector<Tundralis::ResourceSerializable> initialResources{{"Fuel", 30}};
    std::unique_ptr<InventoryModel> inventory;
    Tundralis::TimeModel time;
    std::vector<Change> changes;

private:
    // Declared after the inventory and the recorded list, so it is destroyed before them and the
    // subscription ends while both still exist.
    Engine::Subscription _changes;
    int _savedMax = 0;
    int _savedDuration = 0;
};

// ---- which items, and the saved key --------------------------------------

TEST_F(RenewableTest, OnlyRenewableCurrenciesAreTakenAndTheKeyHasNoSeparator) {
    auto model = MakeModel();
    ASSERT_EQ(model->Items().size(), 1u);
    EXPECT_EQ(model->Items().begin()->first, ItemId::Fuel);
    EXPECT_EQ(model->Data().ItemRegenStartDictionary().size(), 1u);
    // The start is saved under this text with the item's number at its end. The save tests below
    // look it up by the same literal, and a changed key would no longer find starts saved earlier.
    EXPECT_EQ(Tundralis::RenewableItemsModelData::GetKey(ItemId::Fuel), "RegenItemStartTs_702");
    EXPECT_EQ(model->GetMaxAmount(ItemId::Fuel), 30);
    EXPECT_EQ(model->GetRegenDuration(ItemId::Fuel), Duration);
}

TEST_F(RenewableTest, TheRemoteValuesAreReadOnEveryQuery) {
    auto model = MakeModel();
    // Changed after the model was built, so a value cached at construction would fail here.
    Brask::PellumoConfig::remoteConfig().energyMax = 40;
    Brask::PellumoConfig::remoteConfig().energyRegenDuration = 60;
    EXPECT_EQ(model->GetMaxAmount(ItemId::Fuel), 40);
    EXPECT_EQ(model->GetRegenDuration(ItemId::Fuel), 60);
    EXPECT_FALSE(model->IsMaxed(ItemId::Fuel));  // 30 of 40 now
}

TEST_F(RenewableTest, AnIdWithoutRemoteSettingsIsLoggedAndCountsAsFull) {
    ItemsLogCapture log;
    auto model = MakeModel();
    EXPECT_EQ(model->GetMaxAmount(ItemId::Coins), 0);
    EXPECT_EQ(model->GetRegenDuration(ItemId::Coins), 1);
    EXPECT_TRUE(model->IsMaxed(ItemId::Coins));
    EXPECT_EQ(model->GetTimeToNextIncrease(ItemId::Coins), 0);  // not renewable
    const std::vector<std::string> messages = log.Messages();
    // Three messages for four queries, so at least one of them answers without logging.
    EXPECT_EQ(std::count(messages.begin(), messages.end(), "Coins has no remote renewable settings"), 3);
}

// ---- regeneration on the second tick --------------------------------------

struct TickCase {
    const char* name;
    int amount;
    std::int64_t startAgo;  // seconds before now; the start is now minus this
    int expectedAdded;
    // Idle needs a value of its own because 0 is a real result here: it means the start lies
    // exactly at now.
    std::int64_t expectedStartAgo;  // after the tick, or Idle
    std::int64_t expectedNext;
};

// GoogleTest finds this by argument type and prints the case name instead of the raw bytes of the
// struct.
void PrintTo(const TickCase& c, std::ostream* out) { *out << c.name; }

class RenewableTickTest : public RenewableTest, public ::testing::WithParamInterface<TickCase> {};

TEST_P(RenewableTickTest, ATickGrantsTheWholeElapsedUnitsUpToTheMaximum) {
    const TickCase& c = GetParam();
    auto model = MakeModel();
    // A start in the future comes from a negative value: -300 gives T0 + 300. Passing T0 itself
    // gives 0, the saved form of no start.
    SetFuel(*model, c.amount, T0 - c.startAgo);

    // Raised by hand, so no frames run and the device clock still reads exactly T0 when the model
    // handles the tick.
    time.SecondsTick.Raise(1);

    std::vector<Change> expected;
    // Several units arrive as one change with their sum, and a tick that grants nothing raises no
    // change at all, not one of 0.
    if (c.expectedAdded > 0) expected.push_back({ItemId::Fuel, c.expectedAdded, Regeneration});
    EXPECT_EQ(changes, expected);
    EXPECT_EQ(Fuel(), c.amount + c.expectedAdded);
    const std::int64_t start = model->Data().GetStart(ItemId::Fuel);
    EXPECT_EQ(start, c.expectedStartAgo == Idle ? 0 : T0 - c.expectedStartAgo);
    EXPECT_EQ(model->GetTimeToNextIncrease(ItemId::Fuel), c.expectedNext);
}

// The start moves forward by whole units, not to the moment of the tick. 3000 s hold 2 units of
// 1200, so the start becomes T0 - 600 and the next unit is due in 1200 - 600 = 600 s. After 1199 s
// one second is left; after exactly 1200 s nothing carries over and a whole unit lies ahead.
INSTANTIATE_TEST_SUITE_P(
    Cases, RenewableTickTest,
    ::testing::Values(
        // 3000 s at 1200 s a unit: 2 units, the 600 s already run carry over.
        TickCase{"TwoUnitsAndTheRemainderCarries", 25, 3000, 2, 600, 600},
        // 8 units elapsed but only one fits: the bar is full and stops.
        TickCase{"UnitsBeyondTheMaximumAreDropped", 29, 10000, 1, Idle, 0},
        TickCase{"LessThanOneUnitAddsNothing", 20, 1199, 0, 1199, 1},
        TickCase{"ExactlyOneUnit", 20, 1200, 1, 0, 1200},
        // The clock was set back: nothing until it passes the start again,
        // meanwhile the countdown is the interval plus the gap.
        TickCase{"AStartAheadOfTheClockAddsNothing", 20, -300, 0, -300, 1500},
        // A missing start is no start from the epoch: the first unit begins now.
        TickCase{"AMissingStartBeginsAUnitNow", 3, T0, 0, 0, Duration}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RenewableTest, AboveTheMaximumNothingIsTakenNorRegenerated) {
    auto model = MakeModel();
    inventory->Add(ItemId::Fuel, 15, "Purchase");  // 45 of 30
    changes.clear();
    // 83 units fit into this time. None may be granted, and the surplus of 15 must stay.
    Engine::Clock::Advance(100000.0);
    time.SecondsTick.Raise(1);
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(Fuel(), 45);
    EXPECT_EQ(model->Data().GetStart(ItemId::Fuel), 0);
    EXPECT_TRUE(model->IsMaxed(ItemId::Fuel));
    EXPECT_EQ(model->GetTimeToNextIncrease(ItemId::Fuel), 0);
    EXPECT_EQ(model->GetTimeToFull(ItemId::Fuel), 0.0f);
}

TEST_F(RenewableTest, AZeroDurationNeverGrantsAndReportsNoCountdown) {
    auto model = MakeModel();
    // Counting the elapsed units would divide 5000 by 0, so the model has to answer before it
    // divides.
    Brask::PellumoConfig::remoteConfig().energyRegenDuration = 0;
    SetFuel(*model, 10, T0 - 5000);
    time.SecondsTick.Raise(1);
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(model->GetTimeToNextIncrease(ItemId::Fuel), 0);
    EXPECT_EQ(model->GetTimeToFull(ItemId::Fuel), 0.0f);
}

// ---- the start follows the inventory ---------------------------------------

TEST_F(RenewableTest, SpendingFromAFullBarStartsTheClockAndGainsKeepIt) {
    auto model = MakeModel();
    EXPECT_EQ(model->Data().GetStart(ItemId::Fuel), 0);  // the initial grant filled it

    inventory->Remove(ItemId::Fuel, 5, "ScavengeEntry");
    EXPECT_EQ(model->Data().GetStart(ItemId::Fuel), T0);
    EXPECT_EQ(model->GetTimeToNextIncrease(ItemId::Fuel), 1200);
    // Five units are missing: the running one needs its remaining 1200 s, the other four a whole
    // duration each, 6000 s together. The interface reports the same figure as a float.
    EXPECT_EQ(model->GetTimeToFullSeconds(ItemId::Fuel), 1200 + 4 * 1200);
    const Tundralis::IRenewableItems& renewables = *model;
    EXPECT_FALSE(renewables.IsMaxed(ItemId::Fuel));
    EXPECT_EQ(renewables.GetTimeToFull(ItemId::Fuel), 6000.0f);

    Engine::Clock::Advance(500.0);
    inventory->Add(ItemId::Fuel, 2, "Reward");  // still below: the running unit goes on
    EXPECT_EQ(model->Data().GetStart(ItemId::Fuel), T0);
    EXPECT_EQ(model->GetTimeToNextIncrease(ItemId::Fuel), 700);
    // 27 of 30 with 500 s run: 700 s for the current unit and two whole ones after it, 3100 s.
    EXPECT_EQ(model->GetTimeToFullSeconds(ItemId::Fuel), 700 + 2 * 1200);

    inventory->Add(ItemId::Fuel, 3, "Reward");  // full by another gain
    EXPECT_EQ(model->Data().GetStart(ItemId::Fuel), 0);
    EXPECT_TRUE(renewables.IsMaxed(ItemId::Fuel));
}

TEST_F(RenewableTest, RaisingTheMaximumOfAFullBarStartsAUnitRatherThanFillingIt) {
    auto model = MakeModel();
    ASSERT_EQ(Fuel(), 30);
    ASSERT_EQ(model->Data().GetStart(ItemId::Fuel), 0);
    Brask::PellumoConfig::remoteConfig().energyMax = 40;
    // The bar is now below its maximum with a start of 0. Taken as a real time, that would make
    // 1,800,000,000 / 1200 = 1,500,000 units due and fill the ten free places at once. Instead the
    // countdown shows a whole duration even before a tick, and the first tick writes T0 as the
    // start.
    EXPECT_EQ(model->GetTimeToNextIncrease(ItemId::Fuel), Duration);
    EXPECT_EQ(model->GetTimeToFullSeconds(ItemId::Fuel), 10 * Duration);
    time.SecondsTick.Raise(1);
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(model->Data().GetStart(ItemId::Fuel), T0);
    Engine::Clock::Advance(static_cast<double>(Duration));
    time.SecondsTick.Raise(1);
    EXPECT_EQ(changes, (std::vector<Change>{{ItemId::Fuel, 1, Regeneration}}));
}

TEST_F(RenewableTest, DisposingEndsBothSubscriptions) {
    auto model = MakeModel();
    // Two units are due, so a tick handler still connected would leave 21 Fuel after the spend
    // instead of 19.
    SetFuel(*model, 20, T0 - 2400);
    model->Dispose();
    inventory->Remove(ItemId::Fuel, 1, "Spend");
    time.SecondsTick.Raise(1);
    EXPECT_EQ(Fuel(), 19);
    EXPECT_EQ(model->Data().GetStart(ItemId::Fuel), T0 - 2400);
    model->Dispose();  // a second call is harmless
}

// ---- clocks: game-time ticks, device-clock units ---------------------------

TEST_F(RenewableTest, UnitsCountOnTheDeviceClockAndAreGrantedOnGameSecondTicks) {
    auto model = MakeModel();
    inventory->Remove(ItemId::Fuel, 5, "ScavengeEntry");  // start = T0

    // Game time runs but the device clock stands still: no unit is due.
    PlayOneSecond();
    PlayOneSecond();
    EXPECT_EQ(Fuel(), 25);

    // The device clock moves (the game was closed or paused): nothing until a tick.
    Engine::Clock::Advance(2.0 * Duration + 10.0);
    EXPECT_EQ(Fuel(), 25);
    Engine::Time::SetTimeScale(0.0f);
    PlayOneSecond();
    EXPECT_EQ(Fuel(), 25);  // paused: no second tick
    Engine::Time::SetTimeScale(1.0f);
    PlayOneSecond();
    // 2410 s have passed since the spend: two units are granted, the start moves by 2400 s and the
    // 10 s over count towards the next unit.
    EXPECT_EQ(Fuel(), 27);
    EXPECT_EQ(model->Data().GetStart(ItemId::Fuel), T0 + 2 * Duration);
    EXPECT_EQ(model->GetTimeToNextIncrease(ItemId::Fuel), Duration - 10);
}

// ---- saving -------------------------------------------------------------------

TEST_F(RenewableTest, TheStartRoundTripsThroughTheSaveStoreAndCatchesUpAfterARestart) {
    auto model = MakeModel();
    inventory->Remove(ItemId::Fuel, 10, "ExpeditionTrip");  // 20 of 30, start T0
    SaveAll(*inventory);
    SaveAll(*model);
    // The fallback of -1 tells a missing key from a start that was written.
    EXPECT_EQ(model->SaveableData().Updates().GetLong("RegenItemStartTs_702", -1, false), T0);

    // The model goes first because it refers to the inventory.
    model.reset();
    inventory.reset();
    Restart();
    Engine::Clock::Advance(3.0 * Duration + 100.0);  // closed for a while
    inventory = MakeInventory();
    auto restored = MakeModel();
    EXPECT_EQ(restored->Data().GetStart(ItemId::Fuel), T0);
    // Loading grants nothing by itself. 3700 s have passed, so three units are waiting for the
    // first tick, while the countdown already shows the fourth: 1200 - 100 = 1100 s.
    EXPECT_EQ(Fuel(), 20);
    EXPECT_EQ(restored->GetTimeToNextIncrease(ItemId::Fuel), Duration - 100);

    changes.clear();
    time.SecondsTick.Raise(1);
    EXPECT_EQ(changes, (std::vector<Change>{{ItemId::Fuel, 3, Regeneration}}));
    EXPECT_EQ(restored->Data().GetStart(ItemId::Fuel), T0 + 3 * Duration);
}

TEST_F(RenewableTest, EveryStartIsWrittenAtEachSaveEvenWhenIdle) {
    auto model = MakeModel();
    SaveAll(*model);
    const Brask::ModelDataUpdates& written = model->SaveableData().Updates();
    ASSERT_TRUE(written.ContainsKey("RegenItemStartTs_702"));
    // A full bar writes its 0 instead of leaving the key out, so this save replaces a start stored
    // by an earlier one.
    EXPECT_EQ(written.GetLong("RegenItemStartTs_702", -1, false), 0);
    EXPECT_FALSE(written.ContainsKey("RegenItemStartTs_700"));
}

// ---- start-up ------------------------------------------------------------------

TEST_F(RenewableTest, TheStartUpStepTakesItsPlaceAndNeedsItsCollaborators) {
    const std::vector<std::string> missing = Tundralis::MissingPersistentModels();
    EXPECT_EQ(std::count(missing.begin(), missing.end(), "RenewableItemsModel"), 0);
    std::vector<std::string> names;
    for (const auto& step : Tundralis::DefaultPersistentModelSteps()) names.push_back(step.name);
    auto step = std::find(names.begin(), names.end(), "RenewableItemsModel");
    ASSERT_NE(step, names.end());
    // After the inventory it reads at construction.
    auto inventoryStep = std::find(names.begin(), names.end(), "InventoryModel");
    // Were the inventory step absent, its iterator would be the end of the list, which is not
    // before the found step, so this check would fail as well.
    EXPECT_LT(inventoryStep, step);

    SpineTests::StillController switcher;
    auto* holder = Engine::GameObject::Create("Holder")->AddComponent<Tundralis::PersistentModelsHolder>();
    for (const auto& each : Tundralis::DefaultPersistentModelSteps()) {
        if (each.name != "RenewableItemsModel") continue;
        EXPECT_EQ(each.kind, Tundralis::PersistentModelStep::Kind::Routine);
        // No other step has run on this holder, so the step has no inventory to build on and must
        // hand back no model.
        EXPECT_EQ(each.create(*holder, switcher).model, nullptr);
    }
}

}  // namespace RenewableItemsModelTestsLocal
}  // namespace ItemsTests
