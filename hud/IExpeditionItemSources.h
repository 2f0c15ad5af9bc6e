#pragma once

#include <string>

#include "items/ItemId.h"

namespace Engine {
class Component;
}

namespace Tundralis::Gameplay {
class ICameraFocusable;
}

namespace Tundralis::Gameplay::Expeditions {

// What the item source asks of the expeditions (ExpeditionsControllerModel implements it).
class IExpeditionItemSources {
public:
    virtual ~IExpeditionItemSources() = default;

    // The hub's expedition entrance when the chosen segment's rewards hold
    // the item; null when they do not, nothing is loaded, or no entrance is here.
    virtual ICameraFocusable* FindSegmentRewardEntrance(ItemId item) const = 0;
    // The world notice over a driving vehicle, and its removal.
    virtual void ShowVehicleNotice(Engine::Component& vehicle, const std::string& title, const std::string& description) = 0;
    virtual void HideVehicleNotice(Engine::Component& vehicle) = 0;
};

}  // namespace Tundralis::Gameplay::Expeditions
