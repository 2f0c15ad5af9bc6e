/*
 * Declares the view models for the two looks of a generator's world window. The window's view
 * model owns the badge's and the item cells, and both work on the same group, but each has its own
 * visibility flag and its own subscription to the seconds tick. Views read through reactive
 * properties, while the private state changes only through the handlers and refresh steps. Dispose
 * ends the subscriptions.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "crafting/idleloot/IIdleLootGoWindowCompactViewModel.h"
#include "crafting/idleloot/IIdleLootGoWindowViewModel.h"
#include "crafting/idleloot/IdleLootGeneratorGroupId.h"
#include "crafting/idleloot/IdleLootTimeTexts.h"
#include "crafting/idleloot/IdleLootUiContext.h"
#include "crafting/idleloot/IdleLootWindowItemViewModel.h"
#include "framework/reactive/ReactiveProperty.h"
#include "platform/core/Event.h"

namespace Engine {
class Image;
}

namespace Tundralis {

class IdleLootGenerator;

// The badge over a generator while the player is elsewhere: the group's
// progress, caught up once a second while on screen.
class IdleLootGoWindowCompactViewModel final : public IIdleLootGoWindowCompactViewModel {
public:
    // The context must carry an idle-loot model, which is dereferenced at once; the item settings
    // and the time source may be null.
    IdleLootGoWindowCompactViewModel(const IdleLootUiContext& context, IdleLootGeneratorGroupId group);

    // Empty unless the group yields exactly one item.
    const std::string& Icon() const override { return _icon; }
    Brask::Reactive::IReactiveProperty<float>& Progress() override { return _progress; }
    Brask::Reactive::IReactiveProperty<bool>& IsInProgressStateVisible() override { return _isInProgressStateVisible; }
    Brask::Reactive::IReactiveProperty<bool>& IsCompletedStateVisible() override { return _isCompletedStateVisible; }
    // Only stores the flag; a badge coming back on screen is brought up to date by the next tick.
    void HandleVisibilityChanged(bool visible) override { _visible = visible; }
    void OnSecondsTick();
    // Assigning an empty subscription drops the old one, so no further tick reaches this object.
    void Dispose() override { _secondsTick = Engine::Subscription(); }

private:
    IdleLootModel& _idleLoot;
    IdleLootGeneratorGroupId _group;
    std::string _icon;
    bool _visible = true;
    Brask::Reactive::ReactiveProperty<float> _progress;
    Brask::Reactive::ReactiveProperty<bool> _isInProgressStateVisible;
    Brask::Reactive::ReactiveProperty<bool> _isCompletedStateVisible;
    // Declared last and so destroyed first, before the properties its handler writes to.
    Engine::Subscription _secondsTick;
};

// The world window over one generator: the badge from afar, the popup with
// cells, bar, time texts and buttons while the player stands at it.
class IdleLootGoWindowViewModel final : public IIdleLootGoWindowViewModel {
public:
    // The idle-loot model in the context must not be null. The other sources are checked before
    // use, and a null one only takes away its own feature, such as the popup when there is no
    // interaction source.
    IdleLootGoWindowViewModel(const IdleLootUiContext& context, IdleLootGenerator& generator);
    ~IdleLootGoWindowViewModel() override;

    IdleLootGeneratorGroupId Group() const { return _group; }
    const std::string& ItemNameText() const override { return _itemNameText; }
    // Refers to a member, so it is valid only as long as this view model lives.
    IdleLootGoWindowCompactViewModel& CompactViewModel() override { return _compact; }
    const Cells& ItemViewModels() const override { return _items; }
    Brask::Reactive::IReactiveProperty<float>& ProgressBarFillRatio() override { return _progress; }
    Brask::Reactive::IReactiveProperty<std::string>& TimeLeftText() override { return _timeLeftText; }
    Brask::Reactive::IReactiveProperty<std::string>& TimeUntilClaimText() override { return _timeUntilClaimText; }
    Brask::Reactive::IReactiveProperty<bool>& IsClaimButtonVisible() override { return _isClaimButtonVisible; }
    Brask::Reactive::IReactiveProperty<bool>& IsStartButtonVisible() override { return _isStartButtonVisible; }
    Brask::Reactive::IReactiveProperty<bool>& IsPopupVisible() override { return _isPopupVisible; }
    Brask::Reactive::IReactiveProperty<bool>& IsCompletedStateVisible() override { return _isCompletedStateVisible; }
    Brask::Reactive::IReactiveProperty<bool>& IsTimeUntilClaimLabelVisible() override {
        return _isTimeUntilClaimLabelVisible;
    }

    // Coming back on screen refreshes everything at once instead of waiting for the next tick.
    void HandleVisibilityChanged(bool visible) override;
    // An item with no icon in the list is still claimed, just without a flight.
    void HandleClaimButtonClick(const ItemIcons& itemIcons) override;
    void HandleStartButtonClick() override;
    void HandleSkipTimeButtonClick() override;
    void Dispose() override;

    // The seconds tick's step, also for tests.
    void UpdateProgress();

private:
    // Decides which of the claim button, start button and waiting label show; it leaves the
    // progress alone.
    void UpdateElements();

    // A copy, so the caller's context may go away, but the objects it points to must outlive this
    // view model.
    IdleLootUiContext _context;
    IdleLootModel& _idleLoot;
    // Tells whether the generator still exists. The raw pointer below serves only for comparing
    // identity, and only after this check.
    Engine::Ref<Engine::Object> _generator;
    IdleLootGenerator* _generatorComponent;
    // Must stay above the badge: members are initialized in declaration order, and the badge is
    // built from this group.
    IdleLootGeneratorGroupId _group;
    std::string _itemNameText;
    IdleLootGoWindowCompactViewModel _compact;
    // Filled once in the constructor, so the set of cells stays fixed for the window's life.
    Cells _items;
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
    // One countdown for each text, since each keeps the text of its own time.
    IdleLootCountdownText _timeLeft;
    IdleLootCountdownText _timeToClaim;
    // Destroyed before all other members, so the handlers, which capture this object, go before
    // the state they use.
    std::vector<Engine::Subscription> _subscriptions;
};

}  // namespace Tundralis
