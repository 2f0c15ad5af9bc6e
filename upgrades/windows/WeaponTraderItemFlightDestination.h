#pragma once

#include "crafting/views/IResourcesFlightDestination.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/RectTransform.h"

namespace Tundralis::UI {

// The weapon trader window's one landing spot for a claimed or bought weapon, whatever the item.
class WeaponTraderItemFlightDestination : public Engine::Component, public IResourcesFlightDestination {
public:
    ENGINE_CLASS(WeaponTraderItemFlightDestination, Component)
    void ReadFields(Engine::FieldReader& fields) override;

    Engine::RectTransform* GetDestination(ItemId) override { return _upgradableItemsFlightDestination.Get(); }

private:
    Engine::Ref<Engine::RectTransform> _upgradableItemsFlightDestination;
};

}  // namespace Tundralis::UI
