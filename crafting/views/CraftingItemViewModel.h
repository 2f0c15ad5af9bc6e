#pragma once

#include <string>

#include "crafting/WorkshopId.h"
#include "crafting/views/CraftingViewsContext.h"
#include "crafting/views/ICraftingItemViewModel.h"
#include "framework/reactive/ReactiveProperty.h"
#include "platform/core/Event.h"

namespace Tundralis {

// One craft record's cell of the HUD strip: icon, count, the largest unit of
// the time left, the bar, and the skip and go-to buttons.
class CraftingItemViewModel final : public ICraftingItemViewModel {
public:
    static constexpr const char* LeaveAreaText = "Leave area to interact.";

    CraftingItemViewModel(const CraftingViewsContext& context, WorkshopId workshop);

    WorkshopId Workshop() const { return _workshop; }
    Brask::Reactive::IReactiveProperty<bool>& IsCraftingStateVisible() override { return _isCraftingStateVisible; }
    Brask::Reactive::IReactiveProperty<bool>& IsCraftingCompleteStateVisible() override { return _isCraftingCompleteStateVisible; }
    Brask::Reactive::IReactiveProperty<bool>& IsSkipTimeVisible() override { return _isSkipTimeVisible; }
    Brask::Reactive::IReactiveProperty<std::string>& TimeLeft() override { return _timeLeft; }
    Brask::Reactive::IReactiveProperty<std::string>& ItemIcon() override { return _itemIcon; }
    Brask::Reactive::IReactiveProperty<std::string>& ItemsCountText() override { return _itemsCountText; }
    Brask::Reactive::IReactiveProperty<float>& UpgradeProgress() override { return _upgradeProgress; }

    void HandleSkipTimeClick() override;
    void HandleShowWorkshopButtonClick() override;
    void Dispose() override { _secondsTick = Engine::Subscription(); }

    // The seconds tick's step, also for tests.
    void UpdateProgress();

private:
    // False, with the "Leave area to interact." toast, during an expedition or a scavenge.
    bool CheckForVaildArea() const;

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
