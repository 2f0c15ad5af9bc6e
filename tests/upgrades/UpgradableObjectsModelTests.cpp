#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "crafting/views/IScavengeActivity.h"
#include "framework/BraskLogCapture.h"
#include "items/inventory/InventoryModel.h"
#include "platform/core/Clock.h"
#include "platform/core/FieldReader.h"
#include "spine/registry/SceneObjectsRegistry.h"
#include "tasks/kinds/ApplyItemsTaskSettings.h"
#include "tasks/kinds/CollectItemsTaskSettings.h"
#include "tasks/kinds/UpgradeObjectTaskSettings.h"
#include "tests/items/ItemsTestSupport.h"
#include "tests/upgrades/UpgradesTestSupport.h"
#include "upgrades/ObjectUpgradeCompletionTimeProvider.h"
#include "upgrades/UpgradableObjectsModel.h"
#include "upgrades/UpgradableObjectsSettings.h"
#include <nlohmann/json.hpp>

namespace UpgradesTests {
namespace UpgradableObjectsModelTestsLocal {

using namespace Tundralis;

// The saved-record test spells out 1800000090, which is T0 + 90, so changing this value means
// changing that text too.
constexpr std::int64_t T0 = 1'800'000'000;
constexpr auto Kitchen = UpgradableObjectId::Kitchen;  // 306
constexpr auto Furnace = UpgradableObjectId::Furnace;  // 308
// The number is part of the save key: scene 13 and id 306 give "Fixable_13_306", which the tests
// also write out literally.
constexpr auto KitchenScene = static_cast<Scene>(13);

// Set active before calling Model(), because the scene is restored during the load inside it.
struct FixedScavenge : IScavengeActivity {
    bool IsScavengeActive() const override { return active; }
    bool active = false;
};

ObjectUpgradeSettings Upgrade(int level, float duration, std::vector<ItemTypeAmountPair> items) {
    ObjectUpgradeSettings upgrade;
    upgrade._level = level;
    upgrade._duration = duration;
    upgrade._requiredItems = std::move(items);
    return upgrade;
}

// The kitchen (levels 0 to 2: 5 Wood for 90.7 s, then Metal twice in one list, then 1 Wood) and a
// furnace without upgrades, in scene 13, on a pinned clock.
class UpgradableObjectsModelTest : public ItemsTests::InventoryFixture {
protected:
    // The registry is cleared before the scene objects are made, because it is shared between
    // tests and could still hold objects from an earlier one. Clock, inventory and settings are
    // ready before any test builds a model. No model is built here, so a test can first write a
    // saved record or switch the scavenge on.
    UpgradableObjectsModelTest() {
        SceneObjectsRegistry::Clear();
        Engine::Clock::Set(T0);
        inventory = std::make_unique<InventoryModel>(LoadCatalogue(), nullptr);
        inventory->LoadSync();
        UpgradableObjectSettings kitchen;
        kitchen._id = Kitchen;
        kitchen._name = "Kitchen";
        kitchen._upgrades = {Upgrade(0, 90.7f, {{ItemId::Wood, 5}}),
                             Upgrade(1, 10.0f, {{ItemId::Metal, 2}, {ItemId::Wood, 1}, {ItemId::Metal, 3}}),
                             Upgrade(2, 1.0f, {{ItemId::Wood, 1}})};
        UpgradableObjectSettings furnace;
        furnace._id = Furnace;
        furnace._name = "Furnace";
        settings.SetObjects({kitchen, furnace});
        // Four visuals match three upgrades: levels 0, 1 and 2 can each be upgraded, and level 3
        // is the maximum.
        sceneKitchen = MakeSceneObject(Kitchen, 4);
        MakeSceneObject(Furnace, 1);
    }
    // The model goes first, while the scene objects are still registered. Members are destroyed
    // after this body runs, so without the explicit reset the model would outlive the cleared
    // registry. The clock is handed back because the pinned time is global and would leak into
    // other tests.
    ~UpgradableObjectsModelTest() override {
        model.reset();
        SceneObjectsRegistry::Clear();
        Engine::Clock::UseDeviceClock();
    }

