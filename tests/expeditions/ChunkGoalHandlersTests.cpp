// The chunk components that serve goals with spawned things: what they have
// the spawn system place, what counts for which goal, and what a resumed
// segment brings back.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "combat/enemies/Enemy.h"
#include "combat/enemies/EnemyTypes.h"
#include "combat/RegisterCombatTypes.h"
#include "combat/spawn/EntitiesSpawnModel.h"
#include "combat/spawn/EntitiesSpawnResolversFactorySettings.h"
#include "combat/spawn/EntitySpawnPoint.h"
#include "combat/spawn/SimpleMultipleTypePool.h"
#include "combat/spawn/SimpleMultipleTypePoolSettings.h"
#include "combat/spawn/SpawnableCollectablesSpawnResolver.h"
#include "expeditions/RegisterExpeditionsTypes.h"
#include "expeditions/goals/CollectItemChunkGoal.h"
#include "expeditions/goals/CollectItemChunkGoalHandler.h"
#include "expeditions/goals/CollectItemChunkGoalSettings.h"
#include "expeditions/goals/CollectedObjectsChunkGoalHandlerData.h"
#include "expeditions/goals/EnemiesChunkGoalHandler.h"
#include "expeditions/goals/EnemyHordeChunkDestroyGoalHandler.h"
#include "expeditions/goals/EnemyHordeChunkGoal.h"
#include "expeditions/goals/EnemyHordeChunkGoalHandler.h"
#include "expeditions/goals/EnemyHordeChunkGoalSettings.h"
#include "combat/population/EnemiesAreasModel.h"
#include "combat/population/DefenseObject.h"
#include "combat/population/EnemyArea.h"
#include "combat/population/ObjectDefenseModel.h"
#include "player/character/Health.h"
#include "combat/population/EnemyHordeAreaBehavior.h"
#include "combat/population/HordeDestinationZone.h"
#include "combat/RegisterCombatTypes.h"
#include "combat/spawn/EntitiesSpawnModel.h"
#include "combat/spawn/EntitiesSpawnResolversFactorySettings.h"
#include "combat/spawn/EntitySpawnParams.h"
#include "combat/spawn/EntitySpawnPoint.h"
#include "combat/spawn/IChunkObjectSettingsOverride.h"
#include "combat/spawn/SimpleMultipleTypePool.h"
#include "combat/spawn/SimpleMultipleTypePoolSettings.h"
#include "combat/spawn/SpawnableCollectablesSpawnResolver.h"
#include "combat/spawn/StateChangeableObjectsSpawnResolver.h"
#include "expeditions/goals/CollectedObjectsChunkGoalHandlerData.h"
#include "expeditions/goals/CollectItemChunkGoal.h"
#include "expeditions/goals/CollectItemChunkGoalHandler.h"
#include "expeditions/goals/CollectItemChunkGoalSettings.h"
#include "expeditions/goals/EnemiesChunkGoalHandler.h"
#include "expeditions/goals/EnemyHordeChunkGoal.h"
#include "expeditions/goals/EnemyHordeChunkGoalHandler.h"
#include "expeditions/goals/EnemyHordeChunkGoalSettings.h"
#include "expeditions/goals/KillEnemiesChunkGoal.h"
#include "expeditions/goals/KillEnemiesChunkGoalSettings.h"
#include "expeditions/goals/SpawnedObjectsChunkGoal.h"
#include "expeditions/goals/SpawnedObjectsChunkGoalHandler.h"
#include "expeditions/goals/SpawnedObjectsChunkGoalHandlerData.h"
#include "expeditions/goals/SpawnedObjectsChunkGoalSettings.h"
#include "expeditions/goals/SpawnInfoPerGoalData.h"
#include "expeditions/RegisterExpeditionsTypes.h"
#include "framework/BraskLogCapture.h"
#include "framework/JsonSerializer.h"
#include "framework/SerializationConfig.h"
#include "platform/bt/RegisterPlatformBtTypes.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"
#include "player/RegisterPlayerTypes.h"
#include "player/world/Collectable.h"
#include "player/world/SpawnableCollectable.h"
#include "spine/models/ModelBase.h"
#include "spine/registry/SceneObjectsRegistry.h"
#include "spine/spawn/LootCache.h"
#include "spine/spawn/SimpleObjectType.h"
#include "tests/spine/saving_Fakes.h"
#include "tests/support/ModelsByType.h"
#include "upgrades/RegisterUpgradesTypes.h"
#include "upgrades/StateChangeableObject.h"
#include "upgrades/StateChangeableObjectSettings.h"

namespace ExpeditionsTests {
namespace ChunkGoalHandlersTestsLocal {

using namespace Tundralis::EntitiesSpawnSystem;
using Tundralis::Gameplay::ChunkGoal;
using Tundralis::Gameplay::ChunkGoalHandlerData;
using Tundralis::Gameplay::CollectedObjectsChunkGoalHandlerData;
using Tundralis::Gameplay::CollectItemChunkGoal;
using Tundralis::Gameplay::CollectItemChunkGoalHandler;
using Tundralis::Gameplay::CollectItemChunkGoalSettings;
using Tundralis::Gameplay::Collectable;
using Tundralis::Gameplay::SpawnableCollectable;
using Tundralis::Gameplay::SpawnedChangeableObjectSave;
using Tundralis::Gameplay::SpawnedObjectsChunkGoal;
using Tundralis::Gameplay::SpawnedObjectsChunkGoalHandler;
using Tundralis::Gameplay::SpawnedObjectsChunkGoalHandlerData;
using Tundralis::Gameplay::SpawnedObjectsChunkGoalSettings;
using Tundralis::StateChangableObjectEntity;
using Tundralis::Gameplay::EnemiesChunkGoalHandler;
using Tundralis::Gameplay::KillEnemiesChunkGoal;
using Tundralis::Gameplay::KillEnemiesChunkGoalSettings;
using Tundralis::Gameplay::SpawnInfo;
using Tundralis::Gameplay::SpawnInfoPerGoalData;
using Tundralis::Gameplay::Enemies::Enemy;
using Tundralis::Gameplay::EnemyHordeChunkGoal;
using Tundralis::Gameplay::DefenseObject;
using Tundralis::Gameplay::DefenseObjectId;
using Tundralis::Gameplay::EnemyHordeChunkDestroyGoalHandler;
using Tundralis::Gameplay::EnemyHordeChunkGoalHandler;
using Tundralis::Gameplay::ObjectDefenseModel;
using Tundralis::Gameplay::EnemyHordeChunkGoalSettings;
using Tundralis::Gameplay::Enemies::Areas::EnemiesAreasModel;
using Tundralis::Gameplay::Enemies::Areas::EnemyArea;
using Tundralis::Gameplay::Enemies::Areas::EnemyHordeAreaBehavior;
using Tundralis::Gameplay::Enemies::Areas::HordeDestinationZone;

// These entity types are the keys for spawn points, resolvers and the model's listings. What kind
// of object is made within an entity type is a separate key, used by the pool.
const std::type_index CollectableEntity = typeid(SpawnableCollectable);
const std::type_index ChangeableEntity = typeid(StateChangableObjectEntity);
const std::type_index EnemyEntity = typeid(Enemy);

// The points are kept as text because entities report their point as a string; they are turned
// into guids where an id is needed.
const char* const PointA = "6a1f0c2e-1111-4e8b-9a61-5c0d2e7f1a01";
const char* const PointB = "6a1f0c2e-2222-4e8b-9a61-5c0d2e7f1a02";
const char* const PointC = "6a1f0c2e-3333-4e8b-9a61-5c0d2e7f1a03";

// A chunk with spawn points for collectables below it, the simple pool and
// the spawn model, and the chunk's goal handler under test.
class SpawnedGoalsFixture : public SpineTests::SpineFixture {
protected:
    // Types are registered before any template naming them is loaded. The scene registry is
    // static, so it is cleared here and again in the destructor to keep one test's objects out of
    // the next.
    SpawnedGoalsFixture() {
        auto& types = Engine::TypeRegistry::Global();
        Engine::RegisterPlatformBtTypes(types);
        Tundralis::RegisterPlayerTypes(types);
        Tundralis::RegisterUpgradesTypes(types);
        Tundralis::RegisterCombatTypes(types);
        Tundralis::Gameplay::RegisterExpeditionsTypes(types);
        Tundralis::SceneObjectsRegistry::Clear();
        ReadySaving();
        host.WriteContent("templates/Gem.json",
                          R"({"name": "Gem", "components": [{"$type": "Tundralis.Gameplay.SpawnableCollectable"}]})");
        poolSettings.SetPoolItems({{typeid(Collectable), &host.GetRuntime().LoadTemplate("Gem"), 3}});
        pool = Engine::GameObject::Create("SimplePool")->AddComponent<SimpleMultipleTypePool>();
        pool->SetSettings(&poolSettings);
        // The resolver is looked up by entity type, whereas the pool items above are keyed by the
        // kind of object. A derived fixture has to supply both before it can spawn a new kind
        // through the model.
        factory.Add(CollectableEntity, std::type_index(typeid(SpawnableCollectablesSpawnResolver)));
        chunk = Engine::GameObject::Create("Chunk");
    }
    // Goals are disposed while the spawn model still exists, and the model is disposed before it
    // is freed. The registry is emptied last, once nothing here uses it any more.
    ~SpawnedGoalsFixture() override {
        for (auto& goal : goals) goal->Dispose();
        if (model) model->Dispose();
        model.reset();
        Tundralis::SceneObjectsRegistry::Clear();
    }

