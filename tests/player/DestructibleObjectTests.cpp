/*
 * Checks how breakable objects lose health, drop items, change state, die, and load and save their
 * health through a model. The fixture builds them from real components plus a recording state
 * switcher, and lends the model two health tables and a counting navmesh batch. Tests either
 * damage an object directly or store saved values, create objects and then load, in that order.
 * Results are read from return values, events, the captured log and the recorders. The registry
 * and the current sound player are reached through static calls, so the fixtures reset them.
 */
#include <cmath>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "framework/BraskLogCapture.h"
#include "framework/save/ModelDataUpdates.h"
#include "platform/core/FieldReader.h"
#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "player/INavmeshUpdateBatch.h"
#include "player/character/Health.h"
#include "player/destructibles/DestructibleDrop.h"
#include "player/destructibles/DestructibleObject.h"
#include "player/destructibles/DestructibleObjectSettings.h"
#include "player/destructibles/DestructibleObjectsHealthSettings.h"
#include "player/destructibles/DestructibleObjectsModel.h"
#include "player/destructibles/IDestructibleSounds.h"
#include "player/destructibles/StatesMechanism.h"
#include "spine/registry/SceneObjectsRegistry.h"
#include "tests/spine/saving_Fakes.h"
#include "tests/support/TestHost.h"

namespace PlayerTests {
namespace DestructibleObjectTestsLocal {

using namespace Tundralis::Gameplay;
using Tundralis::GatheringToolType;
using Tundralis::ItemId;

// Keeps the order of the visual switches, so a test notices a missing switch as well as a repeated
// one.
class RecordingStates : public StatesMechanism {
public:
    // Three health thresholds split an object's life into states 0 to 3, which makes four.
    int StatesCount() const override { return 4; }
    void SwitchState(int stateIndex) override { switched.push_back(stateIndex); }
    std::vector<int> switched;
};

// The flag is true only between begin and end, which lets an event handler note whether it ran
// inside the batch. The counters alone could not tell that.
class CountingBatch : public INavmeshUpdateBatch {
public:
    void BeginUpdateBatch() override {
        ++begun;
        open = true;
    }
    void EndUpdateBatch() override {
        ++ended;
        open = false;
    }
    int begun = 0, ended = 0;
    bool open = false;
};

// Wood 10 per state passed, so a drop list names the state it came from by its amount.
std::vector<ItemsDropConfig> DropsPerState(int states) {
    // State index i gives 10 + i wood, so three states give 10, 11 and 12.
    std::vector<ItemsDropConfig> drops;
    for (int i = 0; i < states; ++i) drops.emplace_back(std::vector<ItemDropConfig>{{ItemId::Wood, 10 + i}});
    return drops;
}

// A null list and an empty one both come out as no amounts. Tests that care about the difference
// look at the returned pointer itself.
std::vector<int> Amounts(const std::vector<ItemDropConfig>* drops) {
    std::vector<int> amounts;
    if (drops != nullptr)
        for (const auto& drop : *drops) amounts.push_back(drop.Amount());
    return amounts;
}

class DestructibleFixture : public SpineTests::SpineFixture {
protected:
    // The registry is static and outlives a test, so it is cleared on both sides to keep one
    // test's objects out of the next.
    DestructibleFixture() {
        Tundralis::SceneObjectsRegistry::Clear();
        // Shares of the maximum health: above 0.66 is state 0, 0.66 itself is already state 1, and
        // zero health ends in state 3.
        thresholds.SetStatesHealth({0.0f, 0.33f, 0.66f});
    }
    ~DestructibleFixture() override { Tundralis::SceneObjectsRegistry::Clear(); }

    // The object stays inactive until its health, drops, states, guid and thresholds are in place,
    // so activation meets a complete object. Its name, Tree_ plus the guid, is what the log and
    // sound checks look for.
    DestructibleObject* Make(const std::string& guid, float maxHealth = 100.0f, int drops = 3, bool fake = false) {
        auto* object = Engine::GameObject::Create("Tree_" + guid);
        object->SetActive(false);
        object->AddComponent<Engine::BoxCollider>()->SetSize({1, 2, 1});
        object->AddComponent<Health>()->Init(maxHealth);
        auto* drop = object->AddComponent<DestructibleDrop>();
        drop->Override(DropsPerState(drops));
        // Follows the latest object only. After a second call, the switches of the earlier object
        // can no longer be read through the fixture.
        states = object->AddComponent<RecordingStates>();
        auto* destructible = object->AddComponent<DestructibleObject>();
        destructible->SetGuid(guid, fake);
        destructible->SetSettings(&thresholds);
        object->SetActive(true);
        return destructible;
    }