    // Builds and loads a model, replacing the one before, so a reference returned by an earlier
    // call dangles afterwards. The listeners attach between construction and LoadSync(), which
    // lets the journal catch what the load itself does. That part is moved to restoreJournal, and
    // a test starts with an empty journal.
    UpgradableObjectsModel& Model(std::vector<UpgradableObjectId> ids = {Kitchen, Furnace}) {
        UpgradableObjectsModel::Collaborators c;
        c.inventory = inventory.get();
        c.analytics = &analytics;
        c.navmesh = &batch;
        c.scavenges = &scavenge;
        c.sceneName = "E3_TheBase";
        // Old listeners are dropped before the new model is built, otherwise the scene kitchen,
        // which outlives a model, would report each visual twice.
        subscriptions.clear();
        journal.clear();
        model = std::make_unique<UpgradableObjectsModel>(settings, KitchenScene, ids, std::move(c));
        subscriptions.emplace_back(model->UpgradableObjectStateChanged(), [this](UpgradableObjectId id, UpgradableObjectState s) {
            journal.push_back(UpgradableObjectIdName(id) + " " + std::string(Brask::EnumName(s)));
        });
        // Only the kitchen's scene object is listened to; visual changes of the furnace leave no
        // journal entry.
        subscriptions.emplace_back(sceneKitchen->Upgraded, [this](int level) { journal.push_back("visual " + std::to_string(level)); });
        model->LoadSync();
        restoreJournal = journal;
        journal.clear();
        return *model;
    }

    // Leaves the fixture without a model, so Model() must be called before HandOver() or another
    // save. The model's values are saved first and SaveAll() follows, then the model is destroyed
    // before the restart. A failed ASSERT returns from this helper only; the calling test carries
    // on.
    void SaveAndRestart() {
        ASSERT_TRUE(model->SaveableData().Save());
        ASSERT_TRUE(Saving().SaveAll());
        model.reset();
        Restart();
    }

    // Hands the items over as the item cell does: into the object, out of the inventory.
    void HandOver(UpgradableObjectId id, ItemId item, int amount) {
        // Adding and removing the same amount leaves the owned count where it was, so a test's own
        // stock stays intact: 4 Wood before two hand-overs is still 4 Wood after them.
        inventory->Add(item, amount, "Test");
        ASSERT_TRUE(model->ApplyItem(id, ItemTypeAmountPair(item, amount)));
        inventory->Remove(item, amount, "UpgradeObject_" + UpgradableObjectIdName(id));
    }

    // Reads the stored text directly instead of through a model, so it shows what was written and
    // not how it is interpreted.
    std::string SavedText(UpgradableObjectId id) {
        std::string text;
        Saving().Load(Brask::DataGroupKey::UpgradableObjectsModel, [&](Brask::ModelDataUpdates& values) {
            text = values.GetString(UpgradableObjectsModelData::GetKey(KitchenScene, id), std::string(), false);
        });
        return text;
    }

    // Plants raw text where the model looks for its record. Call it before Model(), as the record
    // is read during the load. The key is built at run time from scene and id, and is registered
    // along with the value.
    void WriteSavedText(UpgradableObjectId id, const std::string& text) {
        const std::string key = UpgradableObjectsModelData::GetKey(KitchenScene, id);
        Brask::ModelDataUpdates values(Brask::DataGroupKey::UpgradableObjectsModel, Brask::Version());
        values.Add(key, Brask::DataValue(text));
        ASSERT_TRUE(Saving().Save(values));
        Saving().RegisterCompositeDataKey(Brask::DataGroupKey::UpgradableObjectsModel, key);
    }