    void Point(const std::string& name, const char* guid, std::type_index type) {
        auto* object = Engine::GameObject::Create(name);
        // The point is activated after it has its parent, id and type, so it never becomes active
        // half set up.
        object->SetActive(false);
        object->GetTransform().SetParent(&chunk->GetTransform());
        auto* point = object->AddComponent<EntitySpawnPoint>();
        point->Setup(SerializableGuid(guid), type);
        object->SetActive(true);
        // The spawn model is built from this list, so points are added before the first call to
        // Model().
        points.push_back(point);
    }

    // The model is created on first use, which gives derived constructors time to add points,
    // resolvers and pool items. It is also added to the shared models, where a handler can find it
    // during Init.
    EntitiesSpawnModel& Model() {
        if (!model) {
            model = std::make_unique<EntitiesSpawnModel>(models, factory, Tundralis::Scene::E1_TheBeginning, points);
            model->LoadSync();
            models.Add(*model);
        }
        return *model;
    }

    std::vector<ISpawnableEntity*> Listed(std::type_index type) {
        const auto* listed = Model().GetEntitiesByType(type);
        // A type with no listing gives an empty vector. The result is a copy, so a caller can
        // collect or finish entities while looping even if that changes the model's own list.
        return listed != nullptr ? *listed : std::vector<ISpawnableEntity*>{};
    }

    // Entities that are not collectables are skipped, and the order is that of the model's
    // listing.
    std::vector<std::string> ListedPoints(std::type_index type) {
        std::vector<std::string> found;
        for (ISpawnableEntity* entity : Listed(type))
            if (auto* collectable = dynamic_cast<SpawnableCollectable*>(entity))
                found.push_back(collectable->ThisSpawnablePoint());
        return found;
    }

    // Keeps the goal made from `settings`; its completions and progress go to the journal.
    template <typename Goal, typename Settings>
    Goal& Keep(const std::string& id, std::unique_ptr<Settings> settings) {
        // The id is set before the goal is built, because the goal is constructed from these
        // settings.
        settings->SetGoalID(SerializableGuid(id));
        goals.push_back(std::make_unique<Goal>(*settings, models));
        ownedSettings.push_back(std::move(settings));
        // The cast is sound because the last element is the Goal created a few steps above. The
        // returned reference also survives later additions, as the vector holds pointers and the
        // goal itself does not move.
        auto& goal = static_cast<Goal&>(*goals.back());
        subscriptions.emplace_back(goal.Completed, [this](const SerializableGuid& g) { journal.push_back("completed " + *g.Value); });
        // This event carries no id, so the lambda keeps its own copy. Both events write to one
        // journal, which lets tests check their order as well as their number.
        subscriptions.emplace_back(goal.ProgressChanged, [this, id] { journal.push_back("progress " + id); });
        return goal;
    }
    // The spawn model is made first so that the handler finds it among the models. Goals are
    // passed in the order they were kept, and several tests depend on that order to decide which
    // goal comes first.
    void InitHandler(Tundralis::Gameplay::IChunkGoalObjectsHandler& handler) {
        Model();
        std::vector<ChunkGoal*> all;
        for (auto& goal : goals) all.push_back(goal.get());
        handler.Init(models, all);
    }

    Brask::BraskLogCapture braskLog;
    Tests::ModelsByType models;
    SimpleMultipleTypePoolSettings poolSettings;
    SimpleMultipleTypePool* pool = nullptr;
    EntitiesSpawnResolversFactorySettings factory;
    std::vector<EntitySpawnPoint*> points;
    std::unique_ptr<EntitiesSpawnModel> model;
    Engine::GameObject* chunk = nullptr;
    std::vector<std::unique_ptr<ChunkGoal>> goals;
    // Goals are constructed from references to these settings, so the fixture holds on to them
    // until teardown.
    std::vector<std::unique_ptr<Tundralis::Gameplay::ChunkGoalSettings>> ownedSettings;
    std::vector<Engine::Subscription> subscriptions;
    std::vector<std::string> journal;
};

// ---- collect goals ----

class CollectGoalsTest : public SpawnedGoalsFixture {
protected:
    // Three points are available, but a point stays empty unless some goal names it.
    CollectGoalsTest() {
        Point("PointA", PointA, CollectableEntity);
        Point("PointB", PointB, CollectableEntity);
        Point("PointC", PointC, CollectableEntity);
        handler = chunk->AddComponent<CollectItemChunkGoalHandler>();
    }

    CollectItemChunkGoal& Goal(const std::string& id, const char* point) {
        auto settings = std::make_unique<CollectItemChunkGoalSettings>();
        settings->SetItemId(Tundralis::ItemId::Wood);
        settings->SetPointId(SerializableGuid(point));
        return Keep<CollectItemChunkGoal>(id, std::move(settings));
    }

    void Init() { InitHandler(*handler); }

    // Null means nothing listed stands on the point, either because nothing was spawned there or
    // because it has been collected.
    SpawnableCollectable* CollectableOn(const char* point) {
        for (ISpawnableEntity* entity : Listed(CollectableEntity))
            if (auto* c = dynamic_cast<SpawnableCollectable*>(entity); c && c->ThisSpawnablePoint() == point) return c;
        return nullptr;
    }

    std::vector<std::string> Remaining() const {
        std::vector<std::string> texts;
        // A guid without a value is written as a marker, so it shows up in a failed comparison
        // instead of being dereferenced.
        for (const auto& p : handler->NotCollectedObjectPoints()) texts.push_back(p.Value.value_or("<none>"));
        return texts;
    }

