/*
 * Turns a countdown into display text and a fill value. Refresh runs once on construction and then
 * on each frame tick, until InterstitialShowStarted or Dispose drops the tick and clears the
 * updating flag for good.
 */
#include "hud/interstitial/InterstitialPanelViewModel.h"

#include <algorithm>
#include <cmath>

#include "sdk/ads/IInterstitialCountdown.h"
#include "spine/time/TimeModel.h"

namespace Tundralis::UI {

// The countdown is kept by reference, so it must outlive the last refresh.
InterstitialPanelViewModel::InterstitialPanelViewModel(const IInterstitialCountdown& countdown, TimeModel* timeModel)
    : _countdown(countdown) {
    Refresh();
    if (timeModel != nullptr) _frameTick = Engine::Subscription(timeModel->FrameTick, [this](int) { Refresh(); });
}

int InterstitialPanelViewModel::SecondsLeft(float timeLeft, float delay) {
    // Written as negated comparisons so that NaN also gives 0.
    if (!(timeLeft > 0.0f) || !(delay > 0.0f)) return 0;
    // With a delay of 5, 4.2 left gives 5, 0.3 gives 1 and 7 is cut to 5.
    return static_cast<int>(std::ceil(std::min(timeLeft, delay)));
}

void InterstitialPanelViewModel::Refresh() {
    if (!_updating || !_countdown.IsInterstitialInProgress()) return;
    const float delay = _countdown.InterstitialDelay();
    const float timeLeft = _countdown.TimeLeftBeforeInterstitial();
    SetSeconds(SecondsLeft(timeLeft, delay));
    // A zero delay has nothing to count: the bar is full at once.
    const float progress = delay > 0.0f ? 1.0f - std::clamp(timeLeft / delay, 0.0f, 1.0f) : 1.0f;
    _progress.SetValue(progress);
}

void InterstitialPanelViewModel::SetSeconds(int seconds) {
    // The shown value starts at -1, so a first value of 0 still sets the text.
    if (seconds == _shownSeconds) return;
    _shownSeconds = seconds;
    _timeLeftText.SetValue(std::to_string(seconds) + "s");
}

void InterstitialPanelViewModel::InterstitialShowStarted() {
    _updating = false;
    _frameTick.Reset();
    SetSeconds(0);
    _progress.SetValue(0.0f);
}

void InterstitialPanelViewModel::Dispose() {
    _updating = false;
    _frameTick.Reset();
}

}  // namespace Tundralis::UI
