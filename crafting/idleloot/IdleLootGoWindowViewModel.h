#pragma once

#include <string>
#include <utility>
#include <vector>

#include "crafting/idleloot/IdleLootGeneratorGroupId.h"
#include "crafting/idleloot/IdleLootTimeTexts.h"
#include "crafting/idleloot/IdleLootUiContext.h"
#include "crafting/idleloot/IdleLootWindowItemViewModel.h"
#include "framework/IDisposable.h"
#include "framework/reactive/ReactiveProperty.h"
#include "platform/core/Event.h"

namespace Engine {
class Image;
}

namespace Tundralis {

class IdleLootGenerator;

// The badge over a generator while the player is elsewhere: the group's
// progress, caught up once a second while on screen.
class IdleLootGoWindowCompactViewModel final : public Brask::IDisposable {
public:
    IdleLootGoWindowCompactViewModel(const IdleLootUiContext& context, IdleLootGeneratorGroupId group);

    // Empty unless the group yields exactly one item.
    const std::string& Icon() const { return _icon; }
    Brask::Reactive::IReactiveProperty<float>& Progress() { return _progress; }
    Brask::Reactive::IReactiveProperty<bool>& IsInProgressStateVisible() { return _isInProgressStateVisible; }
    Brask::Reactive::IReactiveProperty<bool>& IsCompletedStateVisible() { return _isCompletedStateVisible; }
    void HandleVisibilityChanged(bool visible) { _visible = visible; }
    void OnSecondsTick();
    void Dispose() override { _secondsTick = Engine::Subscription(); }

private:
    IdleLootModel& _idleLoot;
    IdleLootGeneratorGroupId _group;
    std::string _icon;
    bool _visible = true;
    Brask::Reactive::ReactiveProperty<float> _progress;
    Brask::Reactive::ReactiveProperty<bool> _isInProgressStateVisible;
    Brask::Reactive::ReactiveProperty<bool> _isCompletedStateVisible;
    Engine::Subscription _secondsTick;
};

// The world window over one generator: the badge from afar, the popup with
// cells, bar, time texts and buttons while the player stands at it.
class IdleLootGoWindowViewModel final : public Brask::IDisposable {
public:
    IdleLootGoWindowViewModel(const IdleLootUiContext& context, IdleLootGenerator& generator);
    ~IdleLootGoWindowViewModel() override;

    IdleLootGeneratorGroupId Group() const { return _group; }
    const std::string& ItemNameText() const { return _itemNameText; }
    IdleLootGoWindowCompactViewModel& CompactViewModel() { return _compact; }
    const IdleLootItemViewModels& ItemViewModels() const { return _items; }
    Brask::Reactive::IReactiveProperty<float>& ProgressBarFillRatio() { return _progress; }
    Brask::Reactive::IReactiveProperty<std::string>& TimeLeftText() { return _timeLeftText; }
    Brask::Reactive::IReactiveProperty<std::string>& TimeUntilClaimText() { return _timeUntilClaimText; }
    Brask::Reactive::IReactiveProperty<bool>& IsClaimButtonVisible() { return _isClaimButtonVisible; }
    Brask::Reactive::IReactiveProperty<bool>& IsStartButtonVisible() { return _isStartButtonVisible; }
    Brask::Reactive::IReactiveProperty<bool>& IsPopupVisible() { return _isPopupVisible; }
    Brask::Reactive::IReactiveProperty<bool>& IsCompletedStateVisible() { return _isCompletedStateVisible; }
    Brask::Reactive::IReactiveProperty<bool>& IsTimeUntilClaimLabelVisible() { return _isTimeUntilClaimLabelVisible; }

    void HandleVisibilityChanged(bool visible);
    void HandleClaimButtonClick(const std::vector<std::pair<ItemId, Engine::Image*>>& itemIcons);
    void HandleStartButtonClick();
    void HandleSkipTimeButtonClick();
    void Dispose() override;

    // The seconds tick's step, also for tests.
    void UpdateProgress();

private:
    void UpdateElements();

    IdleLootUiContext _context;
    IdleLootModel& _idleLoot;
    Engine::Ref<Engine::Object> _generator;
    IdleLootGenerator* _generatorComponent;
    IdleLootGeneratorGroupId _group;
    std::string _itemNameText;
    IdleLootGoWindowCompactViewModel _compact;
    IdleLootItemViewModels _items;
    bool _visible = true;
    bool _interacting = false;
    Brask::Reactive::ReactiveProperty<float> _progress;
    Brask::Reactive::ReactiveProperty<std::string> _timeLeftText;
    Brask::Reactive::ReactiveProperty<std::string> _timeUntilClaimText;
    Brask::Reactive::ReactiveProperty<bool> _isClaimButtonVisible;
    Brask::Reactive::ReactiveProperty<bool> _isStartButtonVisible;
    Brask::Reactive::ReactiveProperty<bool> _isPopupVisible;
    Brask::Reactive::ReactiveProperty<bool> _isCompletedStateVisible;
    Brask::Reactive::ReactiveProperty<bool> _isTimeUntilClaimLabelVisible;
    IdleLootCountdownText _timeLeft;
    IdleLootCountdownText _timeToClaim;
    std::vector<Engine::Subscription> _subscriptions;
};

}  // namespace Tundralis
