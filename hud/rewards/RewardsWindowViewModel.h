#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>

#include "hud/rewards/DestinationSelectionStrategy.h"
#include "hud/rewards/IIdleLootRewardInspectWindowViewModel.h"
#include "items/ItemId.h"
#include "platform/core/Object.h"
#include "platform/core/OrderedMap.h"
#include "ui_framework/facade/UIModel.h"

namespace Tundralis {
class ItemsSettings;
class Reward;
}  // namespace Tundralis

namespace Tundralis::UI {

class FlyingResourcesFacadeModel;
class IDynamicResourcesFlightDestination;
class IResourcesFlightDestination;

// The rewards window's view model: the previews (summed per item in the order
// items first appear when built from rewards), the tap that hides the window,
// and one flight per preview chosen by the opener's custom destinations, the
// item's category and the strategy.
class RewardsWindowViewModel final : public IIdleLootRewardInspectWindowViewModel {
public:
    static constexpr int MaxFlyingIcons = 10;
    using CustomDestinations = std::unordered_map<ItemId, IResourcesFlightDestination*>;

    // The three flights it starts; the game's go through the flying-icons facade.
    struct Flights {
        std::function<void(ItemId, int count, glm::vec3 origin, int maxIcons)> toItemsPanel;
        std::function<void(ItemId, int count, glm::vec3 origin, IResourcesFlightDestination&)> toCustomDestination;
        std::function<void(ItemId, int count, glm::vec3 origin, IDynamicResourcesFlightDestination&,
                           Engine::RectTransform* holder, bool useLocalStartPosition, int maxIcons)>
            toDynamicInventory;

        // Through the facade; none when it is null.
        static Flights Through(FlyingResourcesFacadeModel* facade);
    };

    RewardsWindowViewModel(Brask::UICore::UIModel* uiModel, const ItemsSettings* items, Flights flights,
                           IDynamicResourcesFlightDestination* dynamicFlightDestination, Previews itemPreviews,
                           DestinationSelectionStrategy strategy);
    RewardsWindowViewModel(Brask::UICore::UIModel* uiModel, const ItemsSettings* items, Flights flights,
                           IDynamicResourcesFlightDestination* dynamicFlightDestination,
                           const std::vector<const Reward*>& rewards, DestinationSelectionStrategy strategy,
                           std::optional<CustomDestinations> customFlightDestinationRequests);

    const Previews& ItemPreviews() const override { return _itemPreviews; }
    void HandleTapToContinue() override;
    void FlyItem(Engine::RectTransform* viewRect, const std::vector<Engine::RectTransform*>& itemRectTransforms) override;

    // One preview per item, amounts summed, in the order items first appear.
    static Previews ConstructItemsPreviews(const std::vector<const Reward*>& rewards, const ItemsSettings* items);

private:
    // The shared scratch sums; each construction from rewards clears and fills it.
    static Engine::OrderedMap<ItemId, int>& RewardsAmountByItemId();

    Previews _itemPreviews;
    Engine::Ref<Brask::UICore::UIModel> _uiModel;
    const ItemsSettings* _items;
    Flights _flights;
    IDynamicResourcesFlightDestination* _dynamicFlightDestination;
    DestinationSelectionStrategy _destinationSelectionStrategy;
    std::optional<CustomDestinations> _customFlightDestinationRequests;
};

}  // namespace Tundralis::UI
