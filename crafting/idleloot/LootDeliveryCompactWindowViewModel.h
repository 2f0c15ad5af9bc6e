#pragma once

#include <string>

#include "crafting/idleloot/ILootDeliveryCompactWindowViewModel.h"
#include "framework/SerializableGuid.h"
#include "framework/reactive/ReactiveProperty.h"
#include "platform/core/Event.h"

namespace Tundralis {

class ILootDeliveryContacts;
class LootDeliveryGeneratorModel;
class TimeModel;

// The delivery badge's state, caught up each second: the bar and the
// in-progress icon while 0 < ratio < 1, the completed icon from 1 on, neither at 0.
class LootDeliveryCompactWindowViewModel final : public ILootDeliveryCompactWindowViewModel {
public:
    // Without contacts no picture; without a time model the state is read once.
    LootDeliveryCompactWindowViewModel(const ILootDeliveryContacts* contacts, LootDeliveryGeneratorModel& deliveries,
                                       TimeModel* time, SerializableGuid source);
    ~LootDeliveryCompactWindowViewModel() override;

    Brask::Reactive::IReactiveProperty<float>& Progress() override { return _progress; }
    Brask::Reactive::IReactiveProperty<bool>& IsInProgressStateVisible() override { return _isInProgressStateVisible; }
    Brask::Reactive::IReactiveProperty<bool>& IsCompletedStateVisible() override { return _isCompletedStateVisible; }
    const std::string& Icon() const override { return _icon; }
    void Dispose() override { _secondsTick = Engine::Subscription(); }

    // The seconds tick's step, also for tests.
    void UpdateProgress();

private:
    LootDeliveryGeneratorModel& _deliveries;
    SerializableGuid _source;
    std::string _icon;
    Brask::Reactive::ReactiveProperty<float> _progress{0.0f};
    Brask::Reactive::ReactiveProperty<bool> _isInProgressStateVisible{false};
    Brask::Reactive::ReactiveProperty<bool> _isCompletedStateVisible{false};
    Engine::Subscription _secondsTick;
};

}  // namespace Tundralis
