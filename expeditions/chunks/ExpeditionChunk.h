#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/core/OrderedMap.h"

namespace Tundralis {
class IModelsHolder;
}

namespace Tundralis::Gameplay {

class DestructibleManyMeshController;
class ExpeditionChunkConfig;
class IChunkGoalObjectsHandler;
class IChunkSavable;
class MeshDestroyer;
class TriggerPoint;

// The root component of a chunk template of an expedition segment: its
// anchors, goal handlers, saved-state component and switch trigger, its own
// snow, and the notifications of the vehicle crossing its border. The loader
// places it (PreInit), makes it current (Init) and drops it (DeInit).
class ExpeditionChunk : public Engine::Component {
public:
    ENGINE_CLASS(ExpeditionChunk, Component)
    static inline const char* const PlowEndName = "SnowbilePlowEndTriggerPoint";
    static inline const char* const SledEndName = "SnowbileSledEndTriggerPoint";
    static inline const char* const NoHandlerMessage =
        "[Expedition] Chunk '{0}' lists '{1}' as a goal handler, but it has no goal handler; skipped";
    static constexpr float DefaultPointOffset = 3.0f;
    // The lateral offset allowed at each authored path point, by point index.
    using OffsetPerPoints = Engine::OrderedMap<std::int32_t, float>;

    Engine::Event<ExpeditionChunk&> OutOfChunkEvent;
    Engine::Event<ExpeditionChunk&> OnEnterNewChunkEvent;

    void ReadFields(Engine::FieldReader& fields) override;

    virtual void PreInit(IModelsHolder& models);
    virtual void Init(IModelsHolder& models, const ExpeditionChunkConfig* config);
    virtual void DeInit(IModelsHolder& models);

    Engine::Transform* StartPoint() const { return _startPoint.Get(); }
    Engine::Transform* EndPoint() const { return _endPoint.Get(); }
    std::int32_t AdditionalSplinePoints() const { return _additionalSplinePoints; }
    // The authored stretch of path in world space.
    std::vector<glm::vec3> SplinePoints() const;
    // Same non-zero length: overwrites in place; else replaces the list and
    // records the default offset for each index that has none.
    void SetSplinePoints(const std::vector<glm::vec3>& worldPoints);
    const OffsetPerPoints& SplinePointsOffsets() const { return _splinePointsOffsets; }

    // The chunk's goal handlers; entries that are none were logged and skipped
    // when the chunk was placed.
    const std::vector<IChunkGoalObjectsHandler*>& ChunkGoalObjectsHandlers() const { return _handlers; }
    // Null unless the chunk has a saved-state component.
    IChunkSavable* ChunkSavable() const;
    bool HasTriggerPoint() const { return _hasSwitchTriggerPoint && _chunkSwitchTriggerPoint; }
    TriggerPoint* ChunkSwitchTriggerPoint() const { return HasTriggerPoint() ? _chunkSwitchTriggerPoint.Get() : nullptr; }
    bool HasSplineSwitchPoint() const { return _hasSplineSwitchPoint; }
    float SwitchPointSplineT() const { return _switchPointSplineT; }
    void SetSwitchPointSplineT(float value);
    DestructibleManyMeshController* Snow() const { return _snow.Get(); }

    // The vehicle's, the player's, the sled's (and the dog's, once it has one)
    // snow destroyers start or stop flattening this chunk's snow.
    void RegisterSnowDestroyers();
    void DeregisterSnowDestroyers();
    void PrepareSnow();
    void DestroySnow();
    void OnOutOfChunk();
    void OnEnterNewChunk();
    // Fills the handler list with every handler component on the chunk's root.
    void GatherHandlers();

    // For tests and tools that make chunks in code (before PreInit).
    void SetChunkGoalObjectsHandlers(const std::vector<Engine::GameObject*>& objects);
    void SetSavable(bool hasSavable, Engine::GameObject* savable);
    void SetSwitchTriggerPoint(TriggerPoint* trigger);
    void SetStartPoint(Engine::Transform* point) { _startPoint = point; }

protected:
    IModelsHolder* Models() const { return _models; }

private:
    std::vector<MeshDestroyer*> CollectDestroyers() const;
    void ResolveHandlers();

    Engine::Ref<Engine::Transform> _startPoint;
    Engine::Ref<Engine::Transform> _endPoint;
    std::int32_t _additionalSplinePoints = 2;
    std::vector<glm::vec3> _splinePoints;
    OffsetPerPoints _splinePointsOffsets;
    std::vector<Engine::Ref<Engine::GameObject>> _chunkGoalObjectsHandlers;
    std::vector<IChunkGoalObjectsHandler*> _handlers;
    bool _hasSavable = false;
    Engine::Ref<Engine::GameObject> _chunkSavable;
    bool _hasSwitchTriggerPoint = false;
    Engine::Ref<TriggerPoint> _chunkSwitchTriggerPoint;
    bool _hasSplineSwitchPoint = false;
    float _switchPointSplineT = 0.85f;
    Engine::Ref<DestructibleManyMeshController> _snow;
    IModelsHolder* _models = nullptr;
};

// The first chunk of a segment, where the run starts.
class ExpeditionStartingChunk : public ExpeditionChunk {
public:
    ENGINE_CLASS(ExpeditionStartingChunk, ExpeditionChunk)
    void ReadFields(Engine::FieldReader& fields) override;
    Engine::Transform* CharacterSpawnPoint() const { return _characterSpawnPoint.Get(); }

private:
    Engine::Ref<Engine::Transform> _characterSpawnPoint;
};

// Road between adventure chunks: no goals, no navigation mesh of its own.
class ExpeditionJointChunk : public ExpeditionChunk {
public:
    ENGINE_CLASS(ExpeditionJointChunk, ExpeditionChunk)
};

}  // namespace Tundralis::Gameplay
