#pragma once

#include <string>

#include "framework/IDisposable.h"
#include "framework/reactive/ReactiveProperty.h"
#include "platform/core/Event.h"

namespace Tundralis {
class IInterstitialCountdown;
class TimeModel;
}  // namespace Tundralis

namespace Tundralis::UI {

// What the countdown panel before an interstitial shows: the whole seconds
// left ("5s") and a bar that fills as the countdown runs.
class IInterstitialPanelViewModel {
public:
    virtual ~IInterstitialPanelViewModel() = default;
    virtual Brask::Reactive::IReactiveProperty<std::string>* TimeLeftText() = 0;
    // 0 at the start of the countdown, 1 when it ran out.
    virtual Brask::Reactive::IReactiveProperty<float>* Progress() = 0;
};

// Reads the advert model's countdown on every frame tick while the
// interstitial is in progress. The text is rebuilt only when the whole
// second changes, so a frame allocates nothing.
class InterstitialPanelViewModel final : public IInterstitialPanelViewModel, public Brask::IDisposable {
public:
    // Without a time model the panel shows the countdown as it stood when shown.
    InterstitialPanelViewModel(const IInterstitialCountdown& countdown, TimeModel* timeModel);
    ~InterstitialPanelViewModel() override = default;
    InterstitialPanelViewModel(const InterstitialPanelViewModel&) = delete;
    InterstitialPanelViewModel& operator=(const InterstitialPanelViewModel&) = delete;

    Brask::Reactive::IReactiveProperty<std::string>* TimeLeftText() override { return &_timeLeftText; }
    Brask::Reactive::IReactiveProperty<float>* Progress() override { return &_progress; }

    // The countdown ran out: "0s", an empty bar, and no more updates.
    void InterstitialShowStarted();
    bool IsUpdating() const { return _updating; }
    // Whole seconds rounded up, kept between 0 and the delay.
    static int SecondsLeft(float timeLeft, float delay);
    void Dispose() override;

private:
    void Refresh();
    void SetSeconds(int seconds);

    const IInterstitialCountdown& _countdown;
    Brask::Reactive::ReactiveProperty<std::string> _timeLeftText;
    Brask::Reactive::ReactiveProperty<float> _progress{0.0f};
    int _shownSeconds = -1;
    bool _updating = true;
    Engine::Subscription _frameTick;
};

}  // namespace Tundralis::UI
