#pragma once

#include <string>

#include "crafting/WorkshopId.h"
#include "crafting/views/CraftingViewsContext.h"
#include "framework/IDisposable.h"
#include "framework/reactive/ReactiveProperty.h"
#include "platform/core/Event.h"

namespace Tundralis {

// One craft record's cell of the HUD strip: icon, count, the largest unit of
// the time left, the bar, and the skip and go-to buttons.
class CraftingItemViewModel final : public Brask::IDisposable {
public:
    static constexpr const char* LeaveAreaText = "Leave area to interact.";

    CraftingItemViewModel(const CraftingViewsContext& context, WorkshopId workshop);

    WorkshopId Workshop() const { return _workshop; }
    Brask::Reactive::IReactiveProperty<bool>& IsCraftingStateVisible() { return _isCraftingStateVisible; }
    Brask::Reactive::IReactiveProperty<bool>& IsCraftingCompleteStateVisible() { return _isCraftingCompleteStateVisible; }
    Brask::Reactive::IReactiveProperty<bool>& IsSkipTimeVisible() { return _isSkipTimeVisible; }
    Brask::Reactive::IReactiveProperty<std::string>& TimeLeft() { return _timeLeft; }
    Brask::Reactive::IReactiveProperty<std::string>& ItemIcon() { return _itemIcon; }
    Brask::Reactive::IReactiveProperty<std::string>& ItemsCountText() { return _itemsCountText; }
    Brask::Reactive::IReactiveProperty<float>& UpgradeProgress() { return _upgradeProgress; }

    void HandleSkipTimeClick();
    void HandleShowWorkshopButtonClick();
    void Dispose() override { _secondsTick = Engine::Subscription(); }

    // The seconds tick's step, also for tests.
    void UpdateProgress();

private:
    bool CheckForValidArea() const;

    CraftingViewsContext _context;
    WorkshopId _workshop;
    bool _hasRecord = false;
    Brask::Reactive::ReactiveProperty<bool> _isCraftingStateVisible;
    Brask::Reactive::ReactiveProperty<bool> _isCraftingCompleteStateVisible;
    Brask::Reactive::ReactiveProperty<bool> _isSkipTimeVisible;
    Brask::Reactive::ReactiveProperty<std::string> _timeLeft;
    Brask::Reactive::ReactiveProperty<std::string> _itemIcon;
    Brask::Reactive::ReactiveProperty<std::string> _itemsCountText;
    Brask::Reactive::ReactiveProperty<float> _upgradeProgress;
    std::int64_t _shownSeconds = -1;
    Engine::Subscription _secondsTick;
};

}  // namespace Tundralis
