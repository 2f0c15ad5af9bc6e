/*
 * Turns collider contacts at a chunk's border into that chunk's notifications, telling the
 * vehicle's two ends apart by the exact names of their game objects.
 */
#include "expeditions/chunks/OutOfChunkTriggerPoint.h"

#include "expeditions/chunks/ExpeditionChunk.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"

namespace Tundralis::Gameplay {

// Looked up once, so moving the border under another parent later does not change which chunk it
// reports to.
void OutOfChunkTriggerPoint::Awake() { _chunk = GetGameObject()->GetComponentInParent<ExpeditionChunk>(true); }

void OutOfChunkTriggerPoint::OnTriggerEnter(Engine::Collider& other) {
    ExpeditionChunk* chunk = _chunk.Get();
    if (chunk != nullptr && other.GetGameObject()->GetName() == ExpeditionChunk::PlowEndName) chunk->OnEnterNewChunk();
}

void OutOfChunkTriggerPoint::OnTriggerExit(Engine::Collider& other) {
    ExpeditionChunk* chunk = _chunk.Get();
    if (chunk != nullptr && other.GetGameObject()->GetName() == ExpeditionChunk::SledEndName) chunk->OnOutOfChunk();
}

}  // namespace Tundralis::Gameplay
