#pragma once

#include <typeindex>
#include <vector>

#include "framework/SerializableGuid.h"

namespace Tundralis {
class IModelsHolder;
}

namespace Tundralis::Gameplay {

class ChunkGoal;
class ChunkGoalHandlerData;
class ICameraFocusable;

// The chunk component that links the goals of one kind to the scene objects
// that make them progress; the chunk goal model drives it.
class IChunkGoalObjectsHandler {
public:
    virtual ~IChunkGoalObjectsHandler() = default;
    // The goal class this handler serves.
    virtual std::type_index ChunkGoalType() const = 0;
    // The goals of the chunk, of any class; the handler keeps those of its own.
    virtual void Init(IModelsHolder& models, const std::vector<ChunkGoal*>& goals) = 0;
    virtual void LoadProgress(const ChunkGoalHandlerData& record) = 0;
    virtual void ChunkLoaded() = 0;
    virtual void OnBeforeGoalDisplayed(const SerializableGuid& goalId) = 0;
    virtual void OnGoalDisplayed(const SerializableGuid& goalId) = 0;
    virtual std::vector<ICameraFocusable*> ProvideCameraTargets(const SerializableGuid& goalId) = 0;
    virtual void Dispose() = 0;
};

}  // namespace Tundralis::Gameplay
