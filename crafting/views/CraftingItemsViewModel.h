/*
 * Declares the view model that turns the craft model's records into the strip's flags and its list
 * of cells. Craft events lead through OnCraftEvent to UpdateState for the flags and UpdateItems
 * for the cells, while clicks and joystick input change only whether the content is open and its
 * cells. It holds its event subscriptions until Dispose.
 */
#pragma once

#include <memory>
#include <vector>

#include "crafting/WorkshopId.h"
#include "crafting/views/CraftingItemViewModel.h"
#include "crafting/views/ICraftingItemsViewModel.h"
#include "crafting/views/CraftingViewsContext.h"
#include "framework/reactive/ReactiveProperty.h"
#include "platform/core/Event.h"

namespace Tundralis {


// The HUD's collapsible strip of running and unclaimed crafts (the tool
// workbenches are the tool views' own).
class CraftingItemsViewModel final : public ICraftingItemsViewModel {
public:
    struct CraftingInfo {
        bool HasCraftingItems = false;
        bool HasNotClaimedItems = false;
        // Starts true and falls with the first running craft, so it is also true when there are no
        // crafts at all.
        bool AreAllItemsCrafted = true;
    };

    explicit CraftingItemsViewModel(const CraftingViewsContext& context);
    ~CraftingItemsViewModel() override;

    Brask::Reactive::IReactiveProperty<bool>& IsVisible() override { return _isVisible; }
    Brask::Reactive::IReactiveProperty<bool>& IsCogsIconVisible() override { return _isCogsIconVisible; }
    Brask::Reactive::IReactiveProperty<bool>& IsContentVisible() override { return _isContentVisible; }
    Brask::Reactive::IReactiveProperty<bool>& IsBubbleVisible() override { return _isBubbleVisible; }
    Brask::Reactive::IReactiveProperty<CraftingItemViewModels>& ItemsViewModels() override { return _items; }

    void HandleShowAllButtonClick() override;
    void HandleJoystickInput() override;
    void Dispose() override;

    CraftingInfo CollectCraftingInfo() const;

private:
    static bool IsToolWorkbench(WorkshopId workshop);
    // The one handler behind the three craft events; tool workbenches are dropped here.
    void OnCraftEvent(WorkshopId workshop);
    void UpdateState();
    void UpdateItems();
    void DisposeItems();

    CraftingViewsContext _context;
    Brask::Reactive::ReactiveProperty<bool> _isVisible;
    Brask::Reactive::ReactiveProperty<bool> _isCogsIconVisible;
    Brask::Reactive::ReactiveProperty<bool> _isContentVisible;
    Brask::Reactive::ReactiveProperty<bool> _isBubbleVisible;
    // The list is shared by pointer, so clearing it in place also empties it for other holders.
    Brask::Reactive::ReactiveProperty<CraftingItemViewModels> _items;
    std::vector<Engine::Subscription> _subscriptions;
};

}  // namespace Tundralis
