#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "expeditions/goals/ExpeditionsControllerModelData.h"
#include "player/destructibles/ItemDropConfig.h"
#include "scavenges/npc/INpcExchangeSource.h"

namespace Tundralis::Gameplay::Expeditions {

// What the expeditions controller asks of the running expedition of the
// expedition state (ExpeditionModel implements it).
class IRunningExpedition : public INpcExchangeSource {
public:
    virtual ~IRunningExpedition() = default;
    // The segment is on its last chunk and every goal of that chunk is done.
    virtual bool IsActiveExpeditionSegmentCompleted() const = 0;
    // The current adventure chunk's config is one that rescues an NPC.
    virtual bool IsCurrentChunkSavingNpc() const = 0;
    // TryGetNpcExchange (INpcExchangeSource): the current chunk's trade with its
    // NPC when the chunk rescues one; false in any other chunk.
    // The progress snapshot of the run; null while no adventure chunk is current.
    virtual ExpeditionsControllerModelData::ProgressPtr GetSegmentProggres(const SerializableGuid& segmentId) = 0;
    // Completes the exit goal and marks the run not loaded.
    virtual void OnBeforeExpeditionExit() = 0;
    // The player character's deaths in this run.
    virtual std::int32_t CharacterDeaths() const = 0;
    // Releases everything the run hooked into; a second call does nothing.
    virtual void Dispose() = 0;
};

}  // namespace Tundralis::Gameplay::Expeditions
