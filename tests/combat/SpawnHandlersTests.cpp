/*
 * Checks when a spawn handler places an entity on its point: at load, on a direct call, or when a
 * watched object is destroyed. Model builds the spawn model, optionally from saved text, and
 * Handler then adds a handler that reaches that model through the shared holder. Model has to come
 * first, because Spawned reads the latest resolver and the handler needs a model to spawn through.
 * The resolver only records placements, so each test follows one running count.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "combat/spawn/ComponentEventDrivenEntitySpawnHandler.h"
#include "combat/spawn/EntitiesSpawnModel.h"
#include "combat/spawn/EntitiesSpawnResolversFactorySettings.h"
#include "player/RegisterPlayerTypes.h"
#include "player/character/Health.h"
#include "player/destructibles/DestructibleObject.h"
#include "player/destructibles/DestructibleObjectSettings.h"
#include "spine/registry/SceneObjectsRegistry.h"
#include "tests/combat/CombatTestSupport.h"
#include "tests/spine/saving_Fakes.h"
#include "tests/support/TestHost.h"

namespace CombatTests {
namespace SpawnHandlersTestsLocal {

using namespace Tundralis::Gameplay::Enemies;
using Tundralis::Gameplay::DestructibleObject;

const char* const DenGuid = "00000001-0000-4000-8000-000000000000";

// One point with one handler of kind H, over a spawn model whose resolver records what it places.
class SpawnHandlerTest : public SpineTests::SpineFixture {
protected:
    SpawnHandlerTest() {
        RegisterSpawnTestTypes();
        Tundralis::RegisterPlayerTypes(Engine::TypeRegistry::Global());
        Tundralis::SceneObjectsRegistry::Clear();
        // Saving must be ready before Model writes a value or loads one.
        ReadySaving();
        auto* object = Engine::GameObject::Create("Den");
        // The point gets its guid and entity type while inactive, so it becomes active with its
        // identity in place.
        object->SetActive(false);
        point = object->AddComponent<EntitySpawnPoint>();
        point->Setup(SerializableGuid(DenGuid), std::type_index(typeid(TestCreature)));
        object->SetActive(true);
        // Ties the creature type to the recording resolver, which is what makes Spawned able to
        // count placements.
        settings.Add(typeid(TestCreature), std::type_index(typeid(RecordingResolver)), "Tests.RecordingResolver");
    }
    ~SpawnHandlerTest() override {
        if (model) model->Dispose();
        Tundralis::SceneObjectsRegistry::Clear();
    }
    template <typename H>
    H* Handler() {
        auto* handler = Engine::GameObject::Create("Handler")->AddComponent<H>();
        // The handler's object is active from creation, so Setup has to run before the frame below
        // in which Start is called.
        handler->Setup(point, typeid(TestCreature), std::nullopt);
        host.StepFrames(1);  // Start joins the bridge; the holder below answers after it
        handler->AddRetriveModels([this] { return static_cast<Tundralis::IModelsHolder*>(&models); });
        return handler;
    }
    // An empty string means no saved state. Otherwise the text is stored under the key for the
    // same scene and creature type that the model is built with, or the load would not find it.
    void Model(const std::string& saved = "") {
        if (!saved.empty()) {
            const std::string key = EntitiesSpawnModelData::GetKey(Tundralis::Scene::E1_TheBeginning, typeid(TestCreature));
            Brask::ModelDataUpdates values(Brask::DataGroupKey::EntitiesSpawnModel, Brask::Version());
            values.Add(key, Brask::DataValue(saved));
            // A failed assertion leaves only this method, so model would stay null in the calling
            // test.
            ASSERT_TRUE(Saving().Save(values));
            Saving().RegisterCompositeDataKey(Brask::DataGroupKey::EntitiesSpawnModel, key);
        }
        model = std::make_unique<EntitiesSpawnModel>(models, settings, Tundralis::Scene::E1_TheBeginning,
                                                     std::vector<EntitySpawnPoint*>{point});
        // Loaded before it joins the holder, so whoever finds it there sees the restored state.
        model->LoadSync();
        models.Add(*model);
    }
    // A running total for the test: it counts placements by every handler, not per handler.
    std::size_t Spawned() const { return RecordingResolver::Last()->spawnedOn.size(); }

    Tests::TestHost host;
    FakeModels models;
    EntitiesSpawnResolversFactorySettings settings;
    EntitySpawnPoint* point = nullptr;
    std::unique_ptr<EntitiesSpawnModel> model;
};

TEST_F(SpawnHandlerTest, APointLoadedHandlerSpawnsAtLoadOnlyWhenItIsEnabledAndThePointIsFree) {
    Model();
    auto* handler = Handler<SpawnPointLoadedHandler>();
    handler->SetEnabled(false);
    // Init looks at the enabled flag each time it is called, so the same handler can do nothing
    // here and spawn on the next call.
    handler->Init();
    EXPECT_EQ(Spawned(), 0u);
    handler->SetEnabled(true);
    handler->Init();
    EXPECT_EQ(Spawned(), 1u);
    handler->Init();
    EXPECT_EQ(Spawned(), 1u) << "the point is used now";
    handler->SpawnEntity();
    EXPECT_EQ(Spawned(), 2u) << "the designer's action spawns on a used point";
}

TEST_F(SpawnHandlerTest, APointWhoseEntityWasReleasedBeforeTheSaveSpawnsNothingAtTheNextLoad) {
    // The saved text joins the point's guid to True and closes with a bar. Loading it marks the
    // point as already used, so Init has no free point.
    Model(std::string(DenGuid) + ":True|");
    ASSERT_TRUE(point->EntityAlreadySpawned());
    Handler<SpawnPointLoadedHandler>()->Init();
    EXPECT_EQ(Spawned(), 0u);
}

class DestroyedObjectHandlerTest : public SpawnHandlerTest {
protected:
    DestructibleObject* Crate() {
        auto* object = Engine::GameObject::Create("Crate");
        object->SetActive(false);
        // Ten health against the 100 damage dealt below, so a single hit destroys the crate.
        object->AddComponent<Tundralis::Gameplay::Health>()->Init(10.0f);
        auto* crate = object->AddComponent<DestructibleObject>();
        crate->SetGuid("crate");
        crate->SetSettings(&thresholds);
        object->SetActive(true);
        return crate;
    }
    Tundralis::Gameplay::DestructibleObjectSettings thresholds;
};

TEST_F(DestroyedObjectHandlerTest, SpawnsOnceWhenItsObjectIsDestroyedAndAtOnceWhenItAlreadyWas) {
    Model();
    DestructibleObject* crate = Crate();
    auto* handler = Handler<OnObjectDestroyedEnitySpawn>();
    handler->SetObject(crate);
    handler->Init();
    EXPECT_EQ(Spawned(), 0u);
    crate->ApplyDamage(100.0f, true, false);
    EXPECT_EQ(Spawned(), 1u);
    // Detached: a second destruction signal spawns nothing more.
    crate->Destroyed.Raise(crate);
    // Frees the point, so that a used point can no longer explain the unchanged count: the handler
    // itself has stopped listening. It also leaves the point free for the second handler.
    point->SetEntityAlreadySpawned(false);
    crate->Destroyed.Raise(crate);
    EXPECT_EQ(Spawned(), 1u);

    // A new handler on the same point and the same destroyed crate. It receives no signal, so its
    // Init must notice the state of the crate and spawn straight away.
    auto* late = Handler<OnObjectDestroyedEnitySpawn>();
    late->SetObject(crate);
    late->Init();
    EXPECT_EQ(Spawned(), 2u) << "the object was gone when the point was set up";
}

}  // namespace SpawnHandlersTestsLocal
}  // namespace CombatTests
