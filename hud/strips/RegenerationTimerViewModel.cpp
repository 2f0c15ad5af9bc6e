/*
 * Polls the renewable items model on each seconds tick and publishes the time to the next unit as
 * text plus an active flag.
 */
#include "hud/strips/RegenerationTimerViewModel.h"

#include "framework/TimeSpan.h"
#include "framework/TimeSpanExtensions.h"
#include "items/IItem.h"
#include "items/inventory/InventoryModel.h"
#include "items/renewable/RenewableItemsModel.h"
#include "spine/time/TimeModel.h"

namespace Tundralis::UI {

RegenerationTimerViewModel::RegenerationTimerViewModel(ItemId itemId, TimeModel& timeModel,
                                                       InventoryModel& inventoryModel,
                                                       RenewableItemsModel& renewableItemsModel)
    : _itemId(itemId), _renewableItemsModel(renewableItemsModel) {
    _item = inventoryModel.Get(itemId);
    // An item the inventory does not return leaves the icon name empty.
    if (_item != nullptr) _icon = _item->Icon();
    // Set before the first tick, so a view bound right away starts in the correct state.
    _isTimerActive.SetValue(_renewableItemsModel.GetTimeToNextIncrease(itemId) > 0);
    _secondsTick = Engine::Subscription(timeModel.SecondsTick, [this](int) { OnSecondsTick(); });
}

RegenerationTimerViewModel::~RegenerationTimerViewModel() = default;

void RegenerationTimerViewModel::OnSecondsTick() {
    const std::int64_t seconds = _renewableItemsModel.GetTimeToNextIncrease(_itemId);
    _isTimerActive.SetValue(seconds > 0);
    // At 65 s the text is formatted once and a repeated 65 is skipped. At 0 the flag is already
    // false and the old text stays. The initial -1 can never equal a value that passes the first
    // test, so the first positive reading is always published.
    if (seconds < 1 || seconds == _previousTimeLeft) return;
    _timeLeft.SetValue(Brask::TimeSpanExtensions::ToTimeString(Brask::TimeSpan::FromSeconds(double(seconds))));
    _previousTimeLeft = seconds;
}

void RegenerationTimerViewModel::Dispose() { _secondsTick = Engine::Subscription(); }

}  // namespace Tundralis::UI
