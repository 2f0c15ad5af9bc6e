#pragma once

#include "platform/core/Event.h"

namespace Tundralis {

class IDestructibleObject;

// The player's gathering model's word that its gathering destroyed an object
// (CharacterGatheringModel.ObjectDestroyed).
class IObjectDestroyedSource {
public:
    virtual ~IObjectDestroyedSource() = default;

    virtual Engine::Event<IDestructibleObject*>& ObjectDestroyed() = 0;
};

}  // namespace Tundralis