    CollectItemChunkGoalHandler* handler = nullptr;
};

// Two goals use points A and B, and C must remain empty. Init connects the handler to its goals,
// and ChunkLoaded does the spawning. Collecting on A has to report progress before completion,
// take A off both lists and leave the goal on B open.
TEST_F(CollectGoalsTest, AFreshVisitPlacesOneCollectablePerGoalAndAPickUpCompletesItsGoalOnce) {
    CollectItemChunkGoal& first = Goal("goal-1", PointA);
    CollectItemChunkGoal& second = Goal("goal-2", PointB);
    Init();
    handler->ChunkLoaded();

    EXPECT_EQ(ListedPoints(CollectableEntity), (std::vector<std::string>{PointA, PointB}));
    EXPECT_EQ(Remaining(), (std::vector<std::string>{PointA, PointB}));
    SpawnableCollectable* gem = CollectableOn(PointA);
    ASSERT_NE(gem, nullptr);
    ASSERT_EQ(gem->DropForCollectable().Items().size(), 1u);
    EXPECT_EQ(gem->DropForCollectable().Items()[0].GetItemId(), Tundralis::ItemId::Wood);
    EXPECT_EQ(gem->DropForCollectable().Items()[0].Amount(), 1);
    auto targets = handler->ProvideCameraTargets(SerializableGuid("goal-2"));
    ASSERT_EQ(targets.size(), 1u);
    // The request names the second goal, so the target must be the collectable on B although the
    // one on A is listed first.
    EXPECT_EQ(targets[0], static_cast<Tundralis::Gameplay::ICameraFocusable*>(CollectableOn(PointB)));

    gem->Collect();
    gem->Collect();  // a second raise of the released object changes nothing

    EXPECT_TRUE(first.CheckCompletion());
    EXPECT_FALSE(second.CheckCompletion());
    EXPECT_EQ(journal, (std::vector<std::string>{"progress goal-1", "completed goal-1"}));
    EXPECT_EQ(ListedPoints(CollectableEntity), std::vector<std::string>{PointB});
    EXPECT_EQ(Remaining(), std::vector<std::string>{PointB});
    EXPECT_TRUE(handler->ProvideCameraTargets(SerializableGuid("goal-1")).empty());
    EXPECT_EQ(first.GetProgress(), (std::pair<std::int32_t, std::int32_t>{1, 1}));
}

// One resume scenario: the records loaded before the chunk is reported as loaded, and the points
// that should then hold a collectable. Records are held by base pointer so that plain ones and
// ones with a point list can be mixed.
struct ResumeCase {
    const char* name;
    std::vector<std::shared_ptr<ChunkGoalHandlerData>> records;
    std::vector<std::string> spawned;
};

class CollectGoalsResume : public CollectGoalsTest, public ::testing::WithParamInterface<ResumeCase> {};

TEST_P(CollectGoalsResume, SpawnsWhatTheRecordsListOrEveryGoalsCollectableWithoutAList) {
    Goal("goal-1", PointA);
    Goal("goal-2", PointB);
    Init();
    // Records are loaded after Init, when the handler knows its goals, and before ChunkLoaded,
    // which decides from them what to spawn.
    for (const auto& record : GetParam().records) handler->LoadProgress(*record);
    handler->ChunkLoaded();

    EXPECT_EQ(ListedPoints(CollectableEntity), GetParam().spawned);
    // The rfind call with position 0 is a prefix test: \"completed goal-1\" matches and \"progress
    // goal-1\" does not. Progress lines are therefore allowed while loading.
    EXPECT_TRUE(std::none_of(journal.begin(), journal.end(),
                             [](const std::string& line) { return line.rfind("completed", 0) == 0; }))
        << "a loaded goal completes without the event";
    // Dispose is called inside the test so that its effect can be seen while the spawn model is
    // still alive.
    handler->Dispose();
    EXPECT_TRUE(Listed(CollectableEntity).empty()) << "Dispose releases what it registered";
}

// A base record holds a value but no point list. That differs from an empty list: the handler then
// falls back to the collectables of its goals.
std::shared_ptr<ChunkGoalHandlerData> Plain(const char* goal, int value) {
    return std::make_shared<ChunkGoalHandlerData>(SerializableGuid(goal), value);
}
// Builds the derived record, whose list names the points that were still uncollected when it was
// saved.
std::shared_ptr<ChunkGoalHandlerData> WithPoints(const char* goal, int value, std::vector<const char*> points) {
    std::vector<SerializableGuid> ids;
    for (const char* point : points) ids.emplace_back(point);
    return std::make_shared<CollectedObjectsChunkGoalHandlerData>(SerializableGuid(goal), value, std::move(ids));
}

// With a list, only the listed point B is filled. With a plain record for goal-1, both A and B are
// filled even though goal-1 is already met. When both goals are met, nothing is spawned. The case
// name becomes part of the test's name, so it has to be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Records, CollectGoalsResume,
    ::testing::Values(ResumeCase{"OneCollectedTheOthersPointListed",
                                 {WithPoints("goal-1", 1, {PointB}), WithPoints("goal-2", 0, {PointB})},
                                 {PointB}},
                      ResumeCase{"PlainRecordsCarryNoList", {Plain("goal-1", 1)}, {PointA, PointB}},
                      ResumeCase{"EveryGoalCollected", {Plain("goal-1", 1), Plain("goal-2", 1)}, {}}),
    [](const ::testing::TestParamInfo<ResumeCase>& info) { return std::string(info.param.name); });

TEST_F(CollectGoalsTest, ACollectedGoalsCollectableSpawnedAgainOnlyRaisesProgress) {
    CollectItemChunkGoal& goal = Goal("goal-1", PointA);
    Goal("goal-2", PointB);
    Init();
    // A plain record is used on purpose: it marks the goal as met but has no list, so the
    // collectable on A is spawned once more.
    handler->LoadProgress(ChunkGoalHandlerData(SerializableGuid("goal-1"), 1));
    handler->ChunkLoaded();
    // Loading may report progress of its own, so the journal is emptied to leave just what the
    // pick-up causes.
    journal.clear();

    SpawnableCollectable* gem = CollectableOn(PointA);
    ASSERT_NE(gem, nullptr);
    gem->Collect();

    EXPECT_TRUE(goal.CheckCompletion());
    // The goal was complete before the pick-up, so no second completion may follow; the point
    // still leaves the uncollected list.
    EXPECT_EQ(journal, std::vector<std::string>{"progress goal-1"});
    EXPECT_EQ(Remaining(), std::vector<std::string>{PointB});
}

// Both goals name point C, which can hold one collectable. It is tied to the first goal, and
// collecting it must not complete the second, which has neither a collectable nor a camera target.
TEST_F(CollectGoalsTest, TwoGoalsOnOnePointShareNothingTheCollectableServesTheFirst) {
    CollectItemChunkGoal& first = Goal("goal-1", PointC);
    CollectItemChunkGoal& second = Goal("goal-2", PointC);
    Init();
    handler->ChunkLoaded();  // the second spawn finds the point used (logged by the spawn system)

    EXPECT_EQ(ListedPoints(CollectableEntity), std::vector<std::string>{PointC});
    EXPECT_EQ(handler->CollectableOf(first), CollectableOn(PointC));
    EXPECT_EQ(handler->CollectableOf(second), nullptr);
    EXPECT_TRUE(handler->ProvideCameraTargets(SerializableGuid("goal-2")).empty());
    CollectableOn(PointC)->Collect();
    EXPECT_TRUE(first.CheckCompletion());
    EXPECT_FALSE(second.CheckCompletion());
}

TEST(CollectedObjectsRecord, IsWrittenWithItsTypeAndPointsAndReadBackAsItsClass) {
    auto& types = Engine::TypeRegistry::Global();
    Tundralis::Gameplay::RegisterExpeditionsTypes(types);
    const Brask::JsonSerializer serializer(SerializationConfig::BaseJsonSerializerSettings());
    // The vector holds base pointers, the form in which goal records are saved, so the derived
    // class can be restored only through the type written beside its data.
    std::vector<std::shared_ptr<ChunkGoalHandlerData>> records = {std::make_shared<CollectedObjectsChunkGoalHandlerData>(
        SerializableGuid("goal-1"), 0, std::vector<SerializableGuid>{SerializableGuid(PointA), SerializableGuid(PointB)})};
    // An ordered JSON object keeps keys in the order they were written, so looking at the first
    // key really tests that the type comes first.
    nlohmann::ordered_json json;
    serializer.Write(json, records);
    ASSERT_TRUE(json.is_array());
    EXPECT_EQ(json[0].begin().key(), "$type");
    EXPECT_EQ(json[0]["notCollectedObjectsPoints"][1]["Value"], PointB);

    std::vector<std::shared_ptr<ChunkGoalHandlerData>> read;
    serializer.Read(json, read);
    ASSERT_EQ(read.size(), 1u);
    // The cast fails if the record came back as the base class, in which case its point list would
    // be lost.
    auto* record = dynamic_cast<CollectedObjectsChunkGoalHandlerData*>(read[0].get());
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->goalID, SerializableGuid("goal-1"));
    ASSERT_EQ(record->notCollectedObjectsPoints.size(), 2u);
    EXPECT_EQ(record->notCollectedObjectsPoints[0], SerializableGuid(PointA));
}