    // The model receives plain pointers to fixture members, so it must not outlive the fixture.
    std::unique_ptr<DestructibleObjectsModel> Model() {
        DestructibleObjectsModelData::Collaborators collaborators;
        collaborators.scene = Tundralis::Scene::PrisonScene;
        collaborators.defaultHp = &defaultHp;
        collaborators.shovelHp = &shovelHp;
        collaborators.navmesh = &batch;
        return std::make_unique<DestructibleObjectsModel>(collaborators);
    }

    // Stores health values as an earlier session would have left them, so it has to run before the
    // load. An empty list still readies saving and stores a save without entries.
    void SaveHealth(const std::vector<std::pair<std::string, float>>& values) {
        ReadySaving();
        Brask::ModelDataUpdates saved(Brask::DataGroupKey::DestructibleObjectsModel, Brask::Version(1, 0));
        for (const auto& [key, value] : values) {
            saved.Add(key, value);
            Saving().RegisterCompositeDataKey(Brask::DataGroupKey::DestructibleObjectsModel, key);
        }
        // A fatal assertion leaves only this helper. The calling test is marked as failed but runs
        // on.
        ASSERT_TRUE(Saving().Save(saved));
    }

    DestructibleObjectSettings thresholds;
    DestructibleObjectsHealthSettings defaultHp;
    DestructibleObjectsHealthSettings shovelHp;
    CountingBatch batch;
    RecordingStates* states = nullptr;
    Brask::BraskLogCapture log;
};

// 50 damage leaves a share of 0.5, below 0.66 only, so the drop of state 0 comes back. The next 50
// goes through states 1 and 2 in one blow and returns both their drops, 11 and 12.
TEST_F(DestructibleFixture, EachHitReturnsTheDropsOfEveryStatePassed) {
    DestructibleObject* tree = Make("a");
    ASSERT_EQ(states->switched, std::vector<int>{0});

    EXPECT_EQ(Amounts(tree->ApplyDamage(50.0f, false, true)), std::vector<int>{10});
    EXPECT_EQ(tree->State(), 1);
    EXPECT_EQ(states->switched, (std::vector<int>{0, 1}));

    EXPECT_EQ(Amounts(tree->ApplyDamage(50.0f, false, true)), (std::vector<int>{11, 12}));
    EXPECT_EQ(tree->State(), 3);
    EXPECT_EQ(states->switched, (std::vector<int>{0, 1})) << "a dead object keeps its last visual state";
    // Null means the object was already dead. A hit on a living object that passes no state gives
    // an empty list instead.
    EXPECT_EQ(tree->ApplyDamage(10.0f, false, true), nullptr);
}

// 34 damage leaves 66 of 100, a share equal to the 0.66 threshold, and the object is already in
// state 1.
TEST_F(DestructibleFixture, AHealthExactlyOnAThresholdCountsAsBelowIt) {
    DestructibleObject* tree = Make("a");
    EXPECT_EQ(Amounts(tree->ApplyDamage(34.0f, false, false)), std::vector<int>{10});
    EXPECT_EQ(tree->State(), 1);
    EXPECT_TRUE(tree->ApplyDamage(0.0f, false, false)->empty());
}

// One blow from 100 to 0 passes states 0, 1 and 2, but the list covers only 0 and 1. Index 2 is
// logged, and the drops collected before it, 10 and 11, are still returned.
TEST_F(DestructibleFixture, ADropListShorterThanTheStatesLogsAndKeepsTheDropsBeforeIt) {
    DestructibleObject* tree = Make("a", 100.0f, 2);
    EXPECT_EQ(Amounts(tree->ApplyDamage(100.0f, true, true)), (std::vector<int>{10, 11}));
    EXPECT_TRUE(log.ContainsSubstring(Engine::LogLevel::Error, "Drop config for Tree_a has wrong number of elements (2. State index is 2."));
}

TEST_F(DestructibleFixture, ADeathWaitsOneSecondUnlessInstant) {
    DestructibleObject* slow = Make("slow");
    DestructibleObject* quick = Make("quick");
    std::vector<std::string> destroyed;
    // The vector is declared before the subscriptions and so is destroyed after them, which keeps
    // the captured reference valid.
    Engine::Subscription a(slow->Destroyed, [&](DestructibleObject* o) { destroyed.push_back(o->Guid()); });
    Engine::Subscription b(quick->Destroyed, [&](DestructibleObject* o) { destroyed.push_back(o->Guid()); });
    int navmeshUpdates = 0;
    Engine::Subscription c(slow->OnUpdateNavmesh(), [&](const Engine::Bounds& bounds, Engine::Object*) {
        EXPECT_GT(bounds.extents.y, 0.5f) << "the bounds cached at death, though the collider is off";
        ++navmeshUpdates;
    });

    // The second argument decides between the delayed death and the instant one. Both objects get
    // the same damage, so only that flag differs.
    slow->ApplyDamage(100.0f, false, true);
    quick->ApplyDamage(100.0f, true, true);
    EXPECT_EQ(destroyed, std::vector<std::string>{"quick"});
    EXPECT_FALSE(quick->GetGameObject()->IsActiveSelf());
    // 45 frames end before the delay is over, and the 105 in total go past it. In between the
    // object is still active, but its collider is already off.
    host.StepFrames(45);
    EXPECT_TRUE(slow->GetGameObject()->IsActiveSelf());
    EXPECT_FALSE(slow->GetComponent<Engine::BoxCollider>()->IsEnabled());
    host.StepFrames(60);
    EXPECT_EQ(destroyed, (std::vector<std::string>{"quick", "slow"}));
    EXPECT_FALSE(slow->GetGameObject()->IsActiveSelf());
    EXPECT_EQ(navmeshUpdates, 1);
}

// What a breakable object asks the audio resources to play, one line per sound.
class RecordingDestructibleSounds : public KorvaneAudio::IDestructibleSounds {
public:
    void PlayHit(Engine::Transform& at, std::string_view damageSound, bool playBaseHit) override {
        played.push_back("hit " + at.GetGameObject()->GetName() + " [" + std::string(damageSound) + "]" +
                         (playBaseHit ? " base" : ""));
    }
    void PlayDestroy(Engine::Transform& at) override { played.push_back("destroy " + at.GetGameObject()->GetName()); }
    std::vector<std::string> played;
};

class DestructibleSoundsFixture : public DestructibleFixture {
protected:
    // The current player is a plain pointer to a member. The destructor body runs before members
    // are destroyed, so the pointer is reset while the recorder still exists.
    DestructibleSoundsFixture() { KorvaneAudio::IDestructibleSounds::SetCurrent(&sounds); }
    ~DestructibleSoundsFixture() override { KorvaneAudio::IDestructibleSounds::SetCurrent(nullptr); }
    RecordingDestructibleSounds sounds;
};

TEST_F(DestructibleSoundsFixture, EveryHitThatDoesNotKillAtOncePlaysItsSoundsAndADelayedDeathTheDestroySound) {
    DestructibleObject* tree = Make("a");
    tree->SetDamageSound("audio/sounds/WoodHit.json");
    DestructibleObject* rock = Make("b");
    rock->SetPlayBaseHit(false);

    tree->ApplyDamage(40.0f, false, true);
    rock->ApplyDamage(40.0f, false, false);
    // This blow takes the remaining 60 and starts a delayed death. The destroy sound is requested
    // before the hit sound of the same blow, and the expected list fixes that order.
    tree->ApplyDamage(60.0f, false, true);
    EXPECT_EQ(sounds.played, (std::vector<std::string>{"hit Tree_a [audio/sounds/WoodHit.json] base", "hit Tree_b []",
                                                       "destroy Tree_a", "hit Tree_a [audio/sounds/WoodHit.json] base"}));
    sounds.played.clear();
    tree->ApplyDamage(10.0f, false, true);
    EXPECT_TRUE(sounds.played.empty()) << "a dead object is not hit";

    rock->ApplyDamage(100.0f, true, true);
    rock->SetHealth(20.0f, 100.0f);
    Make("c")->Init(0.0f, 100.0f);
    EXPECT_TRUE(sounds.played.empty()) << "instant deaths and loading are silent";
}

// Level 1 appears twice, with 40 and then 7, and the lookup returns 40. All three rows stay in the
// table, so the duplicate is ignored by the lookup and not by the reading.
TEST(DestructibleHealthTable, ReadsEveryRowAndTheFirstRowOfALevelCounts) {
    Tests::TestHost host;
    DestructibleObjectsHealthSettings table;
    const nlohmann::json fields = nlohmann::json::parse(
        R"({"_hpByLevel": [{"_level": 1, "_health": 40}, {"_level": 2, "_health": 90.5}, {"_level": 1, "_health": 7}]})");
    Engine::FieldReader reader(&fields, nullptr, "DestructibleObjectsHealth");
    table.ReadFields(reader);
    ASSERT_EQ(table.HpByLevel().size(), 3u);
    EXPECT_EQ(table.HpByLevel()[1].Level(), 2);
    EXPECT_FLOAT_EQ(table.HpByLevel()[1].Health(), 90.5f);
    EXPECT_FLOAT_EQ(table.GetHpForLevel(1), 40.0f);
    EXPECT_FLOAT_EQ(table.GetHpForLevel(2), 90.5f);
    EXPECT_FLOAT_EQ(table.GetHpForLevel(3), -1.0f) << "a level not listed";
    // Without the replacement, reading the same three rows again would leave six.
    table.ReadFields(reader);
    EXPECT_EQ(table.HpByLevel().size(), 3u) << "a second read replaces the rows";
}

// The exception thrown by a navmesh listener must not escape the damage call or stop the death, so
// the destroyed event is still expected once.
TEST_F(DestructibleFixture, AFailingNavigationUpdateIsLoggedAndTheObjectIsStillDestroyed) {
    DestructibleObject* tree = Make("a");
    Engine::Subscription failing(tree->OnUpdateNavmesh(), [](const Engine::Bounds&, Engine::Object*) {
        throw std::runtime_error("tile out of range");
    });
    int destroyed = 0;
    Engine::Subscription counted(tree->Destroyed, [&](DestructibleObject*) { ++destroyed; });
    tree->ApplyDamage(100.0f, true, true);
    EXPECT_EQ(destroyed, 1);
    EXPECT_TRUE(log.ContainsSubstring(Engine::LogLevel::Error, "[NavmeshUpdateFailed] Frame="));
    // By the time the message is written, the dying object has already been switched off.
    EXPECT_TRUE(log.ContainsSubstring(Engine::LogLevel::Error, ", Object=Tree_a, ActiveSelf=False"));
    // The extents are half the collider size of (1, 2, 1), and the text of the exception closes
    // the message.
    EXPECT_TRUE(log.ContainsSubstring(Engine::LogLevel::Error, "LastEnabledColliderBounds=Center: (0.00, 0.00, 0.00), "
                                                               "Extents: (0.50, 1.00, 0.50): tile out of range"));
}

TEST_F(DestructibleFixture, OnlyALivingActiveDependencyHoldsAnObjectBack) {
    DestructibleObject* first = Make("first");
    DestructibleObject* asleep = Make("asleep");
    DestructibleObject* tree = Make("tree");
    // The list holds a living object, one that is switched off below, and an empty reference. Only
    // the first holds the tree back; the empty one is logged and otherwise passed over.
    tree->SetDependencies({Engine::Ref<DestructibleObject>(first), Engine::Ref<DestructibleObject>(asleep), {}});
    asleep->GetGameObject()->SetActive(false);
    EXPECT_TRUE(tree->HasNotDestroyedDependencies());
    first->ApplyDamage(100.0f, true, false);
    EXPECT_FALSE(tree->HasNotDestroyedDependencies());
    EXPECT_TRUE(log.ContainsSubstring(Engine::LogLevel::Error, "missing destructible in the _objectsMustBeDestroyedFirst list for object Tree_tree"));
}

// With a maximum of 200, the saved 100 is a share of 0.5 and restores state 1. The object without
// a saved value starts full, in state 0.
TEST_F(DestructibleFixture, LoadingRestoresSavedHealthAndFlushesNavigationOnce) {
    defaultHp.SetHealth(0, 200.0f);
    SaveHealth({{"Destructible_1_dead", 0.0f}, {"Destructible_1_half", 100.0f}});
    DestructibleObject* dead = Make("dead");
    DestructibleObject* half = Make("half");
    DestructibleObject* fresh = Make("fresh");
    bool destroyedInsideBatch = false;
    int damageReceived = 0;
    Engine::Subscription a(dead->Destroyed, [&](DestructibleObject*) { destroyedInsideBatch = batch.open; });
    Engine::Subscription b(half->DamageReceived, [&] { ++damageReceived; });

    auto model = Model();
    model->LoadSync();

    EXPECT_TRUE(destroyedInsideBatch) << "a load at 0 dies at once, inside the batch";
    EXPECT_FALSE(dead->GetGameObject()->IsActiveSelf());
    EXPECT_EQ(batch.begun, 1);
    EXPECT_EQ(batch.ended, 1);
    EXPECT_FLOAT_EQ(half->GetHealth()->Current(), 100.0f);
    EXPECT_EQ(half->State(), 1);
    // The restored object is below its maximum, yet loading does not count as damage for
    // listeners.
    EXPECT_EQ(damageReceived, 0);
    EXPECT_FLOAT_EQ(fresh->GetHealth()->Current(), 200.0f);
    EXPECT_EQ(fresh->State(), 0);
    EXPECT_TRUE(fresh->IsInitialized());
}

// Level 1 has a row in both tables, so 300 against 40 shows which table was used. A row of 0 and
// an unlisted level 5 both fall back to the health given at creation, 70 and 80.
TEST_F(DestructibleFixture, TheMaximumComesFromTheToolsTableOrTheAuthoredHealth) {
    defaultHp.SetHealth(1, 300.0f);
    shovelHp.SetHealth(1, 40.0f);
    defaultHp.SetHealth(2, 0.0f);
    SaveHealth({});
    DestructibleObject* main = Make("main");
    DestructibleObject* shovel = Make("shovel");
    DestructibleObject* zero = Make("zero", 70.0f);
    DestructibleObject* unlisted = Make("unlisted", 80.0f);
    main->SetLevel(1);
    shovel->SetLevel(1);
    shovel->SetRequiredGatheringTool(GatheringToolType::Shovel);
    zero->SetLevel(2);
    unlisted->SetLevel(5);
    Model()->LoadSync();
    EXPECT_FLOAT_EQ(main->GetHealth()->Max(), 300.0f);
    EXPECT_FLOAT_EQ(shovel->GetHealth()->Max(), 40.0f);
    EXPECT_FLOAT_EQ(zero->GetHealth()->Max(), 70.0f);
    EXPECT_FLOAT_EQ(unlisted->GetHealth()->Max(), 80.0f);
}

// The name becomes the suffix of the generated test name, so it must be unique and made of
// letters, digits or underscores.
struct BadHealthCase {
    const char* name;
    float saved;
};

class BadSavedHealthTest : public DestructibleFixture, public ::testing::WithParamInterface<BadHealthCase> {};

// No table row is set, so the maximum is the authored 100. That makes 101 just too high, and -5
// must not be read as a dead object.
TEST_P(BadSavedHealthTest, GivesFullHealth) {
    SaveHealth({{"Destructible_1_a", GetParam().saved}});
    DestructibleObject* tree = Make("a");
    Model()->LoadSync();
    EXPECT_FLOAT_EQ(tree->GetHealth()->Current(), 100.0f);
    EXPECT_TRUE(tree->IsAlive());
    EXPECT_TRUE(log.ContainsSubstring(Engine::LogLevel::Error, "Saved health of Destructible_1_a is out of range; full health used"));
}

INSTANTIATE_TEST_SUITE_P(Values, BadSavedHealthTest,
                         ::testing::Values(BadHealthCase{"Negative", -5.0f}, BadHealthCase{"AboveMaximum", 101.0f},
                                           BadHealthCase{"Infinite", std::numeric_limits<float>::infinity()}),
                         [](const auto& info) { return std::string(info.param.name); });

// Two objects take the same 30 damage, but only the one with a real guid is written, with 70 left.
// The untouched object has no entry, so its absence stands for full health.
TEST_F(DestructibleFixture, SavingWritesDamagedObjectsOnlyAndNeverFakeGuids) {
    SaveHealth({});
    DestructibleObject* hit = Make("hit");
    Make("untouched");
    DestructibleObject* fake = Make("fake", 100.0f, 3, true);
    auto model = Model();
    model->LoadSync();
    hit->ApplyDamage(30.0f, false, true);
    fake->ApplyDamage(30.0f, false, true);
    const Brask::ModelDataUpdates updates = model->SaveableData().GatherUpdates();
    const auto& pairs = updates.GetPairs();
    ASSERT_TRUE(pairs.contains("Destructible_1_hit"));
    EXPECT_FLOAT_EQ(updates.GetFloat("Destructible_1_hit", 0.0f), 70.0f);
    EXPECT_FALSE(pairs.contains("Destructible_1_untouched"));
    // Searches for the guid inside the keys, so an entry for the fake object is found whatever
    // prefix it has.
    for (const auto& [key, value] : pairs) EXPECT_EQ(key.find(fake->Guid()), std::string::npos) << key;
    // Gathering the updates also leaves the written health marked as unchanged.
    EXPECT_FALSE(hit->GetHealth()->IsDirty());
}

}  // namespace DestructibleObjectTestsLocal
}  // namespace PlayerTests
