/*
 * Drives one workshop row from craft events, inventory changes and the player's input. The
 * constructor looks up the recipe, publishes the first values and then subscribes. The state is
 * worked out from the craft record and the stock, so the craft and claim handlers only ask the
 * craft model, and its events bring the row up to date through UpdateEverything. While a craft
 * runs, the frame tick refreshes just the progress and time left. After Dispose the handlers do
 * nothing.
 */
#include "hud/crafters/CrafterWindowItemViewModel.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "crafting/CraftModel.h"
#include "crafting/CraftSettings.h"
#include "crafting/ICraftingItem.h"
#include "crafting/ISkipTimeWindows.h"
#include "crafting/ItemCraftSettings.h"
#include "framework/BraskLogger.h"
#include "framework/TextFormat.h"
#include "framework/TimeSpan.h"
#include "framework/TimeSpanExtensions.h"
#include "hud/IItemsForAd.h"
#include "hud/windows/CraftAvailableViewModel.h"
#include "hud/windows/CraftCompletedViewModel.h"
#include "hud/windows/CraftResultingItemViewModel.h"
#include "hud/windows/ItemRequiredForCraftViewModel.h"
#include "items/inventory/InventoryModel.h"
#include "sdk/device/HapticModel.h"
#include "spine/time/TimeModel.h"

