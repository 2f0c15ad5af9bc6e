#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "crafting/WorkshopId.h"
#include "framework/reactive/ReactiveProperty.h"
#include "hud/crafters/CrafterWindowContext.h"
#include "hud/crafters/ICrafterGoWindowItemCompactViewModel.h"
#include "platform/core/Event.h"

namespace Tundralis::UI {

// One workshop's craft record on a crafter's strip: icon and count fixed at
// creation, running or done, and the progress against the recipe's duration
// (times the count, except for a big crafter's batch), refreshed each second
// while visible.
class CrafterGoWindowItemCompactViewModel final : public ICrafterGoWindowItemCompactViewModel {
public:
    CrafterGoWindowItemCompactViewModel(const CrafterWindowContext& context, WorkshopId workshop);
    ~CrafterGoWindowItemCompactViewModel() override { Dispose(); }

    const std::string& Icon() const override { return _icon; }
    const std::string& CountText() const override { return _countText; }
    Brask::Reactive::IReactiveProperty<bool>* IsInProgressStateVisible() override { return &_isInProgressStateVisible; }
    Brask::Reactive::IReactiveProperty<bool>* IsCompleteStateVisible() override { return &_isCompleteStateVisible; }
    Brask::Reactive::IReactiveProperty<float>* Progress() override { return &_progress; }
    void HandleVisibilityChanged(bool visible) override { _isVisible = visible; }
    void Dispose() override { _secondsTick.Reset(); }

    WorkshopId Workshop() const { return _workshop; }

private:
    void UpdateState();

    CraftModel* _crafts;
    TimeModel* _time;
    WorkshopId _workshop;
    float _duration = 0.0f;
    bool _isBigCrafterRecipe = false;
    bool _isVisible = true;
    std::string _icon;
    std::string _countText;
    Brask::Reactive::ReactiveProperty<bool> _isInProgressStateVisible;
    Brask::Reactive::ReactiveProperty<bool> _isCompleteStateVisible;
    Brask::Reactive::ReactiveProperty<float> _progress;
    Engine::Subscription _secondsTick;
};

}  // namespace Tundralis::UI
