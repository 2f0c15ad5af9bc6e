#pragma once

#include <cstdint>
#include <string>

#include "framework/IDisposable.h"
#include "framework/reactive/ReactiveProperty.h"
#include "items/ItemId.h"
#include "platform/core/Event.h"

namespace Tundralis {
class IItem;
class InventoryModel;
class RenewableItemsModel;
class TimeModel;
}  // namespace Tundralis

namespace Tundralis::UI {

// The countdown of a refilling currency's next unit, as a bar item shows it.
class IRegenerationTimerViewModel {
public:
    virtual ~IRegenerationTimerViewModel() = default;
    virtual Brask::Reactive::IReactiveProperty<std::string>* TimeLeft() = 0;
    virtual Brask::Reactive::IReactiveProperty<bool>* IsTimerActive() = 0;
    virtual const std::string& ToAddText() const = 0;
    virtual const std::string& Icon() const = 0;
};

// Read on every second tick: the text changes once per new whole second
// ("1m 5s"), and stays empty until the first tick; a full item stops it.
class RegenerationTimerViewModel final : public IRegenerationTimerViewModel, public Brask::IDisposable {
public:
    RegenerationTimerViewModel(ItemId itemId, TimeModel& timeModel, InventoryModel& inventoryModel,
                               RenewableItemsModel& renewableItemsModel);
    ~RegenerationTimerViewModel() override;

    Brask::Reactive::IReactiveProperty<std::string>* TimeLeft() override { return &_timeLeft; }
    Brask::Reactive::IReactiveProperty<bool>* IsTimerActive() override { return &_isTimerActive; }
    const std::string& ToAddText() const override { return _toAddText; }
    const std::string& Icon() const override { return _icon; }

    void Dispose() override;

private:
    void OnSecondsTick();

    ItemId _itemId;
    RenewableItemsModel& _renewableItemsModel;
    IItem* _item = nullptr;
    Brask::Reactive::ReactiveProperty<std::string> _timeLeft;
    Brask::Reactive::ReactiveProperty<bool> _isTimerActive;
    std::string _toAddText = "+1";
    std::string _icon;
    std::int64_t _previousTimeLeft = -1;
    Engine::Subscription _secondsTick;
};

}  // namespace Tundralis::UI
