/*
 * Shows a batch of rewards as item previews and sends their icons flying out of the window.
 * Previews are either handed in ready or built once in the constructor; `FlyItem` later pairs them
 * by index with the rectangles the view passes and starts at most one flight for each pair. The
 * flights are plain function objects, so this class reaches the facade only through what
 * `Flights::Through` bound. Several pointers here are borrowed, and their objects must outlive the
 * view model.
 */
#include "hud/rewards/RewardsWindowViewModel.h"

#include <algorithm>
#include <utility>

#include "hud/flying/FlyingResourcesFacadeModel.h"
#include "hud/flying/IDynamicResourcesFlightDestination.h"
#include "hud/rewards/RewardsWindow.h"
#include "items/catalogue/ItemSettings.h"
#include "items/catalogue/ItemsSettings.h"
#include "items/rewards/Reward.h"
#include "items/views/ItemPreviewViewModel.h"
#include "platform/core/Transform.h"
#include "platform/ui/RectTransform.h"

namespace Tundralis::UI {

// The lambdas hold the bare facade pointer, so the facade must live as long as any copy of the
// result. With a null facade all three functions stay empty, which is why `FlyItem` tests each one
// before calling it.
RewardsWindowViewModel::Flights RewardsWindowViewModel::Flights::Through(FlyingResourcesFacadeModel* facade) {
    Flights flights;
    if (facade == nullptr) return flights;
    flights.toItemsPanel = [facade](ItemId id, int count, glm::vec3 origin, int maxIcons) {
        facade->StartFlightToItemsPanel(id, count, origin, maxIcons);
    };
    // This flight takes no icon limit, so `MaxFlyingIcons` has no effect on custom destinations.
    flights.toCustomDestination = [facade](ItemId id, int count, glm::vec3 origin,
                                           IResourcesFlightDestination& destination) {
        facade->StartFlightToCustomDestination(id, count, origin, destination);
    };
    flights.toDynamicInventory = [facade](ItemId id, int count, glm::vec3 origin,
                                          IDynamicResourcesFlightDestination& destination,
                                          Engine::RectTransform* holder, bool useLocalStartPosition, int maxIcons) {
        facade->StartFlightToDynamicInventory(id, count, origin, destination, holder, useLocalStartPosition, maxIcons);
    };
    return flights;
}

// Takes finished previews. The custom destination map is present but empty, so each lookup in
// `FlyItem` misses and the category rule decides.
RewardsWindowViewModel::RewardsWindowViewModel(Brask::UICore::UIModel* uiModel, const ItemsSettings* items,
                                               Flights flights,
                                               IDynamicResourcesFlightDestination* dynamicFlightDestination,
                                               Previews itemPreviews, DestinationSelectionStrategy strategy)
    : _itemPreviews(std::move(itemPreviews)),
      _uiModel(uiModel),
      _items(items),
      _flights(std::move(flights)),
      _dynamicFlightDestination(dynamicFlightDestination),
      _destinationSelectionStrategy(strategy),
      _customFlightDestinationRequests(CustomDestinations()) {}

// `_itemPreviews` is declared first and so initialised first, before `_items` has a value; that is
// why the parameter `items` is passed on here and not the member.
RewardsWindowViewModel::RewardsWindowViewModel(Brask::UICore::UIModel* uiModel, const ItemsSettings* items,
                                               Flights flights,
                                               IDynamicResourcesFlightDestination* dynamicFlightDestination,
                                               const std::vector<const Reward*>& rewards,
                                               DestinationSelectionStrategy strategy,
                                               std::optional<CustomDestinations> customFlightDestinationRequests)
    : _itemPreviews(ConstructItemsPreviews(rewards, items)),
      _uiModel(uiModel),
      _items(items),
      _flights(std::move(flights)),
      _dynamicFlightDestination(dynamicFlightDestination),
      _destinationSelectionStrategy(strategy),
      _customFlightDestinationRequests(std::move(customFlightDestinationRequests)) {}

// One map serves all instances, so a build must be done with it before the next one starts. It
// keeps the last sums until the next build clears them.
Engine::OrderedMap<ItemId, int>& RewardsWindowViewModel::RewardsAmountByItemId() {
    static Engine::OrderedMap<ItemId, int> sums;
    return sums;
}

RewardsWindowViewModel::Previews RewardsWindowViewModel::ConstructItemsPreviews(
    const std::vector<const Reward*>& rewards, const ItemsSettings* items) {
    Engine::OrderedMap<ItemId, int>& sums = RewardsAmountByItemId();
    sums.clear();
    for (const Reward* reward : rewards) {
        if (reward == nullptr) continue;
        // Inserting zero leaves an entry that is already there untouched, and the amount is then
        // added to whichever entry comes back. Rewards of 5 A with 2 B, then 3 A, end as A 8 and B
        // 2.
        for (const ItemTypeAmountPair& pair : reward->GetItems()) sums.insert(pair.Id(), 0).first->second += pair.Amount();
    }
    Previews previews;
    // The number of rewards is only a first guess at the size: one reward can hold several items,
    // and several rewards can share one.
    previews.reserve(rewards.size());
    for (const auto& [id, amount] : sums) previews.push_back(std::make_shared<ItemPreviewViewModel>(id, amount, items, nullptr));
    return previews;
}

void RewardsWindowViewModel::HandleTapToContinue() {
    // The UI model is held by reference object and may be gone by the time of the tap, in which
    // case nothing happens.
    if (Brask::UICore::UIModel* ui = _uiModel.Get()) ui->HideWindow<RewardsWindow>();
}

void RewardsWindowViewModel::FlyItem(Engine::RectTransform*, const std::vector<Engine::RectTransform*>& itemRectTransforms) {
    // The shorter list sets the limit: 5 previews with 3 rectangles give 3 flights at most. Null
    // entries are skipped inside the loop, not removed, so the indices stay paired.
    const size_t count = std::min(_itemPreviews.size(), itemRectTransforms.size());
    for (size_t i = 0; i < count; ++i) {
        const IInventoryItemViewModel* preview = _itemPreviews[i].get();
        Engine::RectTransform* rect = itemRectTransforms[i];
        if (preview == nullptr || rect == nullptr) continue;
        const ItemId id = preview->PreviewItemId();
        // A count of 0 or less still flies as 1.
        const int amount = std::max(preview->ItemCount(), 1);
        const ItemSettings* settings = _items != nullptr ? _items->Get(id) : nullptr;
        // An item without settings counts as `Undefined`, so it can't go to the items panel and is
        // left to the dynamic destination.
        const ItemCategory category = settings != nullptr ? settings->Category() : ItemCategory::Undefined;
        const glm::vec3 origin = rect->GetTransform()->GetPosition();
        if (_customFlightDestinationRequests) {
            auto custom = _customFlightDestinationRequests->find(id);
            // An id mapped to null is treated as if it had no custom destination and falls through
            // to the category rule.
            if (custom != _customFlightDestinationRequests->end() && custom->second != nullptr) {
                if (_flights.toCustomDestination) _flights.toCustomDestination(id, amount, origin, *custom->second);
                // Skips the rest even if no custom flight function is set, so an item with its own
                // destination is never sent to a second one.
                continue;
            }
        }
        // Both conditions are needed: under any strategy but `Default`, resources and currencies
        // take the dynamic route like other items.
        const bool toBar = (category == ItemCategory::Resource || category == ItemCategory::Currency) &&
                           _destinationSelectionStrategy == DestinationSelectionStrategy::Default;
        if (toBar) {
            if (_flights.toItemsPanel) _flights.toItemsPanel(id, amount, origin, MaxFlyingIcons);
        } else if (_dynamicFlightDestination != nullptr && _flights.toDynamicInventory) {
            Brask::UICore::UIModel* ui = _uiModel.Get();
            // The holder may be null when the UI model is gone; the flight is started all the
            // same.
            _flights.toDynamicInventory(id, amount, origin, *_dynamicFlightDestination,
                                        ui != nullptr ? ui->FlyingResourcesHolder() : nullptr, true, MaxFlyingIcons);
        }
    }
}

}  // namespace Tundralis::UI
