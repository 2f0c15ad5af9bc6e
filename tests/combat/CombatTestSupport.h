#pragma once

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "combat/spawn/EntitySpawnPoint.h"
#include "combat/spawn/IEntitySpawnResolver.h"
#include "combat/spawn/ISpawnEntityParam.h"
#include "spine/spawn/ISpawnableEntity.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "tests/support/ModelsByType.h"

namespace CombatTests {

using namespace Tundralis::EntitiesSpawnSystem;

// Models registered by their own class.
using FakeModels = Tests::ModelsByType;

// A spawnable scene entity and a subclass of it.
class TestCreature : public Engine::Component, public ISpawnableEntity {
public:
    ENGINE_CLASS(TestCreature, Component)
    bool IsReadyToRelease() const override { return _ready; }
    void SetIsReadyToRelease(bool ready) override { _ready = ready; }
    Engine::Transform& transform() override { return GetGameObject()->GetTransform(); }
    void OnEntitySpawned() override { ++spawnedCalls; }
    void OnEntityReleased() override { ++releasedCalls; }
    std::vector<std::string> applied;  // behaviour parameters applied, in order
    int spawnedCalls = 0;
    int releasedCalls = 0;

private:
    bool _ready = true;
};

class TestWolfCreature : public TestCreature {
public:
    ENGINE_CLASS(TestWolfCreature, TestCreature)
};

// A class that is no spawnable entity.
class NotSpawnable : public Engine::Component {
public:
    ENGINE_CLASS(NotSpawnable, Component)
};

// An active spawn point ("Den") for `type` under the tests' one point id; set
// up while inactive, so it registers with its type on activation.
inline EntitySpawnPoint* MakeDenPoint(std::type_index type) {
    auto* object = Engine::GameObject::Create("Den");
    object->SetActive(false);
    auto* point = object->AddComponent<EntitySpawnPoint>();
    point->Setup(SerializableGuid("3f2b9c1e-7d4a-4e8b-9a61-5c0d2e7f1a01"), type);
    object->SetActive(true);
    return point;
}

// A resolver that makes a creature at once on PerformSpawn and raises the
// events in the simple objects' order (data, then spawned).
class RecordingResolver : public IEntitySpawnResolver {
public:
    explicit RecordingResolver(Tundralis::IModelsHolder* models) : models(models) { Last() = this; }
    static RecordingResolver*& Last() {
        static RecordingResolver* last = nullptr;
        return last;
    }

    Engine::Event<ISpawnableEntity&, EntitySpawnPoint&, const SpawnParams&>& OnSpawned() override { return _spawned; }
    Engine::Event<ISpawnableEntity&>& OnReleased() override { return _released; }
    Engine::Event<ISpawnableEntity&>& OnBeforeReleased() override { return _beforeReleased; }
    Engine::Event<ISpawnableEntity&>& OnDataUpdated() override { return _dataUpdated; }
    const std::vector<ISpawnableEntity*>& SpawnedEntities() const override { return _entities; }
    const EntityPoints& EntityPerPointId() const override { return _points; }
    const std::shared_ptr<ResolverSaveData>& GetResolverSaveData() const override { return _data; }
    bool ResolverEnabled() const override { return _enabled; }
    void SetResolverEnabled(bool enabled) override { _enabled = enabled; }

    // What PerformSpawn places; a fresh TestCreature unless a test says otherwise.
    static std::function<ISpawnableEntity*()>& MakeEntity() {
        static std::function<ISpawnableEntity*()> make;
        return make;
    }

    void PerformSpawn(EntitySpawnPoint& point, std::optional<std::type_index>, const SpawnParams& params) override {
        ISpawnableEntity* creature = nullptr;
        if (MakeEntity()) creature = MakeEntity()();
        else creature = Engine::GameObject::Create("Creature" + std::to_string(_entities.size()))->AddComponent<TestCreature>();
        _entities.push_back(creature);
        _points[creature] = point.SpawnPointKey();
        _data->Released.insert_or_assign(point.SpawnPointKey(), false);
        spawnedOn.push_back(point.GetName());
        paramsSeen.push_back(params);
        _dataUpdated.Raise(*creature);
        _spawned.Raise(*creature, point, params);
    }
    void ReleaseEntity(ISpawnableEntity& entity, bool) override {
        auto point = _points.find(&entity);
        if (point != _points.end()) _data->Released.insert_or_assign(point->second, true);
        _beforeReleased.Raise(entity);
        _dataUpdated.Raise(entity);
        std::erase(_entities, &entity);
        _released.Raise(entity);
    }
    void PopulateWithData(std::shared_ptr<ResolverSaveData> data) override { _data = std::move(data); }
    void Dispose() override { ++Disposed(); }
    // Disposals of every instance (the model frees its resolvers after disposing them).
    static int& Disposed() {
        static int disposed = 0;
        return disposed;
    }

    Tundralis::IModelsHolder* models;
    std::vector<std::string> spawnedOn;
    std::vector<SpawnParams> paramsSeen;

private:
    Engine::Event<ISpawnableEntity&, EntitySpawnPoint&, const SpawnParams&> _spawned;
    Engine::Event<ISpawnableEntity&> _released;
    Engine::Event<ISpawnableEntity&> _beforeReleased;
    Engine::Event<ISpawnableEntity&> _dataUpdated;
    std::vector<ISpawnableEntity*> _entities;
    EntityPoints _points;
    std::shared_ptr<ResolverSaveData> _data = std::make_shared<ResolverSaveData>();
    bool _enabled = true;
};

// Spawn parameter classes.
struct WanderingParam : ISpawnEntityParam {};
struct SittingParam : ISpawnEntityParam {};
// A parameter that acts on the spawned creature.
struct MarkingParam : ISpawnEntityParam, IEntityBehaviourParam {
    void ResolveParam(ISpawnableEntity& entity, Tundralis::IModelsHolder&) override {
        if (auto* creature = dynamic_cast<TestCreature*>(&entity)) creature->applied.push_back("Marking");
    }
};

// Registers the classes above (idempotent).
void RegisterSpawnTestTypes();

}  // namespace CombatTests
