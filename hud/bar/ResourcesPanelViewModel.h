/*
 * Declares what the resource bar's view binds to and the model behind it. The view reads the list
 * and the strip as plain vectors, which are filled during construction and keep their members
 * afterwards, while the recent row, the flags and the visible count are reactive and change over
 * time. Input comes back through the two Handle methods. ResourcesPanelOptions is read once, at
 * construction.
 */
#pragma once

#include <memory>
#include <set>
#include <vector>

#include "framework/IDisposable.h"
#include "framework/reactive/ReactiveListProperty.h"
#include "framework/reactive/ReactiveProperty.h"
#include "hud/bar/ResourcesPanelItemViewModel.h"
#include "hud/bar/ResourcesPanelModels.h"
#include "items/ItemCategory.h"
#include "items/ItemId.h"
#include "platform/core/Event.h"

namespace Tundralis::UI {

// Choices fixed for the life of one bar.
struct ResourcesPanelOptions {
    // Applies to the list and the recent row; in the strip it affects Crystal alone.
    bool hideIfZeroAmountItems = false;
    // Shows the strip whatever story task has been reached.
    bool forceShowStatic = false;
    std::set<ItemId> itemsToExclude;
    // The categories the bar may show; an empty vector leaves the list and the strip empty.
    std::vector<ItemCategory> categories;
};

using ResourcesPanelItem = std::shared_ptr<IResourcesPanelItemViewModel>;

class IResourcesPanelViewModel {
public:
    virtual ~IResourcesPanelViewModel() = default;
    virtual Brask::Reactive::IReactiveProperty<bool>* CanShowStatic() = 0;
    virtual Brask::Reactive::IReactiveProperty<bool>* IsExtendArrowVisible() = 0;
    virtual Brask::Reactive::IReactiveProperty<bool>* IsExtended() = 0;
    // Goes false and then true for each request, so the true is the signal to act on.
    virtual Brask::Reactive::IReactiveProperty<bool>* NeedRefreshItemsScrollRect() = 0;
    // Visible list items plus, while the strip may show, the strip's whole size: 7 visible list
    // items and a strip of 4 give 11.
    virtual Brask::Reactive::IReactiveProperty<int>* VisibleItemsCount() = 0;
    virtual const std::vector<ResourcesPanelItem>& StaticItemViewModels() const = 0;
    virtual const std::vector<ResourcesPanelItem>& ItemsViewModels() const = 0;
    // Each refresh replaces the row's view models with new objects, even for ids that stay, so a
    // pointer kept from an earlier row is not the current one.
    virtual Brask::Reactive::IReactiveListProperty<ResourcesPanelItem>* RecentItems() = 0;
    virtual void HandleArrowButtonClick() = 0;
    virtual void HandleJoystickInput() = 0;
};

// The resource bar: a strip of currencies (Crystal, Gems, Coins, Fuel), a
// collapsible list of the other displayed items and, while collapsed, the
// up to 3 items changed last (oldest first). The arrow shows once more than
// 3 list items are held. Every amount is the inventory's minus what still
// flies to the screen.
class ResourcesPanelViewModel final : public IResourcesPanelViewModel, public Brask::IDisposable {
public:
    static constexpr int MaxItemsForDisplay = 3;

    ResourcesPanelViewModel(const ResourcesPanelModels& models, ResourcesPanelOptions options);
    ~ResourcesPanelViewModel() override;

    Brask::Reactive::IReactiveProperty<bool>* CanShowStatic() override { return &_canShowStatic; }
    Brask::Reactive::IReactiveProperty<bool>* IsExtendArrowVisible() override { return &_isExtendArrowVisible; }
    Brask::Reactive::IReactiveProperty<bool>* IsExtended() override { return &_extended; }
    Brask::Reactive::IReactiveProperty<bool>* NeedRefreshItemsScrollRect() override { return &_refreshItemsScrollRect; }
    Brask::Reactive::IReactiveProperty<int>* VisibleItemsCount() override { return &_visibleItemsCount; }
    const std::vector<ResourcesPanelItem>& StaticItemViewModels() const override { return _staticItemsViewModels; }
    const std::vector<ResourcesPanelItem>& ItemsViewModels() const override { return _itemsViewModels; }
    Brask::Reactive::IReactiveListProperty<ResourcesPanelItem>* RecentItems() override { return &_recentItemsViewModels; }
    // Oldest first, without duplicates and never more than MaxItemsForDisplay.
    const std::vector<ItemId>& RecentItemIds() const { return _recentItems; }
    void HandleArrowButtonClick() override;
    void HandleJoystickInput() override;
    void Dispose() override;

private:
    bool IsExcluded(const IItem& item) const;
    bool IsDisplayed(ItemCategory category) const;
    // Currencies belong to the strip, so they enter neither the list nor the recent ids.
    static bool IsStatic(ItemCategory category) { return category == ItemCategory::Currency; }
    void BuildList();
    void BuildStaticStrip();
    void EvaluateStaticRule();
    void FillRecentItems();
    void RefreshRecentItems();
    void UpdateArrow();
    void UpdateRecentItems(ItemId id);
    void PulseScrollRefresh();
    void OnListItemVisibilityChanged(bool visible);

    ResourcesPanelModels _models;
    std::set<ItemCategory> _categoriesToDisplay;
    std::set<ItemId> _itemsToExclude;
    bool _hideIfZeroAmountItems;
    bool _forceShowStatic;
    // Filled by BuildList only. FillRecentItems and UpdateArrow walk it, so its order decides
    // which items top up the recent row.
    std::vector<ResourcesPanelItem> _itemsViewModels;
    std::vector<ResourcesPanelItem> _staticItemsViewModels;
    // The source of the recent row; _recentItemsViewModels is rebuilt from it and must be
    // refreshed after each change here.
    std::vector<ItemId> _recentItems;
    Brask::Reactive::ReactiveProperty<bool> _canShowStatic;
    Brask::Reactive::ReactiveListProperty<ResourcesPanelItem> _recentItemsViewModels;
    Brask::Reactive::ReactiveProperty<bool> _isExtendArrowVisible;
    Brask::Reactive::ReactiveProperty<bool> _extended;
    Brask::Reactive::ReactiveProperty<bool> _refreshItemsScrollRect;
    // Kept by adding and subtracting, not by recounting, so a missed or doubled visibility change
    // would stay in it.
    Brask::Reactive::ReactiveProperty<int> _visibleItemsCount;
    // The subscriptions are declared last and so are destroyed first, before the properties and
    // lists their handlers use.
    std::vector<Engine::Subscription> _visibilitySubscriptions;
    Engine::Subscription _taskChanged;
    Engine::Subscription _pendingChanged;
    Engine::Subscription _itemChanged;
};

}  // namespace Tundralis::UI