namespace Tundralis::UI {

namespace {
// Within what a time span holds: a broken save's done time cannot overflow the text.
constexpr double kSpanSeconds = 9.0e11;
}  // namespace

CrafterWindowItemViewModel::CrafterWindowItemViewModel(const CrafterWindowContext& context, WorkshopId workshop,
                                                       CraftEnded craftEnded)
    : _c(context), _workshopId(workshop), _craftEnded(std::move(craftEnded)) {
    // Returning here leaves _craftSettings null, which the slider, craft and get-more handlers
    // test before they use either model.
    if (_c.crafts == nullptr || _c.inventory == nullptr) return;
    _craftSettings = _c.recipes != nullptr ? _c.recipes->Get(workshop) : nullptr;
    if (_craftSettings == nullptr) {
        Brask::BraskLogger::LogError(
            Brask::TextFormat::Format("There are no craft settings for id: {0}", static_cast<int>(workshop)));
        return;
    }
    _product = _craftSettings->ItemId();
    // The first fill comes before the subscriptions, so no event reaches a row whose properties
    // are still unset.
    UpdateEverything(true);
    // A raise runs the listeners it started with: a row disposed by an earlier listener is still called.
    std::weak_ptr<bool> alive = _alive;
    if (_c.time != nullptr)
        _frameTick = Engine::Subscription(_c.time->FrameTick, [this, alive](int) {
            if (!alive.expired() && _currentState.Value() == CrafterWindowItemState::InProgress) UpdateProgress();
        });
    _itemChanged = Engine::Subscription(_c.inventory->ItemChanged, [this, alive](ItemId item, int, const std::string&) {
        if (!alive.expired()) OnItemChanged(item);
    });
    const auto onCraft = [this, alive](WorkshopId id, ItemId item) {
        if (!alive.expired()) OnCraftEvent(id, item);
    };
    _craftStarted = Engine::Subscription(_c.crafts->CraftStarted(), onCraft);
    _craftFinished = Engine::Subscription(_c.crafts->CraftFinished(), onCraft);
    // The claim event carries one more int, which the wrapper drops so that all three events share
    // one path.
    _craftedItemsClaimed = Engine::Subscription(_c.crafts->CraftedItemsClaimed(),
                                                [onCraft](WorkshopId id, ItemId item, int) { onCraft(id, item); });
}

bool CrafterWindowItemViewModel::HasEverything() const {
    const auto& all = _craftSettings->Requirements().AllItems();
    // An empty requirement list passes, so a recipe that needs nothing can always be crafted.
    return std::all_of(all.begin(), all.end(),
                       [this](const ItemCraftRequirement& entry) { return _c.inventory->HasEnough(entry.Id, entry.Amount); });
}

CrafterWindowItemState CrafterWindowItemViewModel::GetState() const {
    // A craft record outranks the stock: while one exists the row is running or finished, whatever
    // the inventory holds.
    if (const ICraftingItem* record = _c.crafts->GetCraftingItem(_workshopId))
        return record->IsCrafted() ? CrafterWindowItemState::Completed : CrafterWindowItemState::InProgress;
    return HasEverything() ? CrafterWindowItemState::SelectAmount : CrafterWindowItemState::NotEnough;
}

int CrafterWindowItemViewModel::MaxCraftable() const { return CraftAvailableViewModel::MaxCraftable(*_c.inventory, *_craftSettings); }

void CrafterWindowItemViewModel::UpdateEverything(bool initialisation) {
    const ICraftingItem* record = _c.crafts->GetCraftingItem(_workshopId);
    const CrafterWindowItemState state = GetState();
    const int maximum = MaxCraftable();
    // The panel is set before the state, so it is ready when the view switches to the Completed
    // container. It is built once per finished craft, and leaving that state drops it so the next
    // craft gets its own.
    if (state != CrafterWindowItemState::Completed)
        _completedPanelViewModel.SetValue(nullptr);
    else if (_completedPanelViewModel.Value() == nullptr && record != nullptr)
        _completedPanelViewModel.SetValue(std::make_shared<CraftCompletedViewModel>(_c.items, _c.backgrounds, *record));
    _currentState.SetValue(state);
    // Only SelectAmount puts the amount back to its default; in the other states just the limits
    // move.
    UpdateSlider(maximum, state == CrafterWindowItemState::SelectAmount, initialisation);
    if (state == CrafterWindowItemState::Completed) return;
    const bool inProgress = state == CrafterWindowItemState::InProgress;
    // A running craft shows the count it was started with: a record of 4 shows 4 even when the
    // slider stands at 2.
    UpdateRequirements(maximum, inProgress && record != nullptr ? record->Count() : _sliderValue.Value(), inProgress);
    if (inProgress) UpdateProgress();
}

void CrafterWindowItemViewModel::UpdateSlider(int maximum, bool resetAmount, bool initialisation) {
    // With a maximum of 5 the range is 1 to 5; with nothing craftable both ends are 0.
    _minSliderValue.SetValue(std::min(maximum, 1));
    _maxSliderValue.SetValue(maximum);
    if (!resetAmount) return;
    // By the rule min(max, max / 2 + 1), a maximum of 5 gives 3, 1 gives 1 and 0 gives 0.
    const int amount = CraftAvailableViewModel::DefaultAmount(maximum);
    // The slider echoes a value set here: that one notification is not the player's.
    if (amount != _sliderValue.Value() && !initialisation) _ignoreSliderValueChanged = true;
    // The flag is raised before this call because the slider can report back while the value is
    // being set.
    _sliderValue.SetValue(amount);
}

void CrafterWindowItemViewModel::UpdateRequirements(int maximum, int selectedCount, bool inProgress) {
    // A new cell view model is published on each update, which makes the view initialise its cell
    // again.
    _resultingItemViewModel.SetValue(std::make_shared<CraftResultingItemViewModel>(
        CraftItemLook::Of(_c.items, _c.backgrounds, _product), maximum, selectedCount, !inProgress));
    const auto& all = _craftSettings->Requirements().AllItems();
    // The row has one requirement cell, so only the first entry is shown, though HasEverything
    // checks them all. An empty list leaves the cell alone.
    if (all.empty()) return;
    auto required = std::make_shared<ItemRequiredForCraftViewModel>(CraftItemLook::Of(_c.items, _c.backgrounds, all.front().Id),
                                                                     *_c.inventory, _c.itemSource, all.front(),
                                                                     selectedCount, !inProgress);
    // A running craft shows its requirement in the not-enough look.
    if (inProgress) required->SetCrafting();
    _requiredItemViewModel.SetValue(std::move(required));
}

void CrafterWindowItemViewModel::UpdateProgress() {
    const ICraftingItem* record = _c.crafts->GetCraftingItem(_workshopId);
    if (record == nullptr || _c.time == nullptr) return;
    const ItemCraftSettings* recipe = _c.recipes != nullptr ? _c.recipes->Get(record->ItemId(), true) : nullptr;
    // A duration of 60 and a count of 3 make 180 seconds; with 45 left the progress is 1 - 45 /
    // 180 = 0.75.
    const float total = recipe != nullptr ? recipe->Duration() * static_cast<float>(record->Count()) : 0.0f;
    const float left = _c.time->GetSecondsLeft(record->CraftDoneTime());
    // A zero duration (broken data) reads as done, never a division by zero.
    _progress.SetValue(total > 0.0f ? 1.0f - left / total : 1.0f);
    // Rounding up shows 0.2 seconds as 1, so zero appears only when the time is over. The clamp
    // must come before the cast, as converting a double outside the integer's range is undefined.
    const double whole = std::clamp(std::ceil(static_cast<double>(left)), -kSpanSeconds, kSpanSeconds);
    const auto seconds = static_cast<std::int64_t>(whole);
    // The text is built only when the whole seconds change, not every frame.
    if (seconds == _shownSeconds) return;
    _shownSeconds = seconds;
    _timeLeft.SetValue(Brask::TimeSpanExtensions::ToTimeString(Brask::TimeSpan::FromSeconds(static_cast<double>(seconds))));
}

void CrafterWindowItemViewModel::OnCraftEvent(WorkshopId workshop, ItemId item) {
    // The craft model's events cover all workshops, so each row picks out its own workshop and
    // product.
    if (_disposed || workshop != _workshopId || item != _product) return;
    UpdateEverything(false);
}

void CrafterWindowItemViewModel::OnItemChanged(ItemId item) {
    if (_disposed || _currentState.Value() == CrafterWindowItemState::InProgress) return;
    const auto& all = _craftSettings->Requirements().AllItems();
    // Items outside the recipe are ignored; otherwise an unrelated pickup would reset the amount
    // the player has chosen.
    if (std::none_of(all.begin(), all.end(), [item](const ItemCraftRequirement& entry) { return entry.Id == item; })) return;
    const int maximum = MaxCraftable();
    UpdateSlider(maximum, true, false);
    UpdateRequirements(maximum, _sliderValue.Value(), false);
    // The state goes last, so limits, amount and cells are already in place when the view switches
    // containers.
    _currentState.SetValue(GetState());
}

void CrafterWindowItemViewModel::HandleSliderValueChanged(float value) {
    if (_disposed || _craftSettings == nullptr) return;
    // The echo of an amount set here is swallowed once; a value other than it is the player's.
    if (_ignoreSliderValueChanged) {
        // Lowered before the comparison, so it covers one notification whatever its value. After
        // an amount of 3 is set here, a report of 3 is dropped and a report of 4 is taken as the
        // player's.
        _ignoreSliderValueChanged = false;
        if (static_cast<int>(value) == _sliderValue.Value()) return;
    }
    _sliderValue.SetValue(static_cast<int>(value));
    if (_c.haptics != nullptr) _c.haptics->PlayWithCooldown(Vibration::Type::Medium);
    const int maximum = MaxCraftable();
    // The amount is not reset here, as that would overwrite the choice just made.
    UpdateSlider(maximum, false, false);
    UpdateRequirements(maximum, _sliderValue.Value(), false);
}

void CrafterWindowItemViewModel::HandleCraftButtonClick() {
    // The stock is checked again at the click, and an amount of 0 starts nothing. The row itself
    // changes only when CraftStarted arrives.
    if (_disposed || _craftSettings == nullptr || !HasEverything() || _sliderValue.Value() < 1) return;
    _c.crafts->StartCraft(_workshopId, _product, _sliderValue.Value());
}

void CrafterWindowItemViewModel::HandleGetMoreButtonClick() {
    if (_disposed || _craftSettings == nullptr || _c.itemsForAd == nullptr || !_c.showGetMoreItems) return;
    std::vector<ItemTypeAmountPair> items;
    for (const ItemCraftRequirement& entry : _craftSettings->Requirements().AllItems()) {
        const int perAdvert = _c.itemsForAd->GetAmount(entry.Id);
        // The amount passed is what is held plus one advert's worth: 4 held and 10 per advert give
        // 14.
        if (perAdvert >= 1) items.emplace_back(entry.Id, _c.inventory->GetAmount(entry.Id) + perAdvert);
    }
    // Nothing sold for adverts: no window to open.
    if (!items.empty()) _c.showGetMoreItems(items, GetMorePlacement);
}

void CrafterWindowItemViewModel::HandleSkipButtonClick() {
    if (!_disposed && _c.skipWindows != nullptr) _c.skipWindows->ShowCraftSkip(_workshopId);
}

void CrafterWindowItemViewModel::HandleClaimButtonClick(Engine::RectTransform* claimedItemIcon) {
    if (_disposed || _c.crafts == nullptr) return;
    // The callback runs before the claim, while the row still shows the finished craft whose icon
    // it is given.
    if (_craftEnded && claimedItemIcon != nullptr) _craftEnded(claimedItemIcon);
    _c.crafts->ClaimCraftResult(_workshopId, false, nullptr);
}

void CrafterWindowItemViewModel::Dispose() {
    if (_disposed) return;
    _disposed = true;
    // The token goes before the subscriptions, so a listener that is still called in a running
    // raise finds it expired.
    _alive.reset();
    _frameTick.Reset();
    _itemChanged.Reset();
    _craftStarted.Reset();
    _craftFinished.Reset();
    _craftedItemsClaimed.Reset();
}

}  // namespace Tundralis::UI