// ---- spawned-objects goals ----

// Crates (state-changeable objects of two states) spawned by the chunk's
// goals, loot caches beside them, and the chunk's settings for both.
class SpawnedObjectsGoalsTest : public SpawnedGoalsFixture {
protected:
    // Plays the chunk's source of object settings. It gives the same crate settings for whatever
    // object id is asked, so each spawned object finds an override.
    class ChunkSettings : public Tundralis::ModelBase,
                          public Tundralis::Gameplay::Expeditions::IChunkObjectSettingsOverride {
    public:
        bool TryGetOverriddenSettings(Tundralis::UpgradableObjectId,
                                      const Tundralis::StateChangeableObjectSettings*& settings) const override {
            // The caller receives a pointer to the member, not a copy, so it is good for as long
            // as this object lives.
            settings = &crateSettings;
            return true;
        }
        Tundralis::StateChangeableObjectSettings crateSettings{"Crate", 0.0f, "", {}};
    };

    SpawnedObjectsGoalsTest() {
        // The %s is filled with the kind of object, so the crate and cache templates differ in
        // their name and spawnable type alone. The two state names match the child objects that
        // templateOf adds.
        const char* entity = R"({"$type": "Tundralis.StateChangableObjectEntity", "fields": {
            "_upgradableId": "LockedChest", "_spawnableType": "%s", "_states": ["Closed", "Open"]}})";
        auto templateOf = [&](const char* name, const char* subType) {
            char fields[512];
            // snprintf is bounded by the buffer size. The entity text is a few hundred characters
            // at most with either type name, so it fits in 512; a longer one would be cut short
            // and give broken JSON.
            std::snprintf(fields, sizeof fields, entity, subType);
            return std::string(R"({"name": ")") + name + R"(", "components": [)" + fields +
                   R"(], "children": [{"name": "Closed", "components": [{"$type": "Tundralis.UpgradableObjectLevel"}]},
                                      {"name": "Open", "components": [{"$type": "Tundralis.UpgradableObjectLevel"}]}]})";
        };
        host.WriteContent("templates/Crate.json", templateOf("Crate", "Tundralis.EntitiesSpawnSystem.LootCrate"));
        host.WriteContent("templates/Cache.json", templateOf("Cache", "Tundralis.EntitiesSpawnSystem.LootCache"));
        // The whole list is given again, the Gem from the base fixture included, and then handed
        // to the pool once more so that it knows the crate and the cache.
        poolSettings.SetPoolItems({{typeid(Collectable), &host.GetRuntime().LoadTemplate("Gem"), 3},
                                   {typeid(LootCrate), &host.GetRuntime().LoadTemplate("Crate"), 4},
                                   {typeid(LootCache), &host.GetRuntime().LoadTemplate("Cache"), 1}});
        pool->SetSettings(&poolSettings);
        // This must happen before the first Model() call, which passes the factory to the spawn
        // model.
        factory.Add(ChangeableEntity, std::type_index(typeid(StateChangeableObjectsSpawnResolver)));
        models.Add(chunkSettings);
        Point("PointA", PointA, ChangeableEntity);
        Point("PointB", PointB, ChangeableEntity);
        Point("PointC", PointC, ChangeableEntity);
        handler = chunk->AddComponent<SpawnedObjectsChunkGoalHandler>();
    }

    // The goal asks for a kind and a number of objects, not for certain points; the spawn system
    // chooses among the free ones. Tests therefore go through Objects() unless they have placed an
    // object themselves.
    SpawnedObjectsChunkGoal& Goal(const std::string& id, int count) {
        auto settings = std::make_unique<SpawnedObjectsChunkGoalSettings>();
        settings->SetObjectType("Tundralis.EntitiesSpawnSystem.LootCrate");
        settings->SetObjectCount(count);
        return Keep<SpawnedObjectsChunkGoal>(id, std::move(settings));
    }
    void Init() { InitHandler(*handler); }
    std::vector<StateChangableObjectEntity*> Objects() {
        std::vector<StateChangableObjectEntity*> objects;
        for (ISpawnableEntity* entity : Listed(ChangeableEntity))
            objects.push_back(dynamic_cast<StateChangableObjectEntity*>(entity));
        return objects;
    }
    // Gives null for an empty point, which the resume test uses to show that nothing was placed
    // there.
    StateChangableObjectEntity* On(const char* point) {
        for (StateChangableObjectEntity* object : Objects())
            if (object->SpawnPointID() == point) return object;
        return nullptr;
    }

    ChunkSettings chunkSettings;
    SpawnedObjectsChunkGoalHandler* handler = nullptr;
};

TEST_F(SpawnedObjectsGoalsTest, AFreshChunkSpawnsTheCountAndTheLastFinishedObjectCompletesTheGoalOnce) {
    SpawnedObjectsChunkGoal& goal = Goal("goal-1", 3);
    Init();
    handler->ChunkLoaded();
    ASSERT_EQ(Objects().size(), 3u);

    // Objects() returns a copy, so finishing an object inside the loop cannot disturb the
    // iteration. Each of the three reports progress, and the third also completes the goal, which
    // gives the four journal lines below.
    for (StateChangableObjectEntity* object : Objects()) object->ForceMaxUpgrade();

    EXPECT_TRUE(goal.IsCompleted());
    EXPECT_EQ(goal.GetProgress(), (std::pair<std::int32_t, std::int32_t>{3, 3}));
    EXPECT_EQ(journal, (std::vector<std::string>{"progress goal-1", "progress goal-1", "progress goal-1",
                                                 "completed goal-1"}));
    Objects()[0]->ForceMaxUpgrade();  // a finished object is no longer heard
    EXPECT_EQ(goal.ObjectsInteracted(), 3);
}

// The goals ask for 1 + 2 = 3 objects. An object is not tied to the goal that caused it to spawn:
// the first one finished fills goal-1 at 1 of 1, and the next two go to goal-2.
TEST_F(SpawnedObjectsGoalsTest, ObjectsCountForTheFirstOpenGoalThenForTheNext) {
    SpawnedObjectsChunkGoal& first = Goal("goal-1", 1);
    SpawnedObjectsChunkGoal& second = Goal("goal-2", 2);
    Init();
    handler->ChunkLoaded();
    ASSERT_EQ(Objects().size(), 3u);

    Objects()[0]->ForceMaxUpgrade();
    EXPECT_TRUE(first.IsCompleted());
    EXPECT_EQ(second.ObjectsInteracted(), 0);
    Objects()[1]->ForceMaxUpgrade();
    Objects()[2]->ForceMaxUpgrade();
    EXPECT_EQ(first.ObjectsInteracted(), 1);
    EXPECT_TRUE(second.IsCompleted());
}

