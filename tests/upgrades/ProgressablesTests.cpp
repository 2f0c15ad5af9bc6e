/*
 * Checks the upgrade settings, the model that runs upgrades, and the texts it saves. Settings
 * tests build small objects in memory and ask for levels at and just past their limits. Model
 * tests share a fixture with a plow, a bus driver and a dog bed, a plow station and a hood whose
 * mesh follows the plow's level. There the model takes items at the start, finishes an upgrade
 * when Update sees the clock reach its done time, and raises the level on the claim. The fixture
 * writes every event into a journal together with the station's state, so the order of the side
 * effects can be compared as text.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "crafting/IClaimSound.h"
#include "framework/BraskLogCapture.h"
#include "items/catalogue/ItemsSettings.h"
#include "items/catalogue/IVisualEffects.h"
#include "items/inventory/InventoryModel.h"
#include "platform/core/Clock.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeRegistry.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "spine/registry/SceneObjectsRegistry.h"
#include "tests/items/ItemsTestSupport.h"
#include "tests/upgrades/UpgradesTestSupport.h"
#include "upgrades/Progressable.h"
#include "upgrades/ProgressableComponentSettings.h"
#include "upgrades/ProgressablesModel.h"
#include "upgrades/ProgressablesModelData.h"
#include "upgrades/ProgressablesSettings.h"
#include "upgrades/ProgressableUpgradeCompletionTimeProvider.h"
#include "upgrades/ProgressableWorkshop.h"
#include "upgrades/RegisterUpgradesTypes.h"

namespace UpgradesTests {
namespace ProgressablesTestsLocal {

using namespace Tundralis;

// Done times are this value plus whole seconds. The saved text in the save test spells out
// 1800000061, which is this value plus 61, so the two have to change together.
constexpr std::int64_t T0 = 1'800'000'000;
constexpr auto Plow = ProgressableId::SnowmobilePlow;
constexpr auto Busdriver = ProgressableId::NpcSurvivorBusdriverLevel;
constexpr auto DogBed = ProgressableId::DogBedLevel;

// Keeps the types played through the first overload; destructible effects are ignored, so they do
// not count in the journal.
struct CountingEffects : Gameplay::IVisualEffects {
    void Play(const Gameplay::VisualEffectInfo& info) override { played.push_back(info.Type); }
    void Play(const Gameplay::DestructibleVfxInfo&) override {}
    std::vector<Gameplay::VisualEffectType> played;
};

// Read both inside the claim handler and after the claim, to tell whether the sound came before or
// after the event.
struct CountingClaimSound : KorvaneAudio::IClaimSound {
    void PlayClaimSound() override { ++plays; }
    int plays = 0;
};

ProgressableUpgradeSettings Upgrade(float duration, std::vector<ItemTypeAmountPair> items) {
    ProgressableUpgradeSettings upgrade;
    upgrade._duration = duration;
    upgrade._requiredItems = std::move(items);
    return upgrade;
}

// Each entry pairs an unlock level with the name of the asset shown from that level on. The name
// is only a reference here, so a test may use one that does not exist.
ProgressableComponentSlotSettings Slot(ProgressableComponentType type, std::vector<std::pair<int, std::string>> entries) {
    ProgressableComponentSlotSettings slot;
    slot._componentType = type;
    for (auto& entry : entries) slot._progress.push_back({entry.first, Engine::AssetReference(entry.second)});
    return slot;
}

// Level 1 is where a progressable starts and needs no upgrade. Level n is found at index n - 2:
// with three upgrades, level 4 is the last entry, with duration 3, and level 5 is past the end.
TEST(ProgressableSettingsTest, UpgradesLeadFromLevelTwoToOnePastTheirCount) {
    SimpleProgressableSettings plow;
    plow._upgrades = {Upgrade(1, {}), Upgrade(2, {}), Upgrade(3, {})};
    // The helper leaves _level unset; after this call each entry knows the level it leads to,
    // which the last check reads.
    plow.AfterLoad();
    EXPECT_EQ(plow.MaxLevel(), 4);
    EXPECT_EQ(plow.GetUpgradeForLevel(1), nullptr);
    EXPECT_EQ(plow.GetUpgradeForLevel(5), nullptr);
    ASSERT_NE(plow.GetUpgradeForLevel(4), nullptr);
    EXPECT_FLOAT_EQ(plow.GetUpgradeForLevel(4)->_duration, 3.0f);
    EXPECT_EQ(plow.GetUpgradeForLevel(4)->_level, 4);
}

// A set of unlock levels and one level to ask for, with the expected results of both lookups.
struct SlotCase {
    const char* name;
    std::vector<int> unlockLevels;
    int level;
    int shown;    // unlock level of the shown entry; 0 for none
    int exactly;  // unlock level of the entry at exactly `level`; 0 for none
};

// Lets gtest print a failing case by its name and not as raw bytes.
void PrintTo(const SlotCase& c, std::ostream* out) { *out << c.name; }

class ProgressableSlotLevels : public ::testing::TestWithParam<SlotCase> {};

// Compares two lookups on one slot. With unlocks at 1, 3 and 5 and level 4, GetComponentForLevel
// falls back to the entry of 3, while GetComponentAtLevel finds nothing because no entry unlocks
// at exactly 4.
TEST_P(ProgressableSlotLevels, ShowTheHighestUnlockAtOrBelowTheLevel) {
    ProgressableComponentSlotSettings slot;
    // The asset names are fillers: nothing in this test loads them.
    for (int unlock : GetParam().unlockLevels) slot._progress.push_back({unlock, Engine::AssetReference("C" + std::to_string(unlock))});
    slot.AfterLoad();
    const ProgressableComponentData* shown = slot.GetComponentForLevel(GetParam().level);
    // Null is turned into 0 so that both outcomes fit one comparison, which is why no case may use
    // 0 as an unlock level.
    EXPECT_EQ(shown != nullptr ? shown->_unlockLevel : 0, GetParam().shown);
    const ProgressableComponentData* exactly = slot.GetComponentAtLevel(GetParam().level);
    EXPECT_EQ(exactly != nullptr ? exactly->_unlockLevel : 0, GetParam().exactly);
}

// The cases cover a level between two unlocks, on one, past the last and before the first.
INSTANTIATE_TEST_SUITE_P(Progressables, ProgressableSlotLevels,
                         ::testing::Values(SlotCase{"OneThreeFiveAtTwo", {1, 3, 5}, 2, 1, 0},
                                           SlotCase{"OneThreeFiveAtThree", {1, 3, 5}, 3, 3, 3},
                                           SlotCase{"OneThreeFiveAtFour", {1, 3, 5}, 4, 3, 0},
                                           SlotCase{"OneThreeFiveAtSix", {1, 3, 5}, 6, 5, 0},
                                           SlotCase{"FirstAtTwoShowsNothingAtOne", {2, 4}, 1, 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// A dog bed with three ability levels: level 1 unlocks sniffing, level 2 two
// trigger-interval modifiers (10 and 25) and two plain unlocks of one type.
class ProgressableAbilitiesTest : public ::testing::Test {
protected:
    ProgressableAbilitiesTest() {
        // Entry i holds the unlocks of level i + 1, so the three entries stand for levels 1 to 3.
        bed._abilities.resize(3);
        bed._abilities[0]._unlocks.push_back(std::make_unique<UnlockAbilityAction>(ProgressableAbilityUnlockType::UnlockSniffAbility));
        // The weaker modifier comes first, so a lookup that simply took the first match would
        // return 10 and fail.
        bed._abilities[1]._unlocks.push_back(std::make_unique<ModifyAbilityAction>(ProgressableAbilityUnlockType::DogAbbilityTriggerInterval, 10.0f));
        bed._abilities[1]._unlocks.push_back(std::make_unique<ModifyAbilityAction>(ProgressableAbilityUnlockType::DogAbbilityTriggerInterval, 25.0f));
        bed._abilities[1]._unlocks.push_back(std::make_unique<UnlockAbilityAction>(ProgressableAbilityUnlockType::UnlockDogAttackAbility));
        bed._abilities[1]._unlocks.push_back(std::make_unique<UnlockAbilityAction>(ProgressableAbilityUnlockType::UnlockDogAttackAbility));
        bed._abilities[2]._unlocks.push_back(std::make_unique<UnlockSpecificEnemyAttack>("Tundralis.Wolf"));
        // Comes last, once all the unlocks are in place.
        bed.AfterLoad();
    }
    ProgressableSettingsWithAbilities bed;
};

// GetAbilityUnlock looks at a single level. Of several modifiers there it returns the largest, 25
// over 10. Two plain unlocks of one type have no value to compare, so it returns null and picks
// neither.
TEST_F(ProgressableAbilitiesTest, TheStrongestModifierOfALevelWinsAndPlainTwinsGiveNone) {
    const auto* modify = dynamic_cast<const ModifyAbilityAction*>(
        bed.GetAbilityUnlock(ProgressableAbilityUnlockType::DogAbbilityTriggerInterval, 2));
    ASSERT_NE(modify, nullptr);
    EXPECT_FLOAT_EQ(modify->ModifierRelativeToBaseInPercents(), 25.0f);
    EXPECT_EQ(bed.GetAbilityUnlock(ProgressableAbilityUnlockType::UnlockDogAttackAbility, 2), nullptr);
    EXPECT_NE(bed.GetAbilityUnlock(ProgressableAbilityUnlockType::UnlockSniffAbility, 1), nullptr);
    EXPECT_EQ(bed.GetAbilityUnlock(ProgressableAbilityUnlockType::UnlockSniffAbility, 2), nullptr);  // only that level
}

// The levels hold 1, 4 and 1 unlocks, so level 1 gives 1, and level 9 gives all 6 because the
// count stops at the last entry.
TEST_F(ProgressableAbilitiesTest, UnlocksCountUpToTheLevelAndNeverPastTheEntries) {
    EXPECT_EQ(bed.GetAbilitiesForLevel(0).size(), 0u);
    EXPECT_EQ(bed.GetAbilitiesForLevel(1).size(), 1u);
    EXPECT_EQ(bed.GetAbilitiesForLevel(9).size(), 6u);
    const IProgressableAbilityUnlock* first = bed._abilities[0]._unlocks[0].get();
    EXPECT_TRUE(bed.IsAbilityUnlocked(first, 3));
    EXPECT_FALSE(bed.IsAbilityUnlocked(first, 0));
    // Here a level past the last entry gives false, even for an unlock of level 1, whereas
    // GetAbilitiesForLevel treats such a level like the last one.
    EXPECT_FALSE(bed.IsAbilityUnlocked(first, 4));
}

// Two progressables on a pinned clock: the plow (2 upgrades: 3 Wood for 60.9 s,
// then 1 Metal; its hood slot swaps meshes at levels 1 and 2, and names an asset
// the catalogue lacks at level 3) with its station,
// and the bus driver, an NPC (1 upgrade).
class ProgressablesModelTest : public ItemsTests::InventoryFixture {
protected:
    // Sets up settings and scene objects but no model. Each test calls Model when its inventory
    // and clock are ready, and the restart test calls it twice.
    ProgressablesModelTest() {
        SceneObjectsRegistry::Clear();
        Engine::Clock::Set(T0);
        // The assets written next name their types as text, so those types have to be known before
        // the catalogue loads them.
        RegisterUpgradesTypes(Engine::TypeRegistry::Global());
        SettingsTests::WriteSettingsContent(
            host, {{"Items", "Tundralis.ItemsSettings", ItemsTests::CatalogueFields},
                   {"Hood1", "Tundralis.ProgressableComponentMeshBasedSettings", R"({"mesh": "HoodL1"})"},
                   {"Hood2", "Tundralis.ProgressableComponentMeshBasedSettings", R"({"mesh": "HoodL2"})"}});
        itemsHandle = catalogue.LoadAsset<ItemsSettings>("Items");
        inventory = std::make_unique<InventoryModel>(itemsHandle.ResultAs<ItemsSettings>(), nullptr);
        inventory->LoadSync();

        auto plow = std::make_unique<SimpleProgressableSettings>();
        plow->_id = Plow;
        plow->_category = ProgressableCategory::General;
        plow->_title = "Plow";
        plow->_icon = "Sprites/Plow";
        // The fraction in 60.9 is there on purpose: the model test checks that it is cut to 60 and
        // not rounded to 61.
        plow->_upgrades = {Upgrade(60.9f, {{ItemId::Wood, 3}}), Upgrade(5.0f, {{ItemId::Metal, 1}})};
        plow->_slots = {Slot(ProgressableComponentType::Hood, {{1, "Hood1"}, {2, "Hood2"}, {3, "NoSuchHood"}})};
        auto driver = std::make_unique<NPCProgressableSettings>();
        driver->_id = Busdriver;
        driver->_category = ProgressableCategory::NPC;
        driver->_upgrades = {Upgrade(1.0f, {})};
        // The dog bed is a third progressable, used by the modifier test. Level 1 holds a modifier
        // of 10 and level 2 holds 25 and then 5, so neither the first nor the last entry happens
        // to be the largest.
        auto bed = std::make_unique<ProgressableSettingsWithAbilities>();
        bed->_id = DogBed;
        bed->_category = ProgressableCategory::Companion;
        bed->_upgrades = {Upgrade(1.0f, {})};
        bed->_abilities.resize(2);
        bed->_abilities[0]._unlocks.push_back(
            std::make_unique<ModifyAbilityAction>(ProgressableAbilityUnlockType::DogAbbilityTriggerInterval, 10.0f));
        bed->_abilities[1]._unlocks.push_back(
            std::make_unique<ModifyAbilityAction>(ProgressableAbilityUnlockType::DogAbbilityTriggerInterval, 25.0f));
        bed->_abilities[1]._unlocks.push_back(
            std::make_unique<ModifyAbilityAction>(ProgressableAbilityUnlockType::DogAbbilityTriggerInterval, 5.0f));
        std::vector<std::unique_ptr<ProgressableSettings>> list;
        list.push_back(std::move(plow));
        list.push_back(std::move(driver));
        list.push_back(std::move(bed));
        settings.SetProgressables(std::move(list));

        auto* station = Engine::GameObject::Create("PlowStation");
        // Kept inactive until the id, the containers and the effect parent are set, so that the
        // workshop does not become active half configured.
        station->SetActive(false);
        available = Engine::GameObject::Create("Available", &station->GetTransform());
        locked = Engine::GameObject::Create("Locked", &station->GetTransform());
        workshop = station->AddComponent<ProgressableWorkshop>();
        workshop->SetId(Plow);
        // The station shows one container while upgrades remain and the other once the last level
        // is reached.
        workshop->SetContainers(available, locked);
        workshop->SetEffectParent(&available->GetTransform());
        station->SetActive(true);

        auto* body = Engine::GameObject::Create("Snowmobile");
        // The same pattern as for the station: the progressable gets its id and its slot before it
        // becomes active.
        body->SetActive(false);
        hood = body->AddComponent<Engine::MeshFilter>();
        auto slot = std::make_unique<ProgressableMeshComponentSlot>();
        slot->SetType(ProgressableComponentType::Hood);
        slot->SetHolders(false, hood, nullptr);
        progressable = body->AddComponent<Progressable>();
        progressable->SetId(Plow);
        progressable->AddSlot(std::move(slot));
        body->SetActive(true);
    }
    // The model goes before the registry is cleared and the device clock returns, so it does not
    // see either of them change.
    ~ProgressablesModelTest() override {
        model.reset();
        SceneObjectsRegistry::Clear();
        Engine::Clock::UseDeviceClock();
    }

    // Builds a model over the fixture's settings and loads it. Calling it again after a restart
    // gives a fresh model that reads what the last one saved.
    ProgressablesModel& Model() {
        ProgressablesModel::Collaborators c;
        c.inventory = inventory.get();
        c.effects = &effects;
        c.analytics = &analytics;
        c.claimSound = &sound;
        c.catalogue = &catalogue;
        c.sceneName = "E3_TheBase";
        // Empties the journal and ends the old subscriptions, so after a restart the journal shows
        // the new model's events alone.
        subscriptions.clear();
        journal.clear();
        model = std::make_unique<ProgressablesModel>(settings, std::move(c));
        // The station's state is read inside the handler. An entry such as started SnowmobilePlow
        // InProgress therefore proves that the station had changed before the event was raised.
        subscriptions.emplace_back(model->UpgradeStarted(), [this](ProgressableId id) {
            journal.push_back("started " + ProgressableIdName(id) + " " + StationState());
        });
        subscriptions.emplace_back(model->UpgradeFinished(), [this](ProgressableId id) {
            journal.push_back("finished " + ProgressableIdName(id) + " " + StationState());
        });
        subscriptions.emplace_back(model->UpgradeClaimed(), [this](ProgressableId id) {
            // The effect and sound counts are taken at the moment of the event, which shows which
            // of the two had already happened by then.
            journal.push_back("claimed " + ProgressableIdName(id) + " level " + std::to_string(model->GetCurrentLevel(id)) +
                              " " + StationState() + " effects " + std::to_string(effects.played.size()) + " sounds " +
                              std::to_string(sound.plays));
        });
        // Loading comes after subscribing, so an event raised during the load would appear in the
        // journal too.
        model->LoadSync();
        return *model;
    }

    std::string StationState() const { return std::string(Brask::EnumName(workshop->CurrentState())); }

    void SaveAndRestart() {
        // A failed ASSERT leaves only this helper and not the test that called it, so the test
        // goes on to its own checks. The record is written into the save data first and then saved
        // with everything else.
        ASSERT_TRUE(model->SaveableData().Save());
        ASSERT_TRUE(Saving().SaveAll());
        model.reset();
        Restart();
    }

    // Runs the upgrade to its end and claims it.
    void UpgradeOnce(ProgressableId id) {
        model->StartUpgrade(id);
        // Moves the clock to the exact done time and leaves it there, so a following upgrade
        // starts later. This needs a record to exist: the progressable must not be at its last
        // level.
        Engine::Clock::Set(model->GetUpgradingProgressable(id)->DoneTime());
        model->Update();
        model->ClaimUpgrade(id);
    }

    Engine::AssetHandle itemsHandle;
    std::unique_ptr<InventoryModel> inventory;
    ProgressablesSettings settings;
    CountingEffects effects;
    CountingClaimSound sound;
    RecordingUpgradeAnalytics analytics;
    // These pointers refer to components and objects that the scene owns; the fixture only looks
    // at them.
    ProgressableWorkshop* workshop = nullptr;
    Engine::GameObject* available = nullptr;
    Engine::GameObject* locked = nullptr;
    Engine::MeshFilter* hood = nullptr;
    Progressable* progressable = nullptr;
    std::unique_ptr<ProgressablesModel> model;
    std::vector<std::string> journal;
    std::vector<Engine::Subscription> subscriptions;
};

TEST_F(ProgressablesModelTest, TheSettingsGiveTheStoryTasksAProgressablesIconAndNoneForAnUnlistedOne) {
    // Goes through the interface that story tasks use, so the test covers what such a caller can
    // reach.
    const Tundralis::IProgressableUpgradeSettings& upgrades = settings;
    EXPECT_EQ(upgrades.ProgressableIcon(Plow), "Sprites/Plow");
    EXPECT_EQ(upgrades.ProgressableIcon(Busdriver), "");
    EXPECT_EQ(upgrades.ProgressableIcon(static_cast<ProgressableId>(999)), "");
}

// The plow takes 3 of 5 Wood and is due at T0 + 60. A claim at second 59 does nothing, and the
// same call at second 60 raises the level.
TEST_F(ProgressablesModelTest, AnUpgradeTakesItsItemsRunsOnTheClockAndIsClaimedInOrder) {
    ProgressablesModel& progressables = Model();
    inventory->Add(ItemId::Wood, 5, "Test");
    EXPECT_EQ(progressables.GetCurrentLevel(Plow), 1);
    progressables.StartUpgrade(Plow);
    EXPECT_EQ(inventory->GetAmount(ItemId::Wood), 2);
    EXPECT_EQ(progressables.GetUpgradingProgressable(Plow)->DoneTime(), T0 + 60);  // 60.9 s truncated
    EXPECT_EQ(progressables.GetUpgradingProgressable(Plow)->TargetLevel(), 2);
    progressables.StartUpgrade(Plow);  // a record is there: nothing taken, nothing raised
    EXPECT_EQ(inventory->GetAmount(ItemId::Wood), 2);
    Engine::Clock::Set(T0 + 59);
    progressables.Update();
    progressables.ClaimUpgrade(Plow);  // not done: ignored
    Engine::Clock::Set(T0 + 60);
    progressables.Update();
    progressables.ClaimUpgrade(Plow);

    // The finished event is raised once, although Update ran twice. At the claim the station is
    // already back to Idle and the effect has played, but the sound has not.
    EXPECT_EQ(journal, (std::vector<std::string>{"started SnowmobilePlow InProgress", "finished SnowmobilePlow Complete",
                                                 "claimed SnowmobilePlow level 2 Idle effects 1 sounds 0"}));
    EXPECT_EQ(sound.plays, 1);  // after the event
    ASSERT_EQ(analytics.claims.size(), 1u);
    EXPECT_EQ(analytics.claims[0].Item, "SnowmobilePlow");
    EXPECT_EQ(analytics.claims[0].ZoneName, "E3_TheBase");
    // This model reports claims and skips to analytics; a start leaves no entry here.
    EXPECT_TRUE(analytics.starts.empty());
    EXPECT_EQ(progressables.GetProgressableState(Plow), ProcessingState::Idle);
    EXPECT_TRUE(workshop->IsInteractable());
}

// The provider is built before there is any upgrade and looks up the record on every call. It
// gives 0 without a record, T0 + 1 while the one-second upgrade exists, and 0 again after the
// claim.
TEST_F(ProgressablesModelTest, TheSkipOffersDoneTimeFollowsTheRecordAndEndsWithTheClaim) {
    ProgressablesModel& progressables = Model();
    const ProgressableUpgradeCompletionTimeProvider done(progressables, Busdriver);
    EXPECT_EQ(done.GetCompletionTimeStamp(), 0);
    progressables.StartUpgrade(Busdriver);
    EXPECT_EQ(done.GetCompletionTimeStamp(), T0 + 1);
    Engine::Clock::Set(T0 + 1);
    progressables.Update();
    progressables.ClaimUpgrade(Busdriver);
    EXPECT_EQ(done.GetCompletionTimeStamp(), 0);
}

TEST_F(ProgressablesModelTest, AtTheLastLevelNothingStartsAndTheStationLocks) {
    ProgressablesModel& progressables = Model();
    inventory->Add(ItemId::Wood, 3, "Test");
    // One Metal more than the two upgrades use. The one left over has to be still there after the
    // refused start, which shows that nothing was taken.
    inventory->Add(ItemId::Metal, 2, "Test");
    UpgradeOnce(Plow);
    UpgradeOnce(Plow);
    // Drops the entries of the two upgrades, so an empty journal at the end speaks for the third
    // start alone.
    journal.clear();
    progressables.StartUpgrade(Plow);
    EXPECT_EQ(progressables.GetCurrentLevel(Plow), 3);
    EXPECT_TRUE(progressables.CheckMaxLevelReached(Plow));
    EXPECT_EQ(progressables.GetUpgradingProgressable(Plow), nullptr);
    EXPECT_EQ(inventory->GetAmount(ItemId::Metal), 1);
    EXPECT_TRUE(journal.empty());
    EXPECT_FALSE(workshop->IsInteractable());
    EXPECT_FALSE(available->IsActiveSelf());
    EXPECT_TRUE(locked->IsActiveSelf());
}

// Taking 500 seconds off a one-second upgrade does not put its done time in the past: it stops at
// the current time, T0. The record is done at once, with no call to Update.
TEST_F(ProgressablesModelTest, SkippingPastTheEndFinishesAtOnceAndASecondSkipDoesNothing) {
    ProgressablesModel& progressables = Model();
    progressables.StartUpgrade(Busdriver);
    progressables.SkipTime(Busdriver, 500, false);
    EXPECT_EQ(progressables.GetUpgradingProgressable(Busdriver)->DoneTime(), T0);
    EXPECT_TRUE(progressables.GetUpgradingProgressable(Busdriver)->IsDone());
    progressables.SkipTime(Busdriver, 500, false);
    // The second skip found a finished record, so it reported nothing either.
    ASSERT_EQ(analytics.skips.size(), 1u);
    EXPECT_EQ(analytics.skips[0].ZoneName, "Progressable");
    EXPECT_EQ(analytics.skips[0].Type, "gems");
    progressables.ClaimUpgrade(Busdriver);
    // An NPC claims without the effect, with the sound and the event.
    EXPECT_EQ(journal, (std::vector<std::string>{"started NpcSurvivorBusdriverLevel Idle",
                                                 "finished NpcSurvivorBusdriverLevel Idle",
                                                 "claimed NpcSurvivorBusdriverLevel level 2 Idle effects 0 sounds 0"}));
    EXPECT_EQ(sound.plays, 1);
    EXPECT_EQ(analytics.claims.size(), 1u);
}

// The inner block ends the reference to the first model, which SaveAndRestart destroys. The plow
// leaves a saved level, and the bus driver leaves a running upgrade.
TEST_F(ProgressablesModelTest, LevelsAndRecordsAreSavedAndADueRecordFinishesOnTheFirstFrame) {
    {
        ProgressablesModel& progressables = Model();
        inventory->Add(ItemId::Wood, 3, "Test");
        UpgradeOnce(Plow);
        progressables.StartUpgrade(Busdriver);
        SaveAndRestart();
    }
    std::string progress;
    std::string upgrading;
    // Reads the raw texts back through the saving layer, so a change of the stored format fails
    // here even if the model could still read its own output.
    Saving().Load(Brask::DataGroupKey::ProgressablesModel, [&](Brask::ModelDataUpdates& values) {
        progress = values.GetString(Brask::SimpleDataKey::ProgressablesProgress, std::string(), false);
        upgrading = values.GetString(Brask::SimpleDataKey::UpgradingProgressables, std::string(), false);
    });
    // Only the plow is listed: a progressable that was never claimed has no level entry and counts
    // as level 1.
    EXPECT_EQ(progress, R"({"_progressables":[{"_id":0,"_currentLevel":2}]})");
    // The plow's upgrade moved the clock to T0 + 60, and the bus driver's one second starts from
    // there, which gives T0 + 61.
    EXPECT_EQ(upgrading, R"({"_progressables":[{"_id":10,"_targetLevel":2,"_doneTime":1800000061,"_isDone":false}]})");

    // Far past the stored done time, yet loading leaves the record in progress. It takes the first
    // Update to finish it, and that raises the finished event without a second started event.
    Engine::Clock::Set(T0 + 500);
    ProgressablesModel& progressables = Model();
    EXPECT_EQ(progressables.GetCurrentLevel(Plow), 2);
    EXPECT_EQ(progressables.GetProgressableState(Busdriver), ProcessingState::InProgress);
    progressables.Update();
    EXPECT_EQ(journal, (std::vector<std::string>{"finished NpcSurvivorBusdriverLevel Idle"}));
}

TEST_F(ProgressablesModelTest, TheLoadShowsTheLevelsComponentAndAClaimSwapsOnlyExactLevels) {
    ProgressablesModel& progressables = Model();
    // Components are loaded over several frames, so the mesh has to be waited for.
    host.StepFrames(3);
    EXPECT_EQ(hood->GetSharedMesh(), Engine::Mesh::Named("HoodL1"));
    inventory->Add(ItemId::Wood, 3, "Test");
    UpgradeOnce(Plow);
    host.StepFrames(3);
    EXPECT_EQ(hood->GetSharedMesh(), Engine::Mesh::Named("HoodL2"));
    // Level 3's asset does not load: the hood keeps level 2's (logged).
    Brask::BraskLogCapture log;
    // Pays for the second plow upgrade, which leads to the level whose asset cannot be found.
    inventory->Add(ItemId::Metal, 1, "Test");
    UpgradeOnce(Plow);
    host.StepFrames(3);
    // A failed load is logged once and does not hold back the level, which still becomes 3.
    EXPECT_EQ(log.Messages(Engine::LogLevel::Error).size(), 1u);
    EXPECT_EQ(progressables.GetCurrentLevel(Plow), 3);
    EXPECT_EQ(hood->GetSharedMesh(), Engine::Mesh::Named("HoodL2"));
}

// Loading the model has already asked for the level 1 hood, but no frame has passed. Disposing now
// leaves that request open, and its late result must not touch the scene.
TEST_F(ProgressablesModelTest, AComponentLoadThatEndsAfterDisposalIsNotApplied) {
    Model();
    model->Dispose();
    host.StepFrames(3);
    EXPECT_EQ(hood->GetSharedMesh(), nullptr);
}

// Each request for a slot replaces the one before, even if the newest one fails. The hood
// therefore stays empty and does not fall back to an older result, unlike the test above, where
// each load had time to finish.
TEST_F(ProgressablesModelTest, OvertakenComponentLoadsAreNotAppliedWhenTheyArrive) {
    Model();  // asks for Hood1
    inventory->Add(ItemId::Wood, 3, "Test");
    inventory->Add(ItemId::Metal, 1, "Test");
    UpgradeOnce(Plow);  // Hood2, before Hood1 arrived
    UpgradeOnce(Plow);  // the missing asset, before either arrived
    host.StepFrames(4);
    // Both arrive after a newer request for the slot: neither is shown.
    EXPECT_EQ(hood->GetSharedMesh(), nullptr);
}

// At level 1 only the 10 counts. After one upgrade the modifiers of both levels count, 10, 25 and
// 5, so the list has three entries and the largest is 25. A type with no unlocks gives 0.
TEST_F(ProgressablesModelTest, TheDogBedsModifierIsTheStrongestUnlockedUpToItsLevel) {
    ProgressablesModel& progressables = Model();
    constexpr auto Interval = ProgressableAbilityUnlockType::DogAbbilityTriggerInterval;
    EXPECT_FLOAT_EQ(progressables.GetMaxModifierOfModifyAbility(DogBed, Interval), 10.0f);
    EXPECT_FLOAT_EQ(progressables.GetMaxModifierOfModifyAbility(DogBed, ProgressableAbilityUnlockType::UpgradeSniffAbility), 0.0f);
    UpgradeOnce(DogBed);
    EXPECT_FLOAT_EQ(progressables.GetMaxModifierOfModifyAbility(DogBed, Interval), 25.0f);
    EXPECT_EQ(progressables.GetUnlockedAbilitiesOfType(DogBed, Interval).size(), 3u);
    // A kind without abilities has none.
    EXPECT_TRUE(progressables.GetUnlockedAbilitiesOfType(Plow, Interval).empty());
}

// A saved progress text with the levels that should survive reading it, as pairs of id and level,
// and the number of errors it should log.
struct BadText {
    const char* name;
    std::string progress;
    std::vector<std::pair<int, int>> levels;
    size_t errors;
};

void PrintTo(const BadText& c, std::ostream* out) { *out << c.name; }

class ProgressablesBadTexts : public ::testing::TestWithParam<BadText> {};

// A faulty entry costs just that entry and one logged error, while a text that cannot be used as a
// whole leaves no levels.
TEST_P(ProgressablesBadTexts, SkipTheBadEntriesAndKeepTheFirstOfAnId) {
    Brask::BraskLogCapture log;
    ProgressablesModelData data;
    // A level from before the read. No case expects it afterwards, so reading has to replace the
    // old levels even when the text is empty or broken.
    data.Levels().insert(ProgressableId::CarBody, 4);
    data.ReadProgress(GetParam().progress);
    std::vector<std::pair<int, int>> levels;
    // Ids are turned into plain numbers so that the cases can list them the way the saved text
    // does.
    for (const auto& entry : data.Levels()) levels.emplace_back(static_cast<int>(entry.first), entry.second);
    EXPECT_EQ(levels, GetParam().levels);
    EXPECT_EQ(log.Messages(Engine::LogLevel::Error).size(), GetParam().errors);
}

// In the unknown id case, id 7 is dropped and id 1 after it is still read. When id 1 appears
// twice, the first level, 3, stays. Level 0 is refused because levels start at 1.
INSTANTIATE_TEST_SUITE_P(
    Progressables, ProgressablesBadTexts,
    ::testing::Values(BadText{"Empty", "", {}, 0}, BadText{"NotJson", "{\"_progressables\":[", {}, 1},
                      BadText{"NoList", R"({"_progressables":7})", {}, 1},
                      BadText{"UnknownIdSkipped", R"({"_progressables":[{"_id":7,"_currentLevel":2},{"_id":1,"_currentLevel":3}]})",
                              {{1, 3}}, 1},
                      BadText{"RepeatKeepsTheFirst", R"({"_progressables":[{"_id":1,"_currentLevel":3},{"_id":1,"_currentLevel":5}]})",
                              {{1, 3}}, 1},
                      BadText{"LevelBelowOne", R"({"_progressables":[{"_id":2,"_currentLevel":0}]})", {}, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// Story tasks walk the levels and frame the station through narrow headers.
TEST_F(ProgressablesModelTest, TheUpgradeTableAndTheStationServeTheStoryTasks) {
    const IProgressableUpgradeSettings& table = settings;
    // The level is the one the upgrade leads to: 2 asks for Wood and 3 for Metal. Levels 1 and 4
    // lie outside the two upgrades and give null, as does an id that is not in the settings.
    const std::vector<ItemTypeAmountPair>* second = table.GetUpgradeForLevel(Plow, 2);
    ASSERT_NE(second, nullptr);
    ASSERT_EQ(second->size(), 1u);
    EXPECT_EQ(second->at(0).Id(), ItemId::Wood);
    ASSERT_NE(table.GetUpgradeForLevel(Plow, 3), nullptr);
    EXPECT_EQ(table.GetUpgradeForLevel(Plow, 3)->at(0).Id(), ItemId::Metal);
    EXPECT_EQ(table.GetUpgradeForLevel(Plow, 1), nullptr);
    EXPECT_EQ(table.GetUpgradeForLevel(Plow, 4), nullptr);
    EXPECT_EQ(table.GetUpgradeForLevel(static_cast<ProgressableId>(-5), 2), nullptr);
    // The registry is asked for the narrow interface by the id as a number. The cast turns the
    // workshop pointer into that same interface type, so that the two can be compared.
    EXPECT_EQ(SceneObjectsRegistry::Get<IProgressableWorkshop>(static_cast<int>(Plow), true),
              static_cast<IProgressableWorkshop*>(workshop));
}

// The records are written in the order they were inserted, not by id: 2 comes before 0. Reading
// them back and writing again has to give the same texts.
TEST(ProgressablesDataTest, TheSavedTextsListEveryRecordInOrderAndReadBack) {
    ProgressablesModelData data;
    data.Levels().insert(ProgressableId::SnowmobileBody, 3);
    data.Levels().insert(ProgressableId::SnowmobilePlow, 2);
    // The largest 64-bit done time would lose digits if it passed through a double on the way. The
    // -1 below checks that a negative time survives as well.
    data.Upgrades().insert(ProgressableId::SnowmobileBody,
                           UpgradingProgressableSerializable(ProgressableId::SnowmobileBody, 4, std::numeric_limits<std::int64_t>::max(), true));
    data.Upgrades().insert(ProgressableId::SnowmobileEngine,
                           UpgradingProgressableSerializable(ProgressableId::SnowmobileEngine, 2, -1, false));
    EXPECT_EQ(data.ProgressJson(), R"({"_progressables":[{"_id":2,"_currentLevel":3},{"_id":0,"_currentLevel":2}]})");
    EXPECT_EQ(data.UpgradesJson(), R"({"_progressables":[{"_id":2,"_targetLevel":4,"_doneTime":9223372036854775807,"_isDone":true},)"
                                   R"({"_id":1,"_targetLevel":2,"_doneTime":-1,"_isDone":false}]})");
    // Starts empty, so everything in its texts comes from the two reads below.
    ProgressablesModelData again;
    again.ReadProgress(data.ProgressJson());
    again.ReadUpgrades(data.UpgradesJson());
    EXPECT_EQ(again.ProgressJson(), data.ProgressJson());
    EXPECT_EQ(again.UpgradesJson(), data.UpgradesJson());
}

}  // namespace ProgressablesTestsLocal
}  // namespace UpgradesTests