    std::unique_ptr<InventoryModel> inventory;
    UpgradableObjectsSettings settings;
    RecordingUpgradeAnalytics analytics;
    std::vector<std::string> journal;
    std::vector<std::string> restoreJournal;  // what the load did
    // Must stay below journal, which it is initialised with: members are initialised in
    // declaration order.
    JournalBatch batch{journal};
    FixedScavenge scavenge;
    UpgradableObject* sceneKitchen = nullptr;
    // Declared after the collaborators it receives pointers to, so that it is destroyed before
    // them.
    std::unique_ptr<UpgradableObjectsModel> model;
    std::vector<Engine::Subscription> subscriptions;
};

TEST_F(UpgradableObjectsModelTest, AFreshObjectAsksForItsLevelZeroItemsAndIsNamedWithTheArticle) {
    UpgradableObjectsModel& objects = Model();
    UpgradableObjectData* kitchen = objects.GetUpgradableObject(Kitchen, false);
    ASSERT_NE(kitchen, nullptr);
    EXPECT_EQ(kitchen->Level(), 0);
    EXPECT_EQ(kitchen->State(), UpgradableObjectState::UpgradingNotStarted);
    EXPECT_EQ(kitchen->RequiredItems(), (std::vector<ItemTypeAmountPair>{{ItemId::Wood, 5}}));
    // The settings' fraction is still there at this point; it is cut when the upgrade starts.
    EXPECT_FLOAT_EQ(kitchen->UpgradingDuration(), 90.7f);
    // The fixture leaves _addArticleToName at its default, which adds the prefix. The settings
    // test below turns it off and gets the bare name.
    EXPECT_EQ(kitchen->Name(), "THE Kitchen");
    // An object without upgrades is at its last level from the start.
    EXPECT_TRUE(objects.GetUpgradableObject(Furnace, false)->IsMaxLevelReached());
}

// Two partial hand-overs, 3 + 2, must merge into a single entry of 5 that satisfies the level 0
// requirement. The test then follows the started upgrade into the analytics event and the saved
// text.
TEST_F(UpgradableObjectsModelTest, HandOversOfOneItemAddUpAndTheStartedRecordIsSavedUnderItsSceneAndId) {
    UpgradableObjectsModel& objects = Model();
    // This stock is separate from the handed-over Wood and is what the start event counts as
    // owned: 4 after, and 4 - 5 = -1 before.
    inventory->Add(ItemId::Wood, 4, "Test");
    HandOver(Kitchen, ItemId::Wood, 3);
    HandOver(Kitchen, ItemId::Wood, 2);
    objects.Upgrade(Kitchen);

    UpgradableObjectData* kitchen = objects.GetUpgradableObject(Kitchen, false);
    EXPECT_EQ(kitchen->AppliedItems(), (std::vector<ItemTypeAmountPair>{{ItemId::Wood, 5}}));
    EXPECT_EQ(kitchen->UpgradeDoneTime(), T0 + 90);  // 90.7 s truncated
    ASSERT_EQ(analytics.starts.size(), 1u);
    const UpgradeStartEvent& start = analytics.starts[0];
    EXPECT_EQ(start.Duration, 90);
    EXPECT_EQ(start.Item, "Kitchen");
    EXPECT_EQ(start.Source, "UpgradeObject_");
    EXPECT_EQ(start.ZoneName, "E3_TheBase");
    ASSERT_EQ(start.Resources.size(), 1u);
    // The items left earlier: before = owned now - required.
    EXPECT_EQ(start.Resources[0].AmountAfter, 4);
    EXPECT_EQ(start.Resources[0].AmountBefore, -1);
    EXPECT_EQ(journal, (std::vector<std::string>{"Kitchen Upgrading"}));

    SaveAndRestart();
    EXPECT_EQ(UpgradableObjectsModelData::GetKey(KitchenScene, Kitchen), "Fixable_13_306");
    // Compared as exact text, so a renamed, reordered or reformatted field fails here. State 1 is
    // Upgrading, and the running timer is stored as an absolute end time, not as seconds left.
    EXPECT_EQ(SavedText(Kitchen), "{\"_collection\":[{\"_id\":" + std::to_string(static_cast<int>(ItemId::Wood)) +
                                      ",\"_amount\":5}],\"_upgradeDoneTime\":1800000090,\"_level\":0,"
                                      "\"_upgradableObjectState\":1}");
}

// Four of five Wood is not enough, and nine Metal do not make up for the missing one. The refused
// start leaves no trace: no state change, no analytics event and no journal entry.
TEST_F(UpgradableObjectsModelTest, AnUpgradeOneItemShortDoesNothing) {
    UpgradableObjectsModel& objects = Model();
    HandOver(Kitchen, ItemId::Wood, 4);
    HandOver(Kitchen, ItemId::Metal, 9);  // any item is recorded, required or not
    objects.Upgrade(Kitchen);
    EXPECT_EQ(objects.GetUpgradableObject(Kitchen, false)->State(), UpgradableObjectState::UpgradingNotStarted);
    EXPECT_EQ(objects.GetUpgradableObject(Kitchen, false)->GetAppliedItemsCount(ItemId::Metal), 9);
    EXPECT_TRUE(analytics.starts.empty());
    EXPECT_TRUE(journal.empty());
}

// Checks both sides of the deadline. At T0 + 89 Update() leaves the upgrade running; at T0 + 90 it
// is due, so the end time itself counts as finished. Update() only moves the object to Upgraded;
// the level rises with the confirmation.
TEST_F(UpgradableObjectsModelTest, TheTimerEndsInTheFrameItIsDueAndTheConfirmationRaisesTheLevel) {
    UpgradableObjectsModel& objects = Model();
    HandOver(Kitchen, ItemId::Wood, 5);
    objects.Upgrade(Kitchen);
    Engine::Clock::Set(T0 + 89);
    objects.Update();
    objects.ConfirmUpgrade(Kitchen);  // still running: only the claim event
    EXPECT_EQ(objects.GetUpgradableObject(Kitchen, false)->Level(), 0);
    Engine::Clock::Set(T0 + 90);
    objects.Update();
    objects.ConfirmUpgrade(Kitchen);

    const UpgradableObjectData* kitchen = objects.GetUpgradableObject(Kitchen, false);
    // The visual changes before the state change is announced, so a listener to
    // UpgradingNotStarted already finds the new look in the scene.
    EXPECT_EQ(journal, (std::vector<std::string>{"Kitchen Upgrading", "Kitchen Upgraded", "visual 1",
                                                 "Kitchen UpgradingNotStarted"}));
    // One claim comes from the early confirmation and one from the effective one.
    EXPECT_EQ(analytics.claims.size(), 2u);
    EXPECT_EQ(kitchen->Level(), 1);
    // Applied items are cleared with the level-up, so the next level starts from nothing.
    EXPECT_TRUE(kitchen->AppliedItems().empty());
    // Level 1 lists Metal twice: one entry of 5.
    EXPECT_EQ(kitchen->RequiredItems(), (std::vector<ItemTypeAmountPair>{{ItemId::Metal, 5}, {ItemId::Wood, 1}}));
    // The index of the shown visual equals the level, here 1.
    EXPECT_EQ(ShownVisuals(*sceneKitchen), (std::vector<bool>{false, true, false, false}));
}

TEST_F(UpgradableObjectsModelTest, TheLastConfirmationReachesTheMaximumAndShowsTheFourthVisual) {
    UpgradableObjectsModel& objects = Model();
    // Two direct raises take the kitchen from level 0 to 2 without items or timers. Passing false
    // lets the scene object redraw.
    objects.IncreaseObjectLevel(Kitchen, false);
    objects.IncreaseObjectLevel(Kitchen, false);
    HandOver(Kitchen, ItemId::Wood, 1);
    objects.Upgrade(Kitchen);
    // Level 2 takes 1.0 s, so the timer is due one second after the start.
    Engine::Clock::Set(T0 + 1);
    objects.Update();
    objects.ConfirmUpgrade(Kitchen);

    const UpgradableObjectData* kitchen = objects.GetUpgradableObject(Kitchen, false);
    // Three upgrades make level 3 the last. No settings entry exists for it, so the required items
    // are not replaced.
    EXPECT_EQ(kitchen->Level(), 3);
    EXPECT_EQ(kitchen->State(), UpgradableObjectState::MaxLevelReached);
    EXPECT_EQ(kitchen->RequiredItems(), (std::vector<ItemTypeAmountPair>{{ItemId::Wood, 1}}));  // level 2's stay
    EXPECT_EQ(ShownVisuals(*sceneKitchen), (std::vector<bool>{false, false, false, true}));
    EXPECT_EQ(journal.back(), "Kitchen MaxLevelReached");
}

// A direct level raise does not wait for the timer. The level goes from 0 to 1, and the state
// returns to UpgradingNotStarted with the five Wood discarded, so neither the old end time nor the
// old items count towards level 1.
TEST_F(UpgradableObjectsModelTest, AnUnlockDuringARunningUpgradeDropsItAndItsItems) {
    UpgradableObjectsModel& objects = Model();
    HandOver(Kitchen, ItemId::Wood, 5);
    objects.Upgrade(Kitchen);
    objects.IncreaseObjectLevel(Kitchen, true);
    const UpgradableObjectData* kitchen = objects.GetUpgradableObject(Kitchen, false);
    EXPECT_EQ(kitchen->Level(), 1);
    EXPECT_EQ(kitchen->State(), UpgradableObjectState::UpgradingNotStarted);
    EXPECT_TRUE(kitchen->AppliedItems().empty());
    // skipRedraw: the scene object keeps its look.
    EXPECT_EQ(ShownVisuals(*sceneKitchen), (std::vector<bool>{true, false, false, false}));
}

// At T0 + 10 there are 80 seconds left. Skipping 500 would put the end at T0 - 410, but it is held
// at the current time. The skip itself does not finish the upgrade; the state changes in the next
// Update().
TEST_F(UpgradableObjectsModelTest, SkippingPastTheEndStopsAtNowAndTheNextFrameFinishes) {
    UpgradableObjectsModel& objects = Model();
    HandOver(Kitchen, ItemId::Wood, 5);
    objects.Upgrade(Kitchen);
    Engine::Clock::Set(T0 + 10);
    // Created once and asked twice: it looks up the current end time on each call, so it follows
    // the skip from T0 + 90 to T0 + 10.
    const ObjectUpgradeCompletionTimeProvider done(objects, Kitchen);
    EXPECT_EQ(done.GetCompletionTimeStamp(), T0 + 90);
    objects.SkipTime(Kitchen, 500, true);
    EXPECT_EQ(objects.GetUpgradableObject(Kitchen, false)->UpgradeDoneTime(), T0 + 10);
    EXPECT_EQ(done.GetCompletionTimeStamp(), T0 + 10);
    // An object the model does not hold gives 0, not an error value.
    EXPECT_EQ(ObjectUpgradeCompletionTimeProvider(objects, UpgradableObjectId::Sofa).GetCompletionTimeStamp(), 0);
    EXPECT_EQ(objects.GetUpgradableObject(Kitchen, false)->State(), UpgradableObjectState::Upgrading);
    ASSERT_EQ(analytics.skips.size(), 1u);
    EXPECT_EQ(analytics.skips[0].ZoneName, "Upgradable");
    // The third argument of SkipTime() chooses this type; true stands for a skip by advert.
    EXPECT_EQ(analytics.skips[0].Type, "ads");
    EXPECT_EQ(analytics.skips[0].Item, "Kitchen");
    objects.SkipTime(Kitchen, 5, false);  // nothing left: ignored
    EXPECT_EQ(analytics.skips.size(), 1u);
    objects.Update();
    EXPECT_EQ(objects.GetUpgradableObject(Kitchen, false)->State(), UpgradableObjectState::Upgraded);
}

// The item event fires even though ApplyItem() returns false, so a listener must not take it as
// proof that the item was recorded. The capture starts before Model(), so an error during the load
// would also show up in the expected list.
TEST_F(UpgradableObjectsModelTest, AnUnknownObjectIsLoggedAndRecordsNothing) {
    Brask::BraskLogCapture log;
    UpgradableObjectsModel& objects = Model();
    std::vector<ItemId> applied;
    Engine::Subscription s(objects.ItemApplied(), [&](UpgradableObjectId, ItemId item) { applied.push_back(item); });
    // Passing true keeps a failed lookup quiet. The two expected errors come from ApplyItem() and
    // from Upgrade(), in that order.
    EXPECT_EQ(objects.GetUpgradableObject(UpgradableObjectId::Sofa, true), nullptr);
    EXPECT_FALSE(objects.ApplyItem(UpgradableObjectId::Sofa, {ItemId::Wood, 1}));
    objects.Upgrade(UpgradableObjectId::Sofa);
    EXPECT_EQ(applied, std::vector<ItemId>{ItemId::Wood});
    EXPECT_EQ(log.Messages(Engine::LogLevel::Error),
              (std::vector<std::string>{
                  "An attempt to apply resources to upgradable object with id Sofa,which is not found in the data.",
                  "An attempt to get upgradable object with id Sofa,which is not found in the data."}));
}

TEST_F(UpgradableObjectsModelTest, TheSavedLevelsReturnToTheSceneInOneNavigationBatch) {
    {
        // The inner scope ends the life of this reference, because SaveAndRestart() destroys the
        // model behind it.
        UpgradableObjectsModel& objects = Model();
        objects.IncreaseObjectLevel(Kitchen, false);
        // A partial hand-over for an upgrade that has not started must survive the restart too.
        HandOver(Kitchen, ItemId::Metal, 2);
        SaveAndRestart();
    }
    UpgradableObjectsModel& objects = Model();
    // Both objects set quietly (the kitchen's visual reports its level) inside one batch.
    EXPECT_EQ(restoreJournal, (std::vector<std::string>{"begin", "visual 1", "end"}));
    // The scene kitchen is the same object before and after the restart and already showed visual
    // 1. It is the "visual 1" entry in restoreJournal that proves the load set it.
    EXPECT_EQ(ShownVisuals(*sceneKitchen), (std::vector<bool>{false, true, false, false}));
    EXPECT_EQ(objects.GetUpgradableObject(Kitchen, false)->GetAppliedItemsCount(ItemId::Metal), 2);
    // Objects at level 0 are listed as well.
    EXPECT_EQ(objects.RestoredLevels(), (std::vector<std::pair<UpgradableObjectId, int>>{{Kitchen, 1}, {Furnace, 0}}));
}

TEST_F(UpgradableObjectsModelTest, DuringAScavengeTheSceneKeepsItsAuthoredLook) {
    {
        UpgradableObjectsModel& objects = Model();
        // Redrawing is skipped so that the scene still shows visual 0. If the load then touched
        // the scene, the visual would change and the final check would notice.
        objects.IncreaseObjectLevel(Kitchen, true);
        SaveAndRestart();
    }
    scavenge.active = true;
    UpgradableObjectsModel& objects = Model({Kitchen});
    EXPECT_EQ(objects.GetUpgradableObject(Kitchen, false)->Level(), 1);
    // Not even an empty navigation batch is opened, while the level itself is restored as usual.
    EXPECT_TRUE(restoreJournal.empty());
    EXPECT_EQ(ShownVisuals(*sceneKitchen), (std::vector<bool>{true, false, false, false}));
}

TEST_F(UpgradableObjectsModelTest, AForcedUnlockShowsTheLastVisualButKeepsTheSavedLevel) {
    UpgradableObjectsModel& objects = Model();
    objects.IncreaseObjectLevel(Kitchen, false);
    // Called on the scene object, not on the model, so the forced look does not reach the data
    // that gets saved.
    sceneKitchen->ForceMaxUpgrade();
    EXPECT_EQ(ShownVisuals(*sceneKitchen), (std::vector<bool>{false, false, false, true}));
    EXPECT_EQ(objects.GetUpgradableObject(Kitchen, false)->Level(), 1);
    SaveAndRestart();
    EXPECT_NE(SavedText(Kitchen).find("\"_level\":1,"), std::string::npos) << SavedText(Kitchen);
}

// One damaged record with the level and state the model must fall back to.
struct BadRecord {
    const char* name;
    std::string text;
    int level;
    UpgradableObjectState state;
    const char* logged;  // the start of the error
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// BadRecord. Without it a failure would print the raw bytes of the struct.
void PrintTo(const BadRecord& record, std::ostream* out) { *out << record.name; }

// The fixture already derives from ::testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class UpgradableObjectsBadRecords : public UpgradableObjectsModelTest, public ::testing::WithParamInterface<BadRecord> {};

// The record is planted before the capture begins, and exactly one error is expected from the
// load. The object must still exist and be usable afterwards.
TEST_P(UpgradableObjectsBadRecords, AreReadSafelyAndLoggedNamingTheKey) {
    WriteSavedText(Kitchen, GetParam().text);
    Brask::BraskLogCapture log;
    UpgradableObjectsModel& objects = Model();
    const UpgradableObjectData* kitchen = objects.GetUpgradableObject(Kitchen, false);
    EXPECT_EQ(kitchen->Level(), GetParam().level);
    EXPECT_EQ(kitchen->State(), GetParam().state);
    const std::vector<std::string> errors = log.Messages(Engine::LogLevel::Error);
    ASSERT_EQ(errors.size(), 1u);
    // Searching backwards from position 0 can match only at the start, which makes this a prefix
    // test. The rest of the message may vary.
    EXPECT_EQ(errors[0].rfind(GetParam().logged, 0), 0u) << errors[0];
}

// Two kinds of damage are told apart. A record that cannot be read as a whole is dropped entirely:
// "CollectionOfText" carries level 2 but ends at level 0. A readable record with an unknown state
// loses only the state: "StateOutsideTheEnum" keeps its level 2. The names become test names, so
// they must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Upgrades, UpgradableObjectsBadRecords,
    ::testing::Values(
        BadRecord{"NotJson", "{\"_level\":", 0, UpgradableObjectState::UpgradingNotStarted,
                  "Saved Fixable_13_306 is not an upgradable object record ("},
        BadRecord{"LevelMissing", R"({"_collection":[],"_upgradeDoneTime":0,"_upgradableObjectState":0})", 0,
                  UpgradableObjectState::UpgradingNotStarted, "Saved Fixable_13_306 is not an upgradable object record ("},
        BadRecord{"CollectionOfText", R"({"_collection":"x","_upgradeDoneTime":0,"_level":2,"_upgradableObjectState":0})",
                  0, UpgradableObjectState::UpgradingNotStarted, "Saved Fixable_13_306 is not an upgradable object record ("},
        BadRecord{"NegativeLevel", R"({"_collection":[],"_upgradeDoneTime":0,"_level":-3,"_upgradableObjectState":0})", 0,
                  UpgradableObjectState::UpgradingNotStarted, "Saved Fixable_13_306 is not an upgradable object record ("},
        BadRecord{"StateOutsideTheEnum", R"({"_collection":[],"_upgradeDoneTime":0,"_level":2,"_upgradableObjectState":7})",
                  2, UpgradableObjectState::UpgradingNotStarted, "Saved Fixable_13_306 holds the state 7,"}),
    [](const auto& info) { return std::string(info.param.name); });

// Settings are repaired when they are set. Levels 0 and 2 are given, so level 1 is filled from the
// first entry with its 3.0 s, and the maximum becomes 3.
TEST(UpgradableObjectsSettingsTest, GapsAreFilledWithTheFirstEntryAndRepeatedIdsKeepTheFirst) {
    Brask::BraskLogCapture log;
    UpgradableObjectSettings gappy;
    gappy._id = UpgradableObjectId::Furnace;
    gappy._name = "Furnace";
    gappy._addArticleToName = false;
    gappy._upgrades = {Upgrade(0, 3.0f, {}), Upgrade(2, 7.0f, {})};
    // Differs from the first only in _name, which shows which of the two was kept. It has the same
    // gap, hence the same gap error appears twice, ahead of the duplicate error.
    UpgradableObjectSettings repeat = gappy;
    repeat._name = "Second";
    UpgradableObjectsSettings settings;
    settings.SetObjects({gappy, repeat});

    const UpgradableObjectSettings* furnace = settings.Get(UpgradableObjectId::Furnace);
    ASSERT_NE(furnace, nullptr);
    EXPECT_EQ(furnace->_name, "Furnace");
    EXPECT_EQ(furnace->MaxLevel(), 3);
    ASSERT_NE(furnace->GetUpgradeSettingsForLevel(1), nullptr);
    EXPECT_FLOAT_EQ(furnace->GetUpgradeSettingsForLevel(1)->_duration, 3.0f);
    EXPECT_EQ(UpgradableObjectData(UpgradableObjectId::Furnace, *furnace).Name(), "Furnace");
    // This lookup logs the last of the expected errors, unlike the quiet table tested below.
    EXPECT_EQ(settings.Get(UpgradableObjectId::Sofa), nullptr);
    EXPECT_EQ(log.Messages(Engine::LogLevel::Error),
              (std::vector<std::string>{"There is no upgrade settings for object Furnace of level 1",
                                        "There is no upgrade settings for object Furnace of level 1",
                                        "Duplicated id Furnace of upgradable object in settings!",
                                        "Upgradable object with id Sofa not found in the settings!"}));
}

// Story tasks walk the levels through the narrow table: past the last level or
// for an object without upgrades the answer is empty, and nothing is logged.
TEST_F(UpgradableObjectsModelTest, TheUpgradeTableHandsOutEachLevelsItemsQuietly) {
    Brask::BraskLogCapture log;
    // Through this interface the lookup takes an object and a level and returns only the item
    // list, not the whole upgrade settings.
    const IUpgradableObjectUpgradeSettings& table = settings;
    const std::vector<ItemTypeAmountPair>* second = table.GetUpgradeSettingsForLevel(Kitchen, 1);
    ASSERT_NE(second, nullptr);
    // The list comes back as written, with Metal at positions 0 and 2. Merging into one entry of 5
    // happens in the object's RequiredItems(), not here.
    ASSERT_EQ(second->size(), 3u);
    EXPECT_EQ(second->at(2).Id(), ItemId::Metal);
    EXPECT_EQ(second->at(2).Amount(), 3);
    // Levels 0 to 2 have entries, so 3 is the first one past the end.
    EXPECT_EQ(table.GetUpgradeSettingsForLevel(Kitchen, 3), nullptr);
    EXPECT_EQ(table.GetUpgradeSettingsForLevel(Kitchen, -1), nullptr);
    EXPECT_EQ(table.GetUpgradeSettingsForLevel(Furnace, 0), nullptr);
    EXPECT_EQ(table.GetUpgradeSettingsForLevel(UpgradableObjectId::Sofa, 0), nullptr);
    EXPECT_TRUE(log.Messages(Engine::LogLevel::Error).empty());
}

// Which story task of a running scavenge makes the data the hub object's alone.
struct ScavengeTaskCase {
    const char* name;
    std::unique_ptr<Gameplay::Tasks::TaskSettings> (*make)();
    bool handsOverOrUpgrades;
    UpgradableObjectId object;
};

void PrintTo(const ScavengeTaskCase& c, std::ostream* out) { *out << c.name; }

// Builds task settings from JSON text through the same ReadFields() call for each kind. The reader
// is given a pointer to the parsed fields, so they must live until the reading is done. Malformed
// text throws in parse() and fails the test.
template <typename S>
std::unique_ptr<Gameplay::Tasks::TaskSettings> ReadTask(const char* json) {
    const nlohmann::json fields = nlohmann::json::parse(json);
    Engine::FieldReader reader(&fields, nullptr, "Task");
    auto settings = std::make_unique<S>();
    settings->ReadFields(reader);
    return settings;
}

class ScavengeTaskObjects : public ::testing::TestWithParam<ScavengeTaskCase> {};

// The functions under test are static and take a plain pointer, so no fixture or model is needed.
// A null task must be accepted and give false and None.
TEST_P(ScavengeTaskObjects, AreTheObjectOfAHandOverOrUpgradeTaskOnly) {
    const std::unique_ptr<Gameplay::Tasks::TaskSettings> task = GetParam().make != nullptr ? GetParam().make() : nullptr;
    EXPECT_EQ(UpgradableObjectsModel::IsScavengeWithUpgradeObjectTaskActive(task.get()), GetParam().handsOverOrUpgrades);
    EXPECT_EQ(UpgradableObjectsModel::GetScavengeUpgradableObjectId(task.get()), GetParam().object);
}

// The object id may be written as a number or as a name: 306 gives Kitchen and "Furnace" gives
// Furnace. A task of another kind gives None.
INSTANTIATE_TEST_SUITE_P(
    Upgrades, ScavengeTaskObjects,
    ::testing::Values(
        ScavengeTaskCase{"NoScavenge", nullptr, false, UpgradableObjectId::None},
        ScavengeTaskCase{"HandOver", [] { return ReadTask<Gameplay::Tasks::ApplyItemsTaskSettings>(R"({"_objectId": 306})"); },
                         true, UpgradableObjectId::Kitchen},
        ScavengeTaskCase{"Upgrade",
                         [] { return ReadTask<Gameplay::Tasks::UpgradeObjectTaskSettings>(R"({"_objectId": "Furnace"})"); },
                         true, UpgradableObjectId::Furnace},
        ScavengeTaskCase{"AnotherKind", [] { return ReadTask<Gameplay::Tasks::CollectItemsTaskSettings>("{}"); }, false,
                         UpgradableObjectId::None}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace UpgradableObjectsModelTestsLocal
}  // namespace UpgradesTests
