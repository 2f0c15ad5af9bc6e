#pragma once

#include "sdk/notifications/UpgradableObjectId.h"

namespace Tundralis {
class StateChangeableObjectSettings;
}

namespace Tundralis::Gameplay::Expeditions {

// The current adventure chunk's own settings for a state-changeable object,
// which win over the local ones while an expedition runs (ExpeditionModel
// implements it).
class IChunkObjectSettingsOverride {
public:
    virtual ~IChunkObjectSettingsOverride() = default;
    // False, and null settings, when no chunk is current or it keeps the id's own settings.
    virtual bool TryGetOverriddenSettings(UpgradableObjectId id, const StateChangeableObjectSettings*& settings) const = 0;
};

}  // namespace Tundralis::Gameplay::Expeditions
