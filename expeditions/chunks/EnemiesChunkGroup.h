#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/IDisposable.h"
#include "framework/SerializableGuid.h"

namespace Engine {
class FieldReader;
}

namespace Tundralis {
class IModelsHolder;
}

namespace Tundralis::Gameplay {

// A binding that runs its action once, on the first Dispose.
class ActionOnDispose : public Brask::IDisposable {
public:
    explicit ActionOnDispose(std::function<void()> dispose) : _dispose(std::move(dispose)) {}
    ~ActionOnDispose() override { Dispose(); }
    void Dispose() override {
        if (!_dispose) return;
        auto action = std::move(_dispose);
        _dispose = nullptr;
        action();
    }

private:
    std::function<void()> _dispose;
};

// When an enemy group of a chunk spawns.
class EnemiesGroupSpawnEvent {
public:
    virtual ~EnemiesGroupSpawnEvent() = default;
    virtual bool ShouldSpawnImmediately() const = 0;
    // Calls `onTriggered` when the event happens (maybe at once); the binding
    // stops that, or none when nothing is left to wait for.
    virtual std::unique_ptr<Brask::IDisposable> Register(IModelsHolder& models, std::function<void()> onTriggered) = 0;
};

// The group spawns once a destructible of the chunk is broken.
class SpawnOnObjectDestroyedEvent : public EnemiesGroupSpawnEvent {
public:
    explicit SpawnOnObjectDestroyedEvent(SerializableGuid destructibleId) : _destructibleId(std::move(destructibleId)) {}
    bool ShouldSpawnImmediately() const override { return false; }
    // None when no such destructible is registered (the group never spawns)
    // or when it is already broken (`onTriggered` has run).
    std::unique_ptr<Brask::IDisposable> Register(IModelsHolder& models, std::function<void()> onTriggered) override;
    const SerializableGuid& DestructibleId() const { return _destructibleId; }

private:
    SerializableGuid _destructibleId;
};

// Which enemies one entry of a group spawns and how many.
struct EnemiesPerGroupSettings {
    // Registered type names of the enemy class and its sub-type.
    std::string EnemyType;
    std::string EnemySubType;
    std::vector<std::string> SpawnParams;
    std::int32_t Count = 0;
};

// One enemy group of an adventure chunk.
class EnemiesChunkGroup {
public:
    struct Recipe {
        std::string enemyType;
        std::string subType;
        std::vector<std::string> spawnParams;
    };

    EnemiesChunkGroup() = default;
    // A new group with its own fresh id that takes the chunk's unclaimed points.
    explicit EnemiesChunkGroup(std::vector<EnemiesPerGroupSettings> enemiesPoolForGroup);

    // An authored group; an unknown spawn event kind is a content error.
    static EnemiesChunkGroup Read(const Engine::FieldReader& fields);

    const SerializableGuid& GroupId() const { return _groupId; }
    // None: the group spawns at once.
    EnemiesGroupSpawnEvent* SpawnEvent() const { return _spawnEvent.get(); }
    bool UseRestOfThePoints() const { return _useRestOfThePoints; }
    const std::vector<SerializableGuid>& PointsForGroup() const { return _pointsForGroup; }
    const std::vector<EnemiesPerGroupSettings>& EnemiesPoolForGroup() const { return _enemiesPoolForGroup; }

    std::int32_t ToFlatListCount() const;
    // One recipe per enemy, entry by entry in pool order.
    std::vector<Recipe> ToFlatList() const;

    void SetSpawnEvent(std::shared_ptr<EnemiesGroupSpawnEvent> spawnEvent) { _spawnEvent = std::move(spawnEvent); }
    void SetPointsForGroup(std::vector<SerializableGuid> points) {
        _pointsForGroup = std::move(points);
        _useRestOfThePoints = false;
    }

private:
    SerializableGuid _groupId;
    std::shared_ptr<EnemiesGroupSpawnEvent> _spawnEvent;
    bool _useRestOfThePoints = true;
    std::vector<SerializableGuid> _pointsForGroup;
    std::vector<EnemiesPerGroupSettings> _enemiesPoolForGroup;
};

}  // namespace Tundralis::Gameplay
