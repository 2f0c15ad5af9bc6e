#pragma once

#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/physics/ITriggerListener.h"
#include "world/camera/TriggerPoint.h"

namespace Tundralis::Gameplay {

class ExpeditionChunk;

// A chunk's border: the vehicle's front entering it enters the next chunk,
// the sled's tail leaving it leaves this one. Other colliders do nothing.
class OutOfChunkTriggerPoint : public Engine::Component, public Engine::ITriggerListener {
public:
    ENGINE_CLASS(OutOfChunkTriggerPoint, Component)
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;
    ExpeditionChunk* Chunk() const { return _chunk.Get(); }

protected:
    void Awake() override;

private:
    Engine::Ref<ExpeditionChunk> _chunk;
};

// The trigger a drive out of a chunk starts from; it adds nothing.
class ChunkDrivingStartTriggerPoint : public TriggerPoint {
public:
    ENGINE_CLASS(ChunkDrivingStartTriggerPoint, TriggerPoint)
};

}  // namespace Tundralis::Gameplay
