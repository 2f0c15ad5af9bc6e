#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>

#include "framework/reactive/ReactiveProperty.h"
#include "platform/core/Event.h"
#include "upgrades/skiptime/ISkipTimeWindowViewModel.h"
#include "upgrades/skiptime/SkipTimeViewModelBase.h"

namespace Tundralis::UI {
class ResourcesPanelViewModel;
}

namespace Tundralis {

// The window over one timer: its progress and time left each frame, the
// offer, and the hide by the kind's rule. A kind looks its timer up, then
// either hides at once (Hide) or builds its offer and calls Begin.
class SkipTimeWindowViewModelBase : public ISkipTimeWindowViewModel {
public:
    ~SkipTimeWindowViewModelBase() override;

    ISkipTimeViewModel* SkipTimeViewModel() override { return _offer.get(); }
    Brask::Reactive::IReactiveProperty<float>& Progress() override { return _progress; }
    Brask::Reactive::IReactiveProperty<std::string>& TimeLeft() override { return _timeLeft; }
    std::shared_ptr<UI::IResourcesPanelViewModel> ResourcesPanelViewModel() override;
    void HandleCloseButtonClick() override { Hide(); }
    void Dispose() override;

    bool IsHidden() const { return _hidden; }
    float ProgressValue() const { return _progress.Value(); }
    // The frame tick's step, also for tests and benchmarks.
    void UpdateProgress();

protected:
    SkipTimeWindowViewModelBase(SkipTimeOfferContext context, std::function<void()> hideWindow);

    // Unix seconds of the timer; 0 once it is gone.
    virtual std::int64_t DoneTime() const = 0;
    // The whole duration; 0 gives a full bar.
    virtual double TotalDuration() const = 0;
    virtual bool ShouldHide() const = 0;

    // The offer and, with it, the currency panel.
    void SetOffer(std::unique_ptr<SkipTimeViewModelBase> offer);
    // The state-changeable kind's panel leaves Gems out as well.
    virtual bool PanelExcludesGems() const { return false; }
    void Begin();
    void Hide();
    SkipTimeOfferContext& Context() { return _context; }

private:
    SkipTimeOfferContext _context;
    std::function<void()> _hideWindow;
    std::unique_ptr<SkipTimeViewModelBase> _offer;
    std::shared_ptr<UI::ResourcesPanelViewModel> _panel;
    Brask::Reactive::ReactiveProperty<float> _progress;
    Brask::Reactive::ReactiveProperty<std::string> _timeLeft;
    // The text is rebuilt only when its whole second changes.
    std::int64_t _shownSeconds = std::numeric_limits<std::int64_t>::min();
    Engine::Subscription _frameTick;
    bool _hidden = false;
};

}  // namespace Tundralis
