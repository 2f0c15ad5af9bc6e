/*
 * Splits the inventory's items into a currency strip and a list of the other displayed items, and
 * keeps a short row of recent ids beside them. The constructor builds both collections once;
 * afterwards inventory and in-flight changes go through UpdateRecentItems, story task changes
 * through EvaluateStaticRule, and list item visibility through OnListItemVisibilityChanged.
 * Results reach the view as reactive properties. _visibleItemsCount is a running total that the
 * list and the static rule both adjust by differences, so each change has to be counted exactly
 * once.
 */
#include "hud/bar/ResourcesPanelViewModel.h"

#include <algorithm>
#include <exception>
#include <string>
#include <utility>

#include "crafting/IFlyingResources.h"
#include "framework/RemoteGameConfig.h"
#include "hud/bar/IStoryProgressNumbers.h"
#include "items/Currency.h"
#include "items/IItem.h"
#include "items/Item.h"
#include "items/inventory/InventoryModel.h"
#include "platform/core/Log.h"
#include "spine/settings/remote/RemoteConfigSource.h"

namespace Tundralis::UI {

namespace {

// The strip is sorted by descending place here; a currency not listed comes last.
constexpr ItemId StaticOrder[] = {ItemId::Fuel, ItemId::Coins, ItemId::Gems, ItemId::Crystal};

int StaticPosition(ItemId id) {
    for (int i = 0; i < int(std::size(StaticOrder)); ++i)
        if (StaticOrder[i] == id) return i;
    return -1;
}

}  // namespace

ResourcesPanelViewModel::ResourcesPanelViewModel(const ResourcesPanelModels& models, ResourcesPanelOptions options)
    : _models(models),
      _categoriesToDisplay(options.categories.begin(), options.categories.end()),
      _itemsToExclude(std::move(options.itemsToExclude)),
      _hideIfZeroAmountItems(options.hideIfZeroAmountItems),
      _forceShowStatic(options.forceShowStatic) {
    // The order matters: FillRecentItems picks from the list that BuildList makes, and
    // EvaluateStaticRule adds the strip's size, so both collections must exist first. The model
    // subscriptions below come last, so their handlers find everything built.
    BuildList();
    BuildStaticStrip();
    FillRecentItems();
    EvaluateStaticRule();
    // The story and the flying resources are optional, and a story may offer no task event; the
    // inventory is used without a check and must be set.
    if (_models.story != nullptr)
        if (auto* changed = _models.story->CurrentTaskChanged())
            _taskChanged = Engine::Subscription(
                *changed, [this](Gameplay::Tasks::Task*, Gameplay::Tasks::Task*) { EvaluateStaticRule(); });
    // This event and the inventory's pass on only the id; UpdateRecentItems reads the amount from
    // the inventory itself.
    if (_models.flyingResources != nullptr)
        _pendingChanged = Engine::Subscription(_models.flyingResources->PendingResourceCountChanged(),
                                               [this](ItemId id, int) { UpdateRecentItems(id); });
    _itemChanged = Engine::Subscription(_models.inventory->ItemChanged,
                                        [this](ItemId id, int, const std::string&) { UpdateRecentItems(id); });
}

ResourcesPanelViewModel::~ResourcesPanelViewModel() = default;

bool ResourcesPanelViewModel::IsDisplayed(ItemCategory category) const { return _categoriesToDisplay.contains(category); }

// Applies to the list and the strip alike, so the strip stays empty unless Currency is among the
// displayed categories.
bool ResourcesPanelViewModel::IsExcluded(const IItem& item) const {
    if (!IsDisplayed(item.Category()) || _itemsToExclude.contains(item.Id())) return true;
    const auto* currency = dynamic_cast<const Currency*>(&item);
    return currency != nullptr && currency->IsExcludedFromDisplay();
}

void ResourcesPanelViewModel::BuildList() {
    for (IItem* item : _models.inventory->AllItems()) {
        if (IsStatic(item->Category()) || IsExcluded(*item)) continue;
        auto viewModel = std::make_shared<ResourcesPanelItemViewModel>(item->Id(), _models, _hideIfZeroAmountItems);
        _visibilitySubscriptions.emplace_back(viewModel->VisibilityChanged(),
                                              [this](bool visible) { OnListItemVisibilityChanged(visible); });
        // Adds the item's starting visibility once; from here on the handler above adds or takes
        // one per flip.
        if (viewModel->IsVisible()->Value()) _visibleItemsCount.SetValue(_visibleItemsCount.Value() + 1);
        _itemsViewModels.push_back(std::move(viewModel));
    }
    PulseScrollRefresh();
}

void ResourcesPanelViewModel::BuildStaticStrip() {
    for (IItem* item : _models.inventory->AllItems()) {
        if (!IsStatic(item->Category()) || IsExcluded(*item)) continue;
        // A currency whose view model throws is logged and left out, and the rest of the strip is
        // still built.
        try {
            // Of the currencies only Crystal can hide at zero; the others are built with hiding
            // off whatever the option says.
            const bool hideAtZero = _hideIfZeroAmountItems && item->Id() == ItemId::Crystal;
            _staticItemsViewModels.push_back(std::make_shared<ResourcesPanelItemViewModel>(item->Id(), _models, hideAtZero));
        } catch (const std::exception& error) {
            Engine::Log::Error("Failed to create resource item " + std::string(ItemIdText(item->Id())) + ": " +
                               error.what());
        }
    }
    // The places are Fuel 0, Coins 1, Gems 2, Crystal 3 and -1 for the rest, so descending order
    // gives Crystal, Gems, Coins, Fuel. The stable sort keeps unlisted currencies in inventory
    // order.
    std::stable_sort(_staticItemsViewModels.begin(), _staticItemsViewModels.end(),
                     [](const ResourcesPanelItem& a, const ResourcesPanelItem& b) {
                         return StaticPosition(a->GetItemId()) > StaticPosition(b->GetItemId());
                     });
}

// The strip shows when forced, when no reached task number is known, or once that number is at
// least the configured one: with 5 configured, task 4 hides it and task 5 shows it.
void ResourcesPanelViewModel::EvaluateStaticRule() {
    bool show = _forceShowStatic;
    if (!show) {
        const std::optional<int> reached = _models.story != nullptr ? _models.story->LatestReachedTaskNumber() : std::nullopt;
        show = !reached || *reached >= RemoteConfigSource::Live().taskToShowCurrencies;
    }
    // Without this return, a task change that leaves the answer as it was would add or subtract
    // the strip's size a second time.
    if (show == _canShowStatic.Value()) return;
    _canShowStatic.SetValue(show);
    const int staticCount = int(_staticItemsViewModels.size());
    _visibleItemsCount.SetValue(_visibleItemsCount.Value() + (show ? staticCount : -staticCount));
}

// Tops the recent ids up to 3 with visible list items in list order: recent B and a visible list
// A, B, C, D give B, A, C. A full row gains nothing, but its view models and the arrow are still
// refreshed.
void ResourcesPanelViewModel::FillRecentItems() {
    if (_recentItems.size() <= size_t(MaxItemsForDisplay - 1)) {
        for (const ResourcesPanelItem& item : _itemsViewModels) {
            if (_recentItems.size() >= size_t(MaxItemsForDisplay)) break;
            if (!item->IsVisible()->Value()) continue;
            if (std::find(_recentItems.begin(), _recentItems.end(), item->GetItemId()) != _recentItems.end()) continue;
            _recentItems.push_back(item->GetItemId());
        }
    }
    RefreshRecentItems();
}

// Builds new view models for the whole row on each call, in the order of _recentItems, and then
// re-evaluates the arrow.
void ResourcesPanelViewModel::RefreshRecentItems() {
    std::vector<ResourcesPanelItem> recent;
    recent.reserve(_recentItems.size());
    for (ItemId id : _recentItems)
        recent.push_back(std::make_shared<ResourcesPanelItemViewModel>(id, _models, _hideIfZeroAmountItems));
    _recentItemsViewModels.UpdateContent(recent);
    UpdateArrow();
}

void ResourcesPanelViewModel::UpdateArrow() {
    int held = 0;
    for (const ResourcesPanelItem& item : _itemsViewModels)
        if (_models.inventory->GetAmount(item->GetItemId()) > 0) ++held;
    // Three held items fit the recent row, so the arrow needs a fourth. Strip currencies are not
    // counted, as they are not in _itemsViewModels.
    _isExtendArrowVisible.SetValue(held > MaxItemsForDisplay);
}

// Brings the recent row in line with one item's amount. An id the inventory data does not know is
// ignored, and an item already in the row keeps its place while its amount is not zero.
void ResourcesPanelViewModel::UpdateRecentItems(ItemId id) {
    InventoryModel& inventory = *_models.inventory;
    const IItem* item = inventory.Data().FindCounted(id);
    if (item == nullptr) return;
    const ItemCategory category = item->Category();
    if (!IsDisplayed(category) && !IsStatic(category)) return;
    const int amount = inventory.GetAmount(id);
    const auto found = std::find(_recentItems.begin(), _recentItems.end(), id);
    if (found == _recentItems.end() && IsDisplayed(category) && !IsStatic(category)) {
        if (amount == 0) return;
        // The front is the oldest entry: with A, B, C in the row, a newly changed D gives B, C, D.
        if (_recentItems.size() >= size_t(MaxItemsForDisplay)) _recentItems.erase(_recentItems.begin());
        _recentItems.push_back(id);
        RefreshRecentItems();
        return;
    }
    // An item that ran out leaves the row, and FillRecentItems offers the free place to the list's
    // visible items.
    if (amount == 0 && found != _recentItems.end()) {
        _recentItems.erase(found);
        FillRecentItems();
    }
}

void ResourcesPanelViewModel::PulseScrollRefresh() {
    // Passing through false makes the second assignment a real change even when the property
    // already held true; a plain true could go unnoticed by observers.
    _refreshItemsScrollRect.SetValue(false);
    _refreshItemsScrollRect.SetValue(true);
}

void ResourcesPanelViewModel::OnListItemVisibilityChanged(bool visible) {
    PulseScrollRefresh();
    _visibleItemsCount.SetValue(_visibleItemsCount.Value() + (visible ? 1 : -1));
}

void ResourcesPanelViewModel::HandleArrowButtonClick() {
    // Only a click that collapses the list tops up the row, and it does so before _extended
    // changes, so observers of the collapse find the row filled.
    if (_extended.Value()) FillRecentItems();
    _extended.SetValue(!_extended.Value());
}

// Only ever collapses, and only while the remote switch is on.
void ResourcesPanelViewModel::HandleJoystickInput() {
    if (Brask::RemoteGameConfig::IsSwitchOn(RemoteConfigSource::Live().hideResourcesPanelOnMove)) _extended.SetValue(false);
}

void ResourcesPanelViewModel::Dispose() {
    // The handlers capture this, so they are released before the items are disposed; a visibility
    // change during that disposal then no longer moves the count.
    _taskChanged = Engine::Subscription();
    _pendingChanged = Engine::Subscription();
    _itemChanged = Engine::Subscription();
    _visibilitySubscriptions.clear();
    for (const ResourcesPanelItem& item : _itemsViewModels)
        if (auto* disposable = dynamic_cast<Brask::IDisposable*>(item.get())) disposable->Dispose();
    for (const ResourcesPanelItem& item : _staticItemsViewModels)
        if (auto* disposable = dynamic_cast<Brask::IDisposable*>(item.get())) disposable->Dispose();
}

}  // namespace Tundralis::UI