TEST_F(SpawnedObjectsGoalsTest, AResumedChunkBringsBackExactlyItsSavedObjectsOnTheirPointsAndStates) {
    SpawnedObjectsChunkGoal& goal = Goal("goal-1", 3);
    Init();
    Tundralis::ChangeableObjectSaveData open;
    // One saved object is in state 1 and the other keeps the default state, so the test can tell
    // whether the states were restored to the right points.
    open.CurrentStateIndex = 1;
    std::vector<SpawnedChangeableObjectSave> saved = {{SerializableGuid(PointA), open},
                                                      {SerializableGuid(PointC), Tundralis::ChangeableObjectSaveData{}}};
    // The record is a temporary, so the handler has to take what it needs from it during this
    // call. The value 1 becomes the goal's count, and the two saved objects replace the three the
    // goal would otherwise ask for.
    handler->LoadProgress(SpawnedObjectsChunkGoalHandlerData(SerializableGuid("goal-1"), 1, saved));
    handler->ChunkLoaded();

    EXPECT_EQ(goal.ObjectsInteracted(), 1);
    ASSERT_EQ(Objects().size(), 2u) << "the saved objects, whatever the goal's count";
    ASSERT_NE(On(PointA), nullptr);
    ASSERT_NE(On(PointC), nullptr);
    EXPECT_EQ(On(PointA)->CurrentStateIndex(), 1);
    EXPECT_EQ(On(PointC)->CurrentStateIndex(), 0);
    EXPECT_EQ(On(PointB), nullptr);
}

TEST_F(SpawnedObjectsGoalsTest, TheTotalIsClampedToTheObjectCount) {
    SpawnedObjectsChunkGoal& goal = Goal("goal-1", 3);
    // The goal has 3 objects, so -1 is raised to 0, 2 is kept and 10 is lowered to 3.
    for (const auto& [given, total] : std::vector<std::pair<int, int>>{{-1, 0}, {2, 2}, {10, 3}}) {
        goal.SetTotalValue(given);
        EXPECT_EQ(goal.TotalObjects(), total) << given;
    }
    // The loop leaves the total at 3, so it has to be brought back to 0 before completion is
    // checked.
    goal.SetTotalValue(-1);
    EXPECT_TRUE(goal.CheckCompletion()) << "a total of 0 is met at once";
}

TEST_F(SpawnedObjectsGoalsTest, LootCachesAreNoCameraTargetsButStillCountAndTheNearestObjectIsOffered) {
    SpawnedObjectsChunkGoal& goal = Goal("goal-1", 2);
    Init();
    EXPECT_TRUE(handler->ProvideCameraTargets(SerializableGuid("goal-1")).empty()) << "nothing spawned yet";
    // The cache is spawned straight through the model, without ChunkLoaded, so the test controls
    // which kind stands on which point. The handler still has to notice it, because it listens to
    // the spawn model.
    Model().ForceEntitySpawn(ChangeableEntity, std::type_index(typeid(LootCache)), {}, SerializableGuid(PointA), false, false);
    ASSERT_EQ(Objects().size(), 1u);
    EXPECT_TRUE(handler->ProvideCameraTargets(SerializableGuid("goal-1")).empty());

    Model().ForceEntitySpawn(ChangeableEntity, std::type_index(typeid(LootCrate)), {}, SerializableGuid(PointB), false, false);
    Model().ForceEntitySpawn(ChangeableEntity, std::type_index(typeid(LootCrate)), {}, SerializableGuid(PointC), false, false);
    // The crates are moved so that C, at 5, is nearer than B, at 30. C was spawned after B, so
    // taking the first in the list would give the wrong answer.
    On(PointB)->GetTransform()->SetPosition({30, 0, 0});
    On(PointC)->GetTransform()->SetPosition({5, 0, 0});
    // The id belongs to no goal, yet a target is returned: this handler offers the nearest spawned
    // object whichever goal is asked for.
    EXPECT_EQ(handler->ProvideCameraTargets(SerializableGuid("any")),
              (std::vector<Tundralis::Gameplay::ICameraFocusable*>{On(PointC)}));

    On(PointA)->ForceMaxUpgrade();  // the loot cache is a spawned state-changeable object too
    // The goal wants crates, but the finished cache counts as well, giving 1 of 2.
    EXPECT_EQ(goal.ObjectsInteracted(), 1);
}

TEST(SpawnedObjectsRecord, IsWrittenWithItsTypeAndObjectsAndReadBackAsItsClass) {
    auto& types = Engine::TypeRegistry::Global();
    Tundralis::Gameplay::RegisterExpeditionsTypes(types);
    const Brask::JsonSerializer serializer(SerializationConfig::BaseJsonSerializerSettings());
    // The nested save data gets an id, a state, an applied item and a time, so the equality check
    // at the end covers the inner record too.
    Tundralis::ChangeableObjectSaveData data;
    data.Id = "9b0e5a34-52f1-4c55-8d1e-1f0e0d6a3c21";
    data.CurrentStateIndex = 1;
    data.AppliedItems.emplace_back(Tundralis::ItemId::Wood, 4);
    data.UpgradeDoneTime = 1800000000;
    std::vector<std::shared_ptr<ChunkGoalHandlerData>> records = {std::make_shared<SpawnedObjectsChunkGoalHandlerData>(
        SerializableGuid("goal-1"), 2, std::vector<SpawnedChangeableObjectSave>{{SerializableGuid(PointA), data}})};
    nlohmann::ordered_json json;
    serializer.Write(json, records);
    ASSERT_TRUE(json.is_array());
    EXPECT_EQ(json[0].begin().key(), "$type");
    EXPECT_EQ(json[0]["savedSpawnedChangeableObjects"][0]["spawnPointId"]["Value"], PointA);
    EXPECT_EQ(json[0]["savedSpawnedChangeableObjects"][0]["saveData"]["CurrentStateIndex"], 1);

    std::vector<std::shared_ptr<ChunkGoalHandlerData>> read;
    serializer.Read(json, read);
    ASSERT_EQ(read.size(), 1u);
    auto* record = dynamic_cast<SpawnedObjectsChunkGoalHandlerData*>(read[0].get());
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->currentValue, 2);
    ASSERT_EQ(record->savedSpawnedChangeableObjects.size(), 1u);
    // Comparing whole values checks the point and all of the save data compared by the type's
    // equality, not just the fields looked up in the JSON above.
    EXPECT_EQ(record->savedSpawnedChangeableObjects[0], (SpawnedChangeableObjectSave{SerializableGuid(PointA), data}));
}

// ---- kill goals ----

