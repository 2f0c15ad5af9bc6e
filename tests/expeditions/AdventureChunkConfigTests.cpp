/*
 * Checks how a chunk's settings are read from JSON and looked up, how enemy groups expand their
 * pools, and how a spawn event waits for an object to break. The config tests parse a literal
 * through Read and query the result, with duplicate and half-filled entries placed in the text on
 * purpose. The event tests use real destructible objects and count the callbacks, so they cover
 * registration before the break, after it, and with no such object at all.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "expeditions/chunks/AdventureChunkConfig.h"
#include "expeditions/chunks/EnemiesChunkGroup.h"
#include "platform/core/ContentError.h"
#include "platform/core/FieldReader.h"
#include "platform/core/GameObject.h"
#include "player/character/Health.h"
#include "player/destructibles/DestructibleObject.h"
#include "player/destructibles/DestructibleObjectSettings.h"
#include "tests/expeditions/NoModels.h"
#include "tests/support/TestHost.h"

namespace ExpeditionsTests {
namespace AdventureChunkConfigTestsLocal {

using namespace Tundralis::Gameplay;
using Tundralis::ItemId;
using Tundralis::UpgradableObjectId;

// The parsed JSON and the reader live only for this call, so whatever the tests query later has to
// be held by the config itself. A reading error leaves as an exception, which the unknown-event
// case relies on.
std::unique_ptr<AdventureChunkConfig> Read(const std::string& text) {
    const nlohmann::json fields = nlohmann::json::parse(text);
    Engine::FieldReader reader(&fields, nullptr, "Chunk");
    auto config = std::make_unique<AdventureChunkConfig>();
    config->ReadFields(reader);
    return config;
}

// Boxes and box-1 are each listed twice with different contents, so the results show whether the
// first or the last entry was taken.
TEST(AdventureChunkConfig, TheFirstOverrideOfAnIdWinsAndAnUnsetOneCountsAsNone) {
    const auto read = Read(R"({
      "ChunkID": "chunk-a", "_templateRef": "Chunks/A", "_placementPosition": [0, 0, 120],
      "_overrideUpgradablesSettings": [
        {"UpgradableObjectId": "Boxes", "StatefullObjectSettings": {"_name": "first", "_timerDuration": 5}},
        {"UpgradableObjectId": "Boxes", "StatefullObjectSettings": {"_name": "second"}},
        {"UpgradableObjectId": "Cabinet"}],
      "_overrideUpgradablesExistence": [{"Guid": "box-1", "Enabled": false}, {"Guid": "box-1", "Enabled": true}],
      "_overrideLootBoxDropSettings": [
        {"LootBoxSpawnPointId": "unset"},
        {"LootBoxSpawnPointId": "set", "LootBoxDrop": [{"_id": "Wood", "_amount": 2}]}],
      "_coldAreaZoneSettings": [{"_id": "zone-1", "_name": "Lake", "_isActive": true}, {"_id": "zone-2"}]
    })");
    const AdventureChunkConfig& config = *read;
    EXPECT_EQ(config.ChunkID(), SerializableGuid("chunk-a"));
    EXPECT_EQ(config.TemplateRef().RuntimeKey(), "Chunks/A");
    EXPECT_EQ(config.PlacementPosition(), glm::vec3(0, 0, 120));

    const Tundralis::StateChangeableObjectSettings* settings = nullptr;
    ASSERT_TRUE(config.IsOverridden(UpgradableObjectId::Boxes, settings));
    EXPECT_EQ(settings->Name(), "first");
    // Cabinet has an entry but no settings in it, which counts as no override. The out parameter
    // still points at the Boxes settings from the call before, so the null check proves that a
    // miss clears it.
    EXPECT_FALSE(config.IsOverridden(UpgradableObjectId::Cabinet, settings));
    EXPECT_EQ(settings, nullptr);

    bool exists = true;
    EXPECT_TRUE(config.TryGetExistence(SerializableGuid("box-1"), exists));
    EXPECT_FALSE(exists);
    // The variable is false from the previous lookup, so finding it true afterwards shows that a
    // miss writes the default instead of leaving the old value.
    EXPECT_FALSE(config.TryGetExistence(SerializableGuid("box-2"), exists));
    EXPECT_TRUE(exists) << "an object without an override exists";

    std::vector<Tundralis::ItemTypeAmountPair> drop;
    // This id is listed without a LootBoxDrop, and is answered like an id that is not listed.
    EXPECT_FALSE(config.IsLootBoxDropOverridden(SerializableGuid("unset"), drop));
    ASSERT_TRUE(config.IsLootBoxDropOverridden(SerializableGuid("set"), drop));
    ASSERT_EQ(drop.size(), 1u);
    EXPECT_EQ(drop[0].Id(), ItemId::Wood);

    // An unlisted zone yields null, so the pointer is checked before it is used. Callers have to
    // tell that null apart from a zone which is listed but inactive, like zone-2.
    ASSERT_NE(config.GetColdAreaZoneSettings(SerializableGuid("zone-1")), nullptr);
    EXPECT_TRUE(config.GetColdAreaZoneSettings(SerializableGuid("zone-1"))->IsActive);
    EXPECT_FALSE(config.GetColdAreaZoneSettings(SerializableGuid("zone-2"))->IsActive) << "inactive unless authored";
    EXPECT_EQ(config.GetColdAreaZoneSettings(SerializableGuid("zone-3")), nullptr);
}

TEST(AdventureChunkConfig, EnemyGroupsReadTheirSpawnEventAndRefuseAnUnknownOne) {
    // The first group sets its fields explicitly and the second gives just an empty pool, so the
    // second shows the defaults: no event, use of the remaining points, and a generated id.
    const auto read = Read(R"({"_enemiesGroups": [
      {"_groupId": "g1", "_spawnEvent": {"$type": "Tundralis.Gameplay.SpawnOnObjectDestroyedEvent", "_destructibleId": "gate"},
       "_useRestOfThePoints": false, "_pointsForGroup": ["p1", "p2"],
       "_enemiesPoolForGroup": [{"EnemyType": "Wolf", "EnemySubType": "Grey", "_count": 2}]},
      {"_enemiesPoolForGroup": []}]})");
    const AdventureChunkConfig& config = *read;
    ASSERT_EQ(config.EnemiesGroups().size(), 2u);
    const EnemiesChunkGroup& first = config.EnemiesGroups()[0];
    // The group hands its event out through a base pointer; the cast shows that the $type text
    // selected the concrete class.
    auto* onDestroyed = dynamic_cast<SpawnOnObjectDestroyedEvent*>(first.SpawnEvent());
    ASSERT_NE(onDestroyed, nullptr);
    EXPECT_EQ(onDestroyed->DestructibleId(), SerializableGuid("gate"));
    EXPECT_FALSE(onDestroyed->ShouldSpawnImmediately());
    EXPECT_FALSE(first.UseRestOfThePoints());
    EXPECT_EQ(first.PointsForGroup().size(), 2u);
    const EnemiesChunkGroup& second = config.EnemiesGroups()[1];
    EXPECT_EQ(second.SpawnEvent(), nullptr) << "no event: the group spawns at once";
    EXPECT_TRUE(second.UseRestOfThePoints());
    EXPECT_FALSE(second.GroupId().IsEmpty()) << "a group made without an id gets a fresh one";

    // An unknown event type has to stop the read. Turning it into a null event would read as a
    // group without an event, which spawns at once.
    EXPECT_THROW(Read(R"({"_enemiesGroups": [{"_spawnEvent": {"$type": "Tundralis.Gameplay.OnMoonRise"}}]})"),
                 Engine::ContentError);
}

TEST(EnemiesChunkGroup, FlattensItsPoolEntryByEntry) {
    // The counts add up to 2 + 3 = 5 recipes. Indices 0 and 1 come from the Grey entry and 2 to 4
    // from the White one, and each recipe carries the spawn parameters of its own entry.
    EnemiesChunkGroup group(std::vector<EnemiesPerGroupSettings>{{"Wolf", "Grey", {"Hungry"}, 2}, {"Wolf", "White", {}, 3}});
    EXPECT_EQ(group.ToFlatListCount(), 5);
    const auto recipes = group.ToFlatList();
    ASSERT_EQ(recipes.size(), 5u);
    EXPECT_EQ(recipes[0].subType, "Grey");
    EXPECT_EQ(recipes[1].subType, "Grey");
    EXPECT_EQ(recipes[1].spawnParams, std::vector<std::string>{"Hungry"});
    EXPECT_EQ(recipes[2].subType, "White");
    EXPECT_TRUE(recipes[4].spawnParams.empty());
    const std::vector<EnemiesPerGroupSettings> none;
    EXPECT_NE(EnemiesChunkGroup(none).GroupId(), EnemiesChunkGroup(none).GroupId()) << "each new group has its own id";
}

// Runs the spawn event against real destructibles. Gate makes an object the event can find by
// guid, Break destroys it, and the shared callback counts how often a spawn was asked for.
class SpawnOnDestroyed : public ::testing::Test {
protected:
    DestructibleObject* Gate(const std::string& guid, float health) {
        auto* object = Engine::GameObject::Create("Gate");
        // The object stays inactive while it is assembled, so health, guid and settings are in
        // place by the time its components become active.
        object->SetActive(false);
        object->AddComponent<Health>()->Init(health);
        auto* destructible = object->AddComponent<DestructibleObject>();
        destructible->SetGuid(guid);
        destructible->SetSettings(&thresholds);
        object->SetActive(true);
        return destructible;
    }
    // The damage is far above the 50 health the tests give a gate, so one call is enough to break
    // it.
    static void Break(DestructibleObject& object) { object.ApplyDamage(1000.0f, true, false); }

    Tests::TestHost host;
    NoModels models;
    DestructibleObjectSettings thresholds;
    int triggered = 0;
    std::function<void()> count = [this] { ++triggered; };
};

TEST_F(SpawnOnDestroyed, FiresOnceWhenTheObjectBreaks) {
    DestructibleObject* gate = Gate("gate", 50.0f);
    SpawnOnObjectDestroyedEvent spawnEvent(SerializableGuid("gate"));
    // A binding that is not null means the event is still waiting for the break. It is held in a
    // local so that the registration has an owner while the gate breaks.
    auto binding = spawnEvent.Register(models, count);
    ASSERT_NE(binding, nullptr);
    EXPECT_EQ(triggered, 0);
    Break(*gate);
    EXPECT_EQ(triggered, 1);
    // The event is raised by hand, since the gate is already broken; a handler still attached
    // would bring the count to 2.
    gate->Destroyed.Raise(gate);
    EXPECT_EQ(triggered, 1) << "the handler lets go after the first break";
}

TEST_F(SpawnOnDestroyed, AnObjectAlreadyBrokenFiresDuringRegistration) {
    DestructibleObject* gate = Gate("gate", 50.0f);
    Break(*gate);
    SpawnOnObjectDestroyedEvent spawnEvent(SerializableGuid("gate"));
    // The callback has already run inside Register, so there is nothing left to wait for and no
    // binding is returned.
    EXPECT_EQ(spawnEvent.Register(models, count), nullptr);
    EXPECT_EQ(triggered, 1);
}

TEST_F(SpawnOnDestroyed, DisposingTheBindingOrAMissingObjectMeansNoSpawn) {
    DestructibleObject* gate = Gate("gate", 50.0f);
    SpawnOnObjectDestroyedEvent spawnEvent(SerializableGuid("gate"));
    auto binding = spawnEvent.Register(models, count);
    ASSERT_NE(binding, nullptr);
    binding->Dispose();
    // The repeated call checks that disposing twice does no harm.
    binding->Dispose();
    Break(*gate);
    EXPECT_EQ(triggered, 0);
    SpawnOnObjectDestroyedEvent missing(SerializableGuid("nowhere"));
    // Null is returned for a missing object as well as for one already broken. The counter tells
    // the two apart: it stays 0 here and reaches 1 in the other case.
    EXPECT_EQ(missing.Register(models, count), nullptr);
    EXPECT_EQ(triggered, 0);
}

}  // namespace AdventureChunkConfigTestsLocal
}  // namespace ExpeditionsTests
