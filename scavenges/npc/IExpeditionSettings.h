#pragma once

#include <string>

#include "scavenges/NpcType.h"

class SerializableGuid;

namespace Tundralis::Gameplay {
class ExpeditionSegmentContentDataReference;
}

namespace Tundralis::Gameplay::Expeditions {

// One expedition's settings asset as the run reads it (ExpeditionSettings
// implements it).
class IExpeditionSettings {
public:
    virtual ~IExpeditionSettings() = default;
    // The NPC the expedition rescues; None without NPC settings.
    virtual Tundralis::NpcType NpcType() const = 0;
    // The rescued NPC's picture for its interaction window; empty without one.
    virtual std::string NpcSprite() const { return {}; }
    // The segment's content reference; false (logged by the settings) when
    // the segment or its reference is missing.
    virtual bool TryGetExpeditionContentDataRefById(const SerializableGuid& segmentId,
                                                    ExpeditionSegmentContentDataReference& reference) const = 0;
};

}  // namespace Tundralis::Gameplay::Expeditions
