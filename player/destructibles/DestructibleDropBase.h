#pragma once

#include <vector>

#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "player/destructibles/ItemsDropConfig.h"

namespace Tundralis {
class InventoryModel;
}

namespace Tundralis::Gameplay {

// The drops of a destructible: entry i is dropped when its state passes from i to i + 1.
class DestructibleDropBase : public Engine::Component {
public:
    ENGINE_CLASS(DestructibleDropBase, Component)
    // Raised by kinds that build their lists at run time, once the lists exist.
    Engine::Event<> OnConfigSetup;

    virtual const std::vector<ItemsDropConfig>& Config() const = 0;
    virtual void Override(const std::vector<ItemsDropConfig>&) {}
    // Prepares the lists before a hit.
    virtual void SetConfigs(InventoryModel&) {}
};

}  // namespace Tundralis::Gameplay
