/*
 * Drives what a window over one running timer displays. A concrete kind's constructor hands its
 * offer to SetOffer and then calls Begin, which computes the first values and subscribes
 * UpdateProgress to the frame tick. That step asks the kind for its finish time and duration,
 * publishes the bar and the text, then lets the kind decide on hiding. Hide ends the updates and
 * closes the window, while Dispose releases the tick and the parts without asking for a hide.
 */
#include "upgrades/skiptime/SkipTimeWindowViewModelBase.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "framework/TimeSpan.h"
#include "framework/TimeSpanExtensions.h"
#include "hud/bar/ResourcesPanelViewModel.h"
#include "platform/core/Clock.h"
#include "spine/time/TimeModel.h"

namespace Tundralis {

SkipTimeWindowViewModelBase::SkipTimeWindowViewModelBase(SkipTimeOfferContext context, std::function<void()> hideWindow)
    : _context(std::move(context)), _hideWindow(std::move(hideWindow)) {}

SkipTimeWindowViewModelBase::~SkipTimeWindowViewModelBase() = default;

void SkipTimeWindowViewModelBase::Dispose() {
    _frameTick = Engine::Subscription();
    if (_offer != nullptr) _offer->Dispose();
    if (_panel != nullptr) _panel->Dispose();
}

std::shared_ptr<UI::IResourcesPanelViewModel> SkipTimeWindowViewModelBase::ResourcesPanelViewModel() { return _panel; }

void SkipTimeWindowViewModelBase::SetOffer(std::unique_ptr<SkipTimeViewModelBase> offer) {
    _offer = std::move(offer);
    const UI::ResourcesPanelModels& models = _context.currencyPanel;
    if (models.inventory == nullptr || models.time == nullptr) return;
    // Every currency but these, zero amounts included, the static strip always shown.
    UI::ResourcesPanelOptions options{false, true, {ItemId::Coins, ItemId::Fuel, ItemId::Crystal}, {ItemCategory::Currency}};
    if (PanelExcludesGems()) options.itemsToExclude.insert(ItemId::Gems);
    _panel = std::make_shared<UI::ResourcesPanelViewModel>(models, std::move(options));
}

void SkipTimeWindowViewModelBase::Begin() {
    // This reaches the kind's virtual methods from inside its constructor, so its fields, the
    // total included, must be set before Begin. The first step may already hide, and then no tick
    // is subscribed.
    UpdateProgress();
    if (_hidden || _context.time == nullptr) return;
    _frameTick = Engine::Subscription(_context.time->FrameTick, [this](int) { UpdateProgress(); });
}

void SkipTimeWindowViewModelBase::Hide() {
    if (_hidden) return;
    // Set before the callback runs, so a nested call returns at once.
    _hidden = true;
    _frameTick = Engine::Subscription();
    if (_hideWindow) _hideWindow();
}

void SkipTimeWindowViewModelBase::UpdateProgress() {
    if (_hidden) return;
    // With 24.2 of 100 seconds left the bar is 0.758 and the text is built from 25. A finish time
    // of 0 makes this hugely negative, which gives a bar above 1 and a text built from 0.
    const float left = static_cast<float>(DoneTime() - Engine::Clock::UtcNowSeconds());
    const double total = TotalDuration();
    // No duration (or no recipe) is a full bar, never a division by zero.
    _progress.SetValue(total > 0.0 ? static_cast<float>(1.0 - static_cast<double>(left) / total) : 1.0f);
    const float whole = std::ceil(left);
    // Converting a float beyond the int64 range is undefined behaviour, so such values are capped
    // first.
    const std::int64_t seconds = whole >= 9.2e18f ? std::numeric_limits<std::int64_t>::max()
                                 : whole > 0.0f  ? static_cast<std::int64_t>(whole)
                                                 : 0;
    if (seconds != _shownSeconds) {
        _shownSeconds = seconds;
        _timeLeft.SetValue(Brask::TimeSpanExtensions::ToTimeString(Brask::TimeSpan::FromSeconds(static_cast<double>(seconds))));
    }
    // Comes last because some kinds judge by the bar value set above.
    if (ShouldHide()) Hide();
}

}  // namespace Tundralis