// Enemies made from a template and announced by the spawn model as its
// resolver would, on enemy points below the chunk's handler.
class KillGoalsTest : public SpawnedGoalsFixture {
protected:
    // No resolver is added for enemies, so the model is not asked to spawn them here. Spawn makes
    // them and raises the model's event in its place.
    KillGoalsTest() {
        host.WriteContent("templates/Wolf.json", R"({"name": "Wolf", "components": [
            {"$type": "Tundralis.Gameplay.Enemies.Enemy", "fields": {"_enemyType": "Tundralis.EntitiesSpawnSystem.WolfEnemyNormal"}}]})");
        handler = chunk->AddComponent<EnemiesChunkGoalHandler>();
        Point("PointA", PointA, EnemyEntity);
        Point("PointB", PointB, EnemyEntity);
        Point("PointC", PointC, EnemyEntity);
    }

    // The goal watches spawn points, not enemies: an enemy counts because of the point it appears
    // on.
    KillEnemiesChunkGoal& Goal(const std::string& id, std::vector<const char*> monitored) {
        auto settings = std::make_unique<KillEnemiesChunkGoalSettings>();
        std::vector<SerializableGuid> points;
        for (const char* point : monitored) points.emplace_back(point);
        settings->SetMonitoredSpawnPoints(std::move(points));
        return Keep<KillEnemiesChunkGoal>(id, std::move(settings));
    }
    void Init() { InitHandler(*handler); }

    // Makes a wolf and announces it on the matching point, which is how the handler learns of it.
    // The wolf is not moved to that point, so tests about distance set positions themselves. With
    // an unknown point the wolf exists but nobody is told.
    Enemy* Spawn(const char* point, SpawnParams params = {}) {
        Engine::GameObject* object = host.GetRuntime().Instantiate(host.GetRuntime().LoadTemplate("Wolf"));
        auto* enemy = object->GetComponent<Enemy>();
        enemy->SetIsReadyToRelease(false);  // as its resolver's spawn leaves it
        for (EntitySpawnPoint* candidate : points)
            if (candidate->SpawnPointId() == SerializableGuid(point)) Model().EntityOnPointSpawned.Raise(*enemy, *candidate, params);
        return enemy;
    }
    // Only the event before release is raised. The object stays in the scene and its
    // ready-to-release flag does not change, so the same pointer can still be used afterwards.
    void Kill(Enemy& enemy) { Model().BeforeReleased.Raise(enemy); }
    // Turns a goal's records into lines of point and state, such as the id of point C followed by
    // \"alive\", so that a failed comparison is readable. A goal without records gives an empty
    // list.
    std::vector<std::string> EntriesOf(const SerializableGuid& goal) {
        std::vector<std::string> texts;
        for (const auto& record : handler->SpawnInfoPerGoal())
            if (record->goalID == goal)
                for (const SpawnInfo& info : record->goalsSpawnInfo)
                    texts.push_back(*info.spawnPointId.Value + (info.killed ? " dead" : " alive"));
        return texts;
    }

    EnemiesChunkGoalHandler* handler = nullptr;
};

TEST_F(KillGoalsTest, AGoalCountsTheEnemiesOnItsPointsAndCompletesOnceWhenAllAreDead) {
    KillEnemiesChunkGoal& goal = Goal("goal-1", {PointA, PointB});
    Init();
    // The total is 0 before anything spawns. Treating 0 of 0 as met would complete the goal at
    // once, so it has to be invalid and incomplete instead.
    EXPECT_FALSE(goal.IsValid()) << "no enemy yet: not shown, never complete";
    EXPECT_FALSE(goal.CheckCompletion());

    Enemy* first = Spawn(PointA);
    Enemy* second = Spawn(PointB);
    // Point C is not watched by the goal, so this enemy is filed under the untracked id and the
    // total stays at 2.
    Enemy* stranger = Spawn(PointC);
    EXPECT_EQ(goal.GetProgress(), (std::pair<std::int32_t, std::int32_t>{0, 2}));
    EXPECT_EQ(EntriesOf(EnemiesChunkGoalHandler::UNTRACKED_GOAL_ID), std::vector<std::string>{std::string(PointC) + " alive"});

    // Killing the untracked enemy first shows that it adds no journal line: the two progress lines
    // come from the enemies on A and B.
    Kill(*stranger);
    Kill(*first);
    EXPECT_FALSE(goal.CheckCompletion());
    Kill(*second);
    EXPECT_TRUE(goal.CheckCompletion());
    EXPECT_EQ(journal, (std::vector<std::string>{"progress goal-1", "progress goal-1", "completed goal-1"}))
        << "the untracked death counts for nothing";

    // A respawn on a counted point resets it without growing the total.
    Enemy* again = Spawn(PointA);
    // The enemy on A is alive again while the one on B is still dead, hence 1 of 2. Counting the
    // respawn as a new enemy would give a total of 3.
    EXPECT_EQ(goal.GetProgress(), (std::pair<std::int32_t, std::int32_t>{1, 2}));
    Kill(*again);
    EXPECT_EQ(journal.back(), "progress goal-1") << "completion is reported once";
}

// Point A is watched by both goals and goes to the first one, which leaves the second with B
// alone, so each goal has a total of 1.
TEST_F(KillGoalsTest, APointMonitoredTwiceCountsForTheFirstGoalAndAnUntrackedEntryMovesUnderItsGoal) {
    KillEnemiesChunkGoal& first = Goal("goal-1", {PointA});
    KillEnemiesChunkGoal& second = Goal("goal-2", {PointA, PointB});
    // A loaded record left point B untracked.
    auto untracked = std::make_shared<SpawnInfoPerGoalData>(EnemiesChunkGoalHandler::UNTRACKED_GOAL_ID, 0);
    SpawnInfo old;
    old.spawnPointId = SerializableGuid(PointB);
    old.spawned = true;
    // The old entry is marked killed. When an enemy appears on B again, the entry has to become
    // alive as well as move to goal-2, and none may stay behind under the untracked id.
    old.killed = true;
    untracked->goalsSpawnInfo.push_back(old);
    Init();
    // The record is loaded after Init, so the handler already knows that B belongs to goal-2 when
    // the new enemy is announced.
    handler->LoadProgress(*untracked);

    Spawn(PointA);
    Spawn(PointB);
    EXPECT_EQ(first.TotalEnemies(), 1);
    EXPECT_EQ(second.TotalEnemies(), 1) << "point A went to the first goal only";
    EXPECT_EQ(EntriesOf(SerializableGuid("goal-2")), std::vector<std::string>{std::string(PointB) + " alive"});
    EXPECT_TRUE(EntriesOf(EnemiesChunkGoalHandler::UNTRACKED_GOAL_ID).empty());
}

TEST_F(KillGoalsTest, CameraTargetsAreTheNearestLivingEnemyOfTheGoal) {
    Goal("goal-1", {PointA, PointB});
    Init();
    EXPECT_TRUE(handler->ProvideCameraTargets(SerializableGuid("goal-1")).empty());
    // The farther enemy is spawned first, so the order of spawning alone would pick the wrong one.
    Enemy* far = Spawn(PointA);
    Enemy* near = Spawn(PointB);
    far->GetTransform()->SetPosition({40, 0, 0});
    near->GetTransform()->SetPosition({3, 0, 0});
    EXPECT_EQ(handler->ProvideCameraTargets(SerializableGuid("goal-1")),
              (std::vector<Tundralis::Gameplay::ICameraFocusable*>{near}));
    // An enemy that is ready to be released no longer counts as living. The target moves on to the
    // next nearest, and once both are marked there is none.
    near->SetIsReadyToRelease(true);
    EXPECT_EQ(handler->ProvideCameraTargets(SerializableGuid("goal-1")),
              (std::vector<Tundralis::Gameplay::ICameraFocusable*>{far}));
    far->SetIsReadyToRelease(true);
    EXPECT_TRUE(handler->ProvideCameraTargets(SerializableGuid("goal-1")).empty());
}

