#pragma once

#include "items/ItemId.h"

namespace Tundralis::UI {

class IDynamicResourcesFlightDestination;
class IOffScreenTargetIndicatorsViewModel;
class IResourcesFlightDestination;

// Marks the HUD's gameplay window among the views the UI shows.
class IGameplayWindow {
public:
    virtual ~IGameplayWindow() = default;
    // The window view model's indicator layer; null while it has none.
    virtual IOffScreenTargetIndicatorsViewModel* OffScreenTargetIndicators() { return nullptr; }
    // Where icons of the item land on the HUD; null when it shows no place for it.
    virtual IResourcesFlightDestination* GetResourcesFlightDestination(ItemId) { return nullptr; }
    // The sliding inventory that items fly into when no bar slot takes them; null when the HUD has none.
    virtual IDynamicResourcesFlightDestination* DynamicResourceFlightDestination() const { return nullptr; }
};

}  // namespace Tundralis::UI
