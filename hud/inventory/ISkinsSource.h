#pragma once

#include "hud/inventory/ISkinable.h"
#include "hud/inventory/SkinableObjectId.h"
#include "platform/core/Event.h"

namespace Tundralis::Gameplay::Companion {

// What windows read of the skins model: the registered skinable of an id and
// each applied change (SkinsModel implements it).
class ISkinsSource {
public:
    virtual ~ISkinsSource() = default;
    // False when none is registered; warned only when asked.
    virtual bool TryGetSkinable(SkinableObjectId id, ISkinable*& skinable, bool logWarning) const = 0;
    virtual Engine::Event<ISkinable&>& SkinableChanged() = 0;
};

}  // namespace Tundralis::Gameplay::Companion