TEST_F(KillGoalsTest, TheSavedRecordCarriesTheSpawnsAndTheUntrackedOneTheActivatedGroups) {
    Goal("goal-1", {PointA});
    Init();
    std::shared_ptr<SpawnInfoPerGoalData> record;
    EXPECT_FALSE(handler->TryGetSpawnInfoData(SerializableGuid("goal-1"), record)) << "nothing spawned yet";
    // The spawn parameter is given as a type and has to end up in the record as an id, so that it
    // can be written to a save.
    Spawn(PointA, {typeid(Tundralis::EntitiesSpawnSystem::EnemyTheme_Military_Param)});
    ASSERT_TRUE(handler->TryGetSpawnInfoData(SerializableGuid("goal-1"), record));
    ASSERT_EQ(record->goalsSpawnInfo.size(), 1u);
    const SpawnInfo& info = record->goalsSpawnInfo[0];
    // The entity type and its subtype are stored as registered names. The subtype comes from the
    // field set in the Wolf template.
    EXPECT_EQ(info.enemyTypeId, Engine::TypeRegistry::Global().NameOf(typeid(Enemy)));
    EXPECT_EQ(info.enemySubTypeId,
              Engine::TypeRegistry::Global().NameOf(typeid(Tundralis::EntitiesSpawnSystem::WolfEnemyNormal)));
    ASSERT_TRUE(info.spawnParamIds.has_value());
    EXPECT_EQ(info.spawnParamIds->size(), 1u);
    EXPECT_FALSE(record->activatedGroupIds.has_value()) << "only the untracked record carries the groups";
    std::shared_ptr<SpawnInfoPerGoalData> untracked;
    // The untracked record is available although no untracked enemy was spawned, because it also
    // carries the list of activated groups.
    ASSERT_TRUE(handler->TryGetSpawnInfoData(EnemiesChunkGoalHandler::UNTRACKED_GOAL_ID, untracked));
    EXPECT_TRUE(untracked->activatedGroupIds.has_value());

    const Brask::JsonSerializer serializer(SerializationConfig::BaseJsonSerializerSettings());
    std::vector<std::shared_ptr<ChunkGoalHandlerData>> records = {record};
    nlohmann::ordered_json json;
    serializer.Write(json, records);
    EXPECT_EQ(json[0].begin().key(), "$type");
    EXPECT_FALSE(json[0]["goalsSpawnInfo"][0].contains("enemy")) << "the live enemy is not saved";
    // This enemy was not spawned by a group, and the missing group is written as null instead of
    // being left out.
    EXPECT_TRUE(json[0]["goalsSpawnInfo"][0]["groupId"].is_null());
    std::vector<std::shared_ptr<ChunkGoalHandlerData>> read;
    serializer.Read(json, read);
    auto* back = dynamic_cast<SpawnInfoPerGoalData*>(read.at(0).get());
    ASSERT_NE(back, nullptr);
    ASSERT_EQ(back->goalsSpawnInfo.size(), 1u);
    EXPECT_EQ(back->goalsSpawnInfo[0].enemySubTypeId, info.enemySubTypeId);
    // The reference to the live enemy is absent from the JSON, so it is null after reading; code
    // that uses a loaded entry has to expect that.
    EXPECT_EQ(back->goalsSpawnInfo[0].enemy.Get(), nullptr);
}

TEST_F(KillGoalsTest, ARestoredGoalIsCompleteFromItsRecordsWithoutRaisingCompletion) {
    KillEnemiesChunkGoal& goal = Goal("goal-1", {PointA});
    Init();
    // The record already holds a spawned and killed enemy on the goal's own point, which makes the
    // goal 1 of 1 without any enemy in the scene.
    auto saved = std::make_shared<SpawnInfoPerGoalData>(SerializableGuid("goal-1"), 1);
    SpawnInfo dead;
    dead.spawnPointId = SerializableGuid(PointA);
    dead.spawned = true;
    dead.killed = true;
    saved->goalsSpawnInfo.push_back(dead);
    handler->LoadProgress(*saved);
    EXPECT_TRUE(goal.CheckCompletion());
    // Loading reports progress so that displays can follow, but no completion: that event is kept
    // for goals finished during play.
    EXPECT_EQ(journal, std::vector<std::string>{"progress goal-1"});
    handler->ChunkLoaded();  // no chunk config here: nothing to spawn or restore
    EXPECT_EQ(goal.GetProgress(), (std::pair<std::int32_t, std::int32_t>{1, 1}));
}

// ---- enemy horde goals ----

// A horde area with two spawn points (switched on only while the horde is
// out) and its destination zone, the areas model, and the chunk's handler.
class HordeGoalsTest : public SpawnedGoalsFixture {
protected:
    // The default area of the goals made below, and the id under which the fixture's area is set
    // up.
    static constexpr const char* AreaId = "5a5a5a5a-0000-4000-8000-0000000000aa";

    HordeGoalsTest() {
        host.WriteContent("templates/Wolf.json", R"({"name": "Wolf", "components": [
            {"$type": "Tundralis.Gameplay.Enemies.Enemy", "fields": {"_enemyType": "Tundralis.EntitiesSpawnSystem.WolfEnemyNormal"}}]})");
        // The points come first, because Model() is called further down and builds the spawn model
        // from them.
        Point("PointA", PointA, EnemyEntity);
        Point("PointB", PointB, EnemyEntity);
        auto* zoneObject = Engine::GameObject::Create("Destination");
        zone = zoneObject->AddComponent<HordeDestinationZone>();
        auto* areaObject = Engine::GameObject::Create("HordeArea");
        // The area is kept inactive until its behaviour and points are assigned, and is registered
        // with the areas model only after it has been activated.
        areaObject->SetActive(false);
        auto* behaviourObject = Engine::GameObject::Create("HordeBehaviour");
        behaviourObject->GetTransform().SetParent(&areaObject->GetTransform());
        behaviourObject->AddComponent<EnemyHordeAreaBehavior>()->Setup(zone, false, {}, {}, true);
        area = areaObject->AddComponent<EnemyArea>();
        area->Setup(SerializableGuid(AreaId), {10, 10, 10}, {SerializableGuid(PointA), SerializableGuid(PointB)},
                    {behaviourObject});
        areaObject->SetActive(true);
        // The areas model works with the spawn model, so Model() is created here and both are in
        // the shared models before a handler is initialised.
        areas = std::make_unique<EnemiesAreasModel>(models, &Model());
        models.Add(*areas);
        areas->RegisterArea(*area);
        vcam = Engine::GameObject::Create("ActionCam")->AddComponent<Engine::VirtualCamera>();
        // The camera starts switched off, so a test that finds it on knows that the failure
        // sequence did it.
        vcam->SetEnabled(false);
        handler = chunk->AddComponent<EnemyHordeChunkGoalHandler>();
        handler->Setup(nullptr, vcam);
        // Both events are counted from the start, which lets a test tell a single arrival or
        // restart from a repeated one.
        reached = Engine::Subscription(handler->_enemiesHordeReachedDestination, [this] { ++arrivals; });
        restarted = Engine::Subscription(handler->_hordeRestarted, [this] { ++restarts; });
    }
    // This runs before the base destructor, so the handler and then the areas model let go while
    // the goals and the spawn model still exist. The base fixture disposes those afterwards.
    ~HordeGoalsTest() override {
        if (handler != nullptr) handler->Dispose();
        if (areas) areas->Dispose();
    }

    // The goal sends one wave of wolves into the given area. The area id is what links the goal to
    // the registered area.
    EnemyHordeChunkGoal& Goal(const std::string& id, const char* areaId = AreaId) {
        auto settings = std::make_unique<EnemyHordeChunkGoalSettings>();
        settings->SetAreaId(SerializableGuid(areaId));
        Tundralis::Gameplay::Enemies::WaveSystem::EnemyWave wave;
        wave.Setup(std::type_index(typeid(Enemy)), std::type_index(typeid(Tundralis::EntitiesSpawnSystem::WolfEnemyNormal)), {});
        settings->SetWaveSettings(wave);
        return Keep<EnemyHordeChunkGoal>(id, std::move(settings));
    }
    void Init() { InitHandler(*handler); }
    // Tells whether the point's object is switched on. An unknown id also gives false, so a test
    // expecting false should use an id that exists.
    bool PointLive(const char* id) {
        for (EntitySpawnPoint* point : points)
            if (point->SpawnPointId() == SerializableGuid(id)) return point->GetGameObject()->IsActiveSelf();
        return false;
    }
    // The wolf is not announced to the spawn model; the handler meets it only when a test reports
    // its arrival.
    Enemy* Wolf() {
        Engine::GameObject* object = host.GetRuntime().Instantiate(host.GetRuntime().LoadTemplate("Wolf"));
        return object->GetComponent<Enemy>();
    }

    HordeDestinationZone* zone = nullptr;
    EnemyArea* area = nullptr;
    std::unique_ptr<EnemiesAreasModel> areas;
    Engine::VirtualCamera* vcam = nullptr;
    EnemyHordeChunkGoalHandler* handler = nullptr;
    Engine::Subscription reached;
    Engine::Subscription restarted;
    int arrivals = 0;
    int restarts = 0;
};

