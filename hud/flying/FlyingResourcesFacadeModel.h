#pragma once

#include <glm/glm.hpp>

#include "crafting/idleloot/IItemsPanelFlights.h"
#include "framework/IDisposable.h"
#include "hud/flying/FlyingResourcesModel.h"
#include "platform/core/Event.h"
#include "spine/models/ModelBase.h"

namespace Brask::UICore {
class UIModel;
}
namespace Engine {
class RectTransform;
}

namespace Tundralis::UI {

class IDynamicResourcesFlightDestination;
class IResourcesFlightDestination;

// What windows call to send item icons flying: origins are world positions
// of UI elements, seen through the UI camera. Every flight staggers at random
// and scatters first.
class FlyingResourcesFacadeModel final : public ModelBase, public Brask::IDisposable, public IItemsPanelFlights {
public:
    // A custom destination flies one icon per item up to this many.
    static constexpr int MaxOneIconPerItem = 21;
    static constexpr int MaxCustomIcons = 20;

    FlyingResourcesFacadeModel(Brask::UICore::UIModel* uiModel, FlyingResourcesModel& model);
    ~FlyingResourcesFacadeModel() override = default;

    Engine::Event<ItemId, int>& PendingResourceCountChanged() { return _pendingResourceCountChanged; }
    Engine::Event<FlyingResourceViewModel&>& FlyingResourceRemoved() { return _flyingResourceRemoved; }

    // To the item's place on the HUD, one frame later; nothing without the HUD window.
    void StartFlightToItemsPanel(ItemId id, int count, glm::vec3 origin, int maxIcons) override;
    // From the item's place on the HUD to the destination, at once.
    void StartFlightFromItemsPanel(ItemId id, int count, IResourcesFlightDestination& destination, int maxIcons);
    // Holder null: the UI's flying-icons holder.
    FlyingResourcesModel::ViewModels StartFlightToCustomDestination(ItemId id, int count, glm::vec3 origin,
                                                                   IResourcesFlightDestination& destination,
                                                                   Engine::RectTransform* holder = nullptr);
    void StartFlightForItemsPanel(ItemId id, int count, glm::vec3 origin, Engine::RectTransform* holder,
                                  IResourcesFlightDestination& destination, int maxIcons, bool useLocalStartPosition,
                                  bool skipFrame);

    // To a sliding destination at once (holder null: the UI's), which is then told to appear.
    void StartFlightToDynamicInventory(ItemId id, int count, glm::vec3 origin,
                                       IDynamicResourcesFlightDestination& destination, Engine::RectTransform* holder,
                                       bool useLocalStartPosition, int maxIcons);

    void ForceFinishFlight() { _model.ForceFinishFlight(); }
    int GetPendingResources(ItemId id) const { return _model.GetPendingResources(id); }

    void Dispose() override;

private:
    IResourcesFlightDestination* HudDestination(ItemId id) const;
    Engine::RectTransform* DefaultHolder(Engine::RectTransform* holder) const;
    // The origin in the holder's local units; its x/y as they are when it cannot be projected.
    glm::vec2 ToHolderPoint(glm::vec3 origin, Engine::RectTransform& holder) const;
    // The flight of `count` from `origin` (a world point) within the holder, counted as pending.
    FlyingResourcesModel::FlightArgs ScheduledFlight(ItemId id, int count, glm::vec3 origin, Engine::RectTransform& holder,
                                                     IResourcesFlightDestination& destination, int maxIcons,
                                                     bool useLocalStartPosition);

    Brask::UICore::UIModel* _uiModel;
    FlyingResourcesModel& _model;
    Engine::Event<ItemId, int> _pendingResourceCountChanged;
    Engine::Event<FlyingResourceViewModel&> _flyingResourceRemoved;
    Engine::Subscription _pendingChanged;
    Engine::Subscription _removed;
};

}  // namespace Tundralis::UI
