#pragma once

#include "crafting/views/IResourcesFlightDestination.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace Tundralis::UI {

// A HUD element every item icon may land on: its own rectangle (the
// inventory button, the shovel gauge).
class RectFlightDestination final : public Engine::Component, public IResourcesFlightDestination {
public:
    ENGINE_CLASS(RectFlightDestination, Component)
    Engine::RectTransform* GetDestination(ItemId id) override;
};

}  // namespace Tundralis::UI