TEST_F(HordeGoalsTest, ClearingTheHordesAreaCompletesTheGoalOnceSwitchesItsPointsOffAndFreesTheRecord) {
    EnemyHordeChunkGoal& goal = Goal("goal-1");
    Init();
    ASSERT_EQ(handler->GoalsAreas().size(), 1u);
    EXPECT_EQ(handler->GoalsAreas()[0].area.Get(), area);
    // A horde goal points the camera at the destination of the horde, and does so before any enemy
    // exists.
    EXPECT_EQ(handler->ProvideCameraTargets(SerializableGuid("goal-1")),
              (std::vector<Tundralis::Gameplay::ICameraFocusable*>{zone}));

    // Starting the horde marks the area's record as in progress and switches its spawn points on.
    // Both are undone when the area is cleared.
    handler->StartHorde(goal.Settings());
    EXPECT_TRUE(handler->GoalsAreas()[0].inProgress);
    EXPECT_TRUE(PointLive(PointA));

    auto* elsewhere = Engine::GameObject::Create("OtherArea")->AddComponent<EnemyArea>();
    // The event goes out for all areas, so the handler has to compare the area with its own
    // records before it completes a goal.
    areas->AreaCleared.Raise(*elsewhere);
    EXPECT_FALSE(goal.CheckCompletion()) << "another area's clearing changes nothing";

    areas->AreaCleared.Raise(*area);
    EXPECT_TRUE(goal.CheckCompletion());
    EXPECT_EQ(journal, (std::vector<std::string>{"progress goal-1", "completed goal-1"}));
    EXPECT_FALSE(handler->GoalsAreas()[0].inProgress);
    // With the points off again, nothing more can come out of an area whose goal is done.
    EXPECT_FALSE(PointLive(PointA));
    EXPECT_FALSE(PointLive(PointB));

    handler->StartHorde(goal.Settings());  // a completed goal sends nothing
    EXPECT_FALSE(handler->GoalsAreas()[0].inProgress);
}

TEST_F(HordeGoalsTest, ASecondArrivalDuringTheFailureIsIgnoredAndTheSequenceHandsBackWithTheActionCameraOff) {
    EnemyHordeChunkGoal& goal = Goal("goal-1");
    Init();
    handler->StartHorde(goal.Settings());
    Enemy* first = Wolf();
    Enemy* second = Wolf();

    // The first arrival starts the failure: the action camera goes on and that wolf's events are
    // ignored. The second arrival falls inside the running failure, so it neither raises the event
    // again nor changes the second wolf.
    handler->AnyEnemyReachedDestination(*first);
    handler->AnyEnemyReachedDestination(*second);
    EXPECT_EQ(arrivals, 1);
    EXPECT_TRUE(handler->ResetInProgress());
    EXPECT_TRUE(vcam->IsEnabled());
    EXPECT_TRUE(first->Events().IgnoreEvents);
    EXPECT_FALSE(second->Events().IgnoreEvents);

    // The failure no longer hears the area: a wipe does not complete the goal.
    areas->AreaCleared.Raise(*area);
    EXPECT_FALSE(goal.CheckCompletion());

    host.StepFrames(120);  // past the slow-motion delay (no slow motion without a time model)
    EXPECT_EQ(restarts, 1);
    EXPECT_FALSE(vcam->IsEnabled());
    // No goal is shown by a chunk goal model here: nothing is wiped, but the failure is over all the same,
    // or no later arrival would ever be heard and the horde could not be sent again.
    EXPECT_FALSE(handler->ResetInProgress());
    // The same wolf that was ignored before is heard now, which proves that the failure state was
    // really left.
    handler->AnyEnemyReachedDestination(*second);
    EXPECT_EQ(arrivals, 2);
}

// The destroy variant: the horde fails when it destroys the defended object.
TEST_F(HordeGoalsTest, ADestroyedDefendedObjectFailsTheHordeOnceAndTheFailureEndsWithTheSequence) {
    EnemyHordeChunkGoal& goal = Goal("goal-1");
    ObjectDefenseModel defense;
    // The defence model and the defended object are in place before the handler is initialised, so
    // it can connect to them during Init.
    models.Add(defense);
    auto* tower = Engine::GameObject::Create("Tower");
    auto* health = tower->AddComponent<Tundralis::Gameplay::Health>();
    health->Init(30.0f);
    auto* building = tower->AddComponent<DefenseObject>();
    building->Setup(DefenseObjectId::HuntressTower, health, 10.0f);
    // This test uses its own handler on the same chunk. The fixture's handler is never initialised
    // here, so the area and the goal are driven by this one alone.
    auto* destroy = chunk->AddComponent<EnemyHordeChunkDestroyGoalHandler>();
    destroy->Setup(nullptr, vcam);
    destroy->SetDefenseObject(building);
    int destroyedRaised = 0;
    int destroyRestarts = 0;
    Engine::Subscription destroyed(destroy->_destinationObjectDestroyed, [&] { ++destroyedRaised; });
    Engine::Subscription restartedAgain(destroy->_hordeRestarted, [&] { ++destroyRestarts; });
    InitHandler(*destroy);
    destroy->StartHorde(goal.Settings());
    ASSERT_TRUE(destroy->GoalsAreas()[0].inProgress);

    Enemy* wolf = Wolf();
    // For this variant an arrival is no failure: the wolf joins those attacking the building, and
    // reporting it twice must not add it twice.
    destroy->AnyEnemyReachedDestination(*wolf);
    destroy->AnyEnemyReachedDestination(*wolf);
    EXPECT_EQ(building->DestroyersCount(), 1u) << "an attacker joins once";
    EXPECT_FALSE(destroy->ResetInProgress()) << "arrivals only attack";

    // The destruction is raised by hand, twice in a row, to check that the second one does not
    // start another failure. The attackers are dropped as soon as the first is handled.
    building->Destroyed().Raise(DefenseObjectId::HuntressTower);
    building->Destroyed().Raise(DefenseObjectId::HuntressTower);
    EXPECT_EQ(destroyedRaised, 1) << "the second destruction falls in the running failure";
    EXPECT_TRUE(destroy->ResetInProgress());
    EXPECT_EQ(building->DestroyersCount(), 0u);

    // The failure runs over time, so enough frames are stepped for it to finish, restart the horde
    // and give the camera back.
    host.StepFrames(120);
    EXPECT_EQ(destroyRestarts, 1);
    EXPECT_FALSE(vcam->IsEnabled());
    EXPECT_FALSE(destroy->ResetInProgress()) << "the horde can fail, and be sent, again";
    // The fixture's destructor disposes only its own handler, so this one is disposed here, while
    // the defence model and the counters its subscriptions refer to still exist.
    destroy->Dispose();
}

}  // namespace ChunkGoalHandlersTestsLocal
}  // namespace ExpeditionsTests
