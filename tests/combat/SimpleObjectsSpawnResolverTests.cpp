/*
 * Runs an EntitiesSpawnModel with its two simple resolvers against a small pool and checks the
 * whole life of a spawned object: taken from the pool, placed on a spawn point, listed, recorded
 * in the save text, then released. The tests create their points and any settings override first,
 * then call Model(), which loads the model and starts recording its events. Entity types choose
 * the resolver and its points, while sub-types choose the pooled template. Failed spawns and
 * disposal must both leave the objects back in the pool.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "combat/RegisterCombatTypes.h"
#include "combat/spawn/EntitiesSpawnModel.h"
#include "combat/spawn/EntitiesSpawnResolversFactorySettings.h"
#include "combat/spawn/EntitySpawnPoint.h"
#include "combat/spawn/IChunkObjectSettingsOverride.h"
#include "combat/spawn/SimpleMultipleTypePool.h"
#include "combat/spawn/SimpleMultipleTypePoolSettings.h"
#include "combat/spawn/SpawnableCollectablesSpawnResolver.h"
#include "combat/spawn/StateChangeableObjectsSpawnResolver.h"
#include "framework/BraskLogCapture.h"
#include "platform/bt/RegisterPlatformBtTypes.h"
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
#include "upgrades/StatefullObjectData.h"

namespace CombatTests {
namespace SimpleObjectsSpawnResolverTestsLocal {

using namespace Tundralis::EntitiesSpawnSystem;
using Tundralis::StateChangableObjectEntity;
using Tundralis::StateChangeableObjectSettings;
using Tundralis::UpgradableObjectId;
using Tundralis::Gameplay::Collectable;
using Tundralis::Gameplay::SpawnableCollectable;

// Entity types under which points, resolvers, listings and save data are looked up. The sub-types
// passed to the spawn calls, such as Collectable or LootCache, are separate keys that select the
// pool item.
const std::type_index CollectableEntity = typeid(SpawnableCollectable);
const std::type_index ChangeableEntity = typeid(StateChangableObjectEntity);

// The expedition's chunk overriding the loot cache's settings.
class ChunkOverride : public Tundralis::ModelBase, public Tundralis::Gameplay::Expeditions::IChunkObjectSettingsOverride {
public:
    // Answers for the loot cache alone; other ids get a null pointer and false. The pointer refers
    // to the member below, so it is valid as long as this object lives.
    bool TryGetOverriddenSettings(UpgradableObjectId id, const StateChangeableObjectSettings*& settings) const override {
        settings = id == UpgradableObjectId::DiggableLootCache ? &cacheSettings : nullptr;
        return settings != nullptr;
    }
    // The name is the marker by which the loot cache test recognises that these settings were
    // used.
    StateChangeableObjectSettings cacheSettings{"Buried cache", 0.0f, "", {}};
};

// A scene with a simple pool (a collectable, a loot cache whose entity sits
// on a child and a crate template without any entity) and the spawn model
// with both simple resolvers.
class SimpleResolverTest : public SpineTests::SpineFixture {
protected:
    SimpleResolverTest() {
        // The templates below name their components by type string, so the types are registered
        // before any template is loaded.
        Engine::RegisterPlatformBtTypes(Engine::TypeRegistry::Global());
        Tundralis::RegisterPlayerTypes(Engine::TypeRegistry::Global());
        Tundralis::RegisterUpgradesTypes(Engine::TypeRegistry::Global());
        Tundralis::RegisterCombatTypes(Engine::TypeRegistry::Global());
        Tundralis::SceneObjectsRegistry::Clear();
        ReadySaving();
        host.WriteContent("templates/Gem.json",
                          R"({"name": "Gem", "components": [{"$type": "Tundralis.Gameplay.SpawnableCollectable"}]})");
        host.WriteContent("templates/Cache.json", R"({"name": "Cache", "children": [
            {"name": "Logic", "components": [{"$type": "Tundralis.StateChangableObjectEntity", "fields": {
                "_parentObject": ".", "_upgradableId": "DiggableLootCache",
                "_spawnableType": "Tundralis.EntitiesSpawnSystem.LootCache"}}]}]})");
        host.WriteContent("templates/Crate.json", R"({"name": "Crate", "components": []})");
        // One object per sub-type, which is why the tests can read a free count of 1 as
        // "everything is back". The crate has no component to act as an entity and serves the
        // failure case.
        poolSettings.SetPoolItems({{typeid(Collectable), &Template("Gem"), 1},
                                   {typeid(LootCache), &Template("Cache"), 1},
                                   {typeid(LootCrate), &Template("Crate"), 1}});
        pool = Engine::GameObject::Create("SimplePool")->AddComponent<SimpleMultipleTypePool>();
        // The pool is given the address of a fixture member, which stays in place for the whole
        // test.
        pool->SetSettings(&poolSettings);
        // Ties each entity type to the resolver that handles it; the model gets this table when it
        // is built.
        factory.Add(CollectableEntity, std::type_index(typeid(SpawnableCollectablesSpawnResolver)));
        factory.Add(ChangeableEntity, std::type_index(typeid(StateChangeableObjectsSpawnResolver)));
    }
    // The model is disposed while the pool and the host still exist, since disposing gives listed
    // objects back to the pool. A test that has already disposed it goes through Dispose a second
    // time here.
    ~SimpleResolverTest() override {
        if (model) model->Dispose();
        model.reset();
        Tundralis::SceneObjectsRegistry::Clear();
    }

    const Engine::Template& Template(const char* name) { return host.GetRuntime().LoadTemplate(name); }

    // Creates a point at a fixed position and adds it to the list that Model() passes on, so tests
    // call this before Model().
    EntitySpawnPoint* Point(const std::string& name, const char* guid, std::type_index type) {
        auto* object = Engine::GameObject::Create(name);
        // Kept inactive while the component is added and set up, so that the point first becomes
        // active with its GUID and type already in place.
        object->SetActive(false);
        object->GetTransform().SetPosition(glm::vec3(4.0f, 0.0f, -2.0f));
        auto* point = object->AddComponent<EntitySpawnPoint>();
        point->Setup(SerializableGuid(guid), type);
        object->SetActive(true);
        points.push_back(point);
        return point;
    }

    // Builds and loads the model and then subscribes, so the event list holds what happens after
    // loading. Overrides are added to models before this call.
    EntitiesSpawnModel& Model() {
        model = std::make_unique<EntitiesSpawnModel>(models, factory, Tundralis::Scene::E1_TheBeginning, points);
        model->LoadSync();
        spawned = Engine::Subscription(model->EntitySpawned, [this](ISpawnableEntity& e) { events.push_back(Name(e, "spawned")); });
        released = Engine::Subscription(model->EntityReleased, [this](ISpawnableEntity& e) { events.push_back(Name(e, "released")); });
        return *model;
    }

    // Uses the object behind the entity's own transform(). For the loot cache that is the root
    // "Cache", although the component sits on its child "Logic".
    static std::string Name(ISpawnableEntity& entity, const char* what) {
        return entity.transform().GetGameObject()->GetName() + " " + what;
    }

    // Returns the save text, a point's GUID with True once its object was released and False while
    // it is out. The fallback text keeps a type without a resolver apart from a resolver that has
    // recorded nothing.
    std::string Saved(std::type_index type) const {
        std::shared_ptr<ResolverSaveData> data;
        if (!model->TryGetDataSaveDataFromResolver(type, data)) return "(no resolver)";
        return data->ToSaveText();
    }

    // Dereferences the lookup without a check, so it is meant for the two types that have a
    // resolver in the factory.
    const std::vector<ISpawnableEntity*>& Listed(std::type_index type) const { return *model->GetEntitiesByType(type); }

    Brask::BraskLogCapture braskLog;
    Tests::ModelsByType models;
    SimpleMultipleTypePoolSettings poolSettings;
    SimpleMultipleTypePool* pool = nullptr;
    EntitiesSpawnResolversFactorySettings factory;
    std::vector<EntitySpawnPoint*> points;
    std::unique_ptr<EntitiesSpawnModel> model;
    std::vector<std::string> events;
    Engine::Subscription spawned;
    Engine::Subscription released;
};

const char* const GemPoint = "6a1f0c2e-1111-4e8b-9a61-5c0d2e7f1a01";
const char* const CachePoint = "6a1f0c2e-2222-4e8b-9a61-5c0d2e7f1a02";

TEST_F(SimpleResolverTest, ACollectableSitsOnItsPointKnowsItAndIsListedAfterTheSpawnEvents) {
    EntitySpawnPoint* point = Point("GemPoint", GemPoint, CollectableEntity);
    // Turned before the spawn, so that taking over the point's rotation can be told from keeping
    // the default one.
    point->GetTransform()->SetRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0.0f, 1.0f, 0.0f)));
    Model();
    // A value no listing here can reach, so the 0 expected below proves that the handler ran and
    // found the list still empty.
    size_t listedAtSpawn = 99;
    Engine::Subscription probe(model->EntitySpawned,
                               [this, &listedAtSpawn](ISpawnableEntity&) { listedAtSpawn = Listed(CollectableEntity).size(); });

    model->SpawnSingleEntity(CollectableEntity, typeid(Collectable), {});

    ASSERT_EQ(Listed(CollectableEntity).size(), 1u);
    auto* gem = dynamic_cast<SpawnableCollectable*>(Listed(CollectableEntity).front());
    ASSERT_NE(gem, nullptr);
    EXPECT_EQ(listedAtSpawn, 0u);
    EXPECT_EQ(gem->GetTransform()->GetParent(), point->GetTransform());
    EXPECT_NEAR(glm::distance(gem->GetTransform()->GetPosition(), glm::vec3(4.0f, 0.0f, -2.0f)), 0.0f, 1e-5f);
    // A quaternion and its negation describe the same rotation, so the absolute value of the dot
    // product is compared with 1.
    EXPECT_NEAR(std::abs(glm::dot(gem->GetTransform()->GetRotation(), point->GetTransform()->GetRotation())), 1.0f, 1e-5f);
    EXPECT_TRUE(gem->GetGameObject()->IsActiveSelf());
    EXPECT_EQ(gem->ThisSpawnablePoint(), GemPoint);
    EXPECT_TRUE(gem->IsInteractable());
    // The collectable is registered under its own id, separate from the GUID of the point it sits
    // on.
    EXPECT_EQ(Tundralis::SceneObjectsRegistry::GetGuidOwner<SpawnableCollectable>(gem->Id(), true), gem);
    EXPECT_TRUE(point->EntityAlreadySpawned());
    EXPECT_EQ(Saved(CollectableEntity), std::string(GemPoint) + ":False|");
    EXPECT_EQ(events, std::vector<std::string>{"Gem spawned"});
}

// The second release raises its event again but must not put the same object into the pool twice,
// or two later spawns could share it.
TEST_F(SimpleResolverTest, ReleasingTwiceRaisesTwiceKeepsThePointReleasedAndPoolsTheObjectOnce) {
    Point("GemPoint", GemPoint, CollectableEntity);
    Model();
    model->SpawnSingleEntity(CollectableEntity, typeid(Collectable), {});
    // The pointer stays usable after the release, because the object is deactivated and kept by
    // the pool instead of being destroyed.
    ISpawnableEntity* gem = Listed(CollectableEntity).front();

    model->ReleaseEntity(*gem);
    model->ReleaseEntity(*gem);

    EXPECT_EQ(events, (std::vector<std::string>{"Gem spawned", "Gem released", "Gem released"}));
    EXPECT_EQ(Saved(CollectableEntity), std::string(GemPoint) + ":True|");
    EXPECT_TRUE(Listed(CollectableEntity).empty());
    EXPECT_EQ(pool->FreeCount(typeid(Collectable)), 1);
    auto* collectable = dynamic_cast<SpawnableCollectable*>(gem);
    EXPECT_FALSE(collectable->GetGameObject()->IsActiveSelf());
    EXPECT_EQ(collectable->GetTransform()->GetParent(), pool->GetTransform());
    // A pooled collectable forgets its point, so it cannot be mistaken for one still standing
    // there.
    EXPECT_TRUE(collectable->ThisSpawnablePoint().empty());
    EXPECT_FALSE(collectable->IsInteractable());

    // Handed out again, it is listed once more, as a new life.
    model->ForceEntitySpawn(CollectableEntity, typeid(Collectable), {}, SerializableGuid(GemPoint), true, false);
    ASSERT_EQ(Listed(CollectableEntity).size(), 1u);
    // The pool holds a single collectable, so the forced spawn has to hand out the same object
    // again. The saved flag goes back from True to False with it.
    EXPECT_EQ(Listed(CollectableEntity).front(), gem);
    EXPECT_EQ(Saved(CollectableEntity), std::string(GemPoint) + ":False|");
}

// The entity component sits on a child, so placing and releasing have to move the parent object it
// refers to. Moving the component's own object would leave the root behind.
TEST_F(SimpleResolverTest, ALootCacheTakesItsRootOntoThePointWithTheChunksSettings) {
    EntitySpawnPoint* point = Point("CachePoint", CachePoint, ChangeableEntity);
    ChunkOverride chunk;
    // Without this override the spawn fails for lack of settings, as the failure cases below show.
    models.Add(chunk);
    Model();

    model->SpawnSingleEntity(ChangeableEntity, typeid(LootCache), {});

    ASSERT_EQ(Listed(ChangeableEntity).size(), 1u);
    auto* cache = dynamic_cast<StateChangableObjectEntity*>(Listed(ChangeableEntity).front());
    ASSERT_NE(cache, nullptr);
    Engine::GameObject* root = cache->ParentObject();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->GetName(), "Cache");
    EXPECT_EQ(root->GetTransform().GetParent(), point->GetTransform());
    EXPECT_NEAR(glm::distance(root->GetTransform().GetPosition(), glm::vec3(4.0f, 0.0f, -2.0f)), 0.0f, 1e-5f);
    EXPECT_TRUE(root->IsActiveSelf());
    EXPECT_EQ(cache->SpawnPointID(), CachePoint);
    // Comes from the template's _spawnableType field and is the key under which the root goes back
    // to the pool.
    EXPECT_EQ(cache->SpawnableType(), std::type_index(typeid(LootCache)));
    ASSERT_NE(cache->ObjectData(), nullptr);
    EXPECT_EQ(cache->ObjectData()->Settings().Name(), "Buried cache");
    EXPECT_EQ(Saved(ChangeableEntity), std::string(CachePoint) + ":False|");
    EXPECT_EQ(events, std::vector<std::string>{"Cache spawned"});

    // Back to its pool: the root, under the cache's own sub-type.
    model->ReleaseEntity(*cache);
    EXPECT_EQ(root->GetTransform().GetParent(), pool->GetTransform());
    EXPECT_FALSE(root->IsActiveSelf());
    EXPECT_EQ(pool->FreeCount(typeid(LootCache)), 1);
    EXPECT_TRUE(cache->IsReadyToRelease());
}

// Each failure logs, gives the object back to its pool and frees the point for a later spawn.
struct FailedSpawnCase {
    const char* name;
    std::type_index entityType;
    std::type_index subType;
    // Whether the chunk's loot cache settings are offered to the model.
    bool chunkSettings;
    // The whole message, compared exactly and expected to be the one error logged.
    std::string error;
};

class FailedSimpleSpawnTest : public SimpleResolverTest, public ::testing::WithParamInterface<FailedSpawnCase> {};

// Covers failures that come after an object was taken from the pool, so everything done up to then
// has to be undone.
TEST_P(FailedSimpleSpawnTest, LogsReturnsTheObjectAndFreesThePoint) {
    const FailedSpawnCase& c = GetParam();
    EntitySpawnPoint* point = Point("Point", CachePoint, c.entityType);
    ChunkOverride chunk;
    if (c.chunkSettings) models.Add(chunk);
    Model();

    model->SpawnSingleEntity(c.entityType, c.subType, {});

    EXPECT_EQ(braskLog.Messages(Engine::LogLevel::Error), std::vector<std::string>{c.error});
    EXPECT_TRUE(Listed(c.entityType).empty());
    // Neither a spawn nor a release is announced, so listeners do not hear of an object that was
    // never properly out.
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(point->EntityAlreadySpawned());
    // Empty, not GUID:True, so the failed attempt does not count as a released object.
    EXPECT_EQ(Saved(c.entityType), "");
    EXPECT_EQ(pool->FreeCount(c.subType), 1);
    // Nothing placed stays registered under a spawn GUID.
    EXPECT_TRUE(Tundralis::SceneObjectsRegistry::GetAllGuidOwners<Tundralis::StateChangeableObject>().empty());
}

// In the first case the LootCrate sub-type selects the Crate template, whose component list is
// empty, so the collectable resolver finds nothing to use and names the sub-type. In the second
// the cache does have its entity, but no override supplies settings for DiggableLootCache.
INSTANTIATE_TEST_SUITE_P(
    Cases, FailedSimpleSpawnTest,
    ::testing::Values(
        FailedSpawnCase{"TemplateWithoutTheEntity", CollectableEntity, typeid(LootCrate), false,
                        "There is no LootCrate component in spawned object"},
        FailedSpawnCase{"CacheWithoutSettings", ChangeableEntity, typeid(LootCache), false,
                        "There are no settings in StatefullObjectsSettings scriptable for upgradable of type "
                        "DiggableLootCache"}),
    [](const ::testing::TestParamInfo<FailedSpawnCase>& info) { return std::string(info.param.name); });

// One object is out for each resolver when the model is disposed, so a free count of 1 for both
// sub-types shows that each resolver gave its object back.
TEST_F(SimpleResolverTest, DisposeReleasesEveryListedObjectAndAPointTypedByTheCollectableIsKept) {
    Point("GemPoint", GemPoint, CollectableEntity);
    Point("CachePoint", CachePoint, ChangeableEntity);
    ChunkOverride chunk;
    models.Add(chunk);
    Model();
    // The registry took both points (a family of their own each).
    ASSERT_EQ(model->GetSpawnPointsByType(CollectableEntity, true)->size(), 1u);
    ASSERT_EQ(model->GetSpawnPointsByType(ChangeableEntity, true)->size(), 1u);
    model->SpawnSingleEntity(CollectableEntity, typeid(Collectable), {});
    model->SpawnSingleEntity(ChangeableEntity, typeid(LootCache), {});

    model->Dispose();

    EXPECT_EQ(pool->FreeCount(typeid(Collectable)), 1);
    EXPECT_EQ(pool->FreeCount(typeid(LootCache)), 1);
}

}  // namespace SimpleObjectsSpawnResolverTestsLocal
}  // namespace CombatTests
