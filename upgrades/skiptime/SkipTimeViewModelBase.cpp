/*
 * Runs the logic shared by the skip offers: visibility, texts, gem prices, and the advert and gem
 * purchases. Start fills the reactive properties and subscribes to the seconds tick, advert
 * availability and inventory changes, which keep them current until Dispose. Both purchase paths
 * end in the kind's SkipTime, the gem path after the gems are taken and the advert path after a
 * watched video. Prices are cached at each update, and a purchase charges the cached price.
 */
#include "upgrades/skiptime/SkipTimeViewModelBase.h"

#include <cmath>
#include <limits>
#include <utility>

#include "crafting/ICompletionTimeProvider.h"
#include "framework/RemoteGameConfig.h"
#include "framework/TextFormat.h"
#include "items/inventory/InventoryModel.h"
#include "platform/core/Clock.h"
#include "sdk/ads/IRewardedVideos.h"
#include "spine/settings/remote/RemoteConfigSource.h"
#include "spine/time/TimeModel.h"

namespace Tundralis {

namespace {

// A single-precision count of gems as an int, at least 0 (NaN gives 0).
int Gems(float value) {
    // The negated comparison also catches NaN, for which every ordered comparison is false.
    if (!(value > 0.0f)) return 0;
    // This is the largest float below 2^31; the next one no longer fits an int, and casting it
    // would be undefined.
    if (value >= 2147483520.0f) return std::numeric_limits<int>::max();
    return static_cast<int>(value);
}

// The remote rate in gems a minute, at least 0 (NaN gives 0).
float Rate(float rate) { return rate > 0.0f ? rate : 0.0f; }

}  // namespace

std::int64_t SkipTimeViewModelBase::RemoteSeconds(float seconds) {
    // Written as a negation so that NaN ends here too. For example, 90.9 becomes 90 and -5 becomes
    // 0.
    if (!(seconds > 0.0f)) return 0;
    if (seconds >= 9.2e18f) return std::numeric_limits<std::int64_t>::max();
    return static_cast<std::int64_t>(seconds);
}

// The timer is a member of the derived class and does not exist yet at this point, so the
// constructor may store the reference but must not read it. The skip-all price starts at 0 until
// Start computes it.
SkipTimeViewModelBase::SkipTimeViewModelBase(SkipTimeOfferContext context, const ICompletionTimeProvider& timer)
    : _context(std::move(context)), _timer(timer) {
    if (_context.remote == nullptr) _context.remote = &RemoteConfigSource::Live();
    _skipForGemsPrice = std::make_unique<UI::PriceViewModel>(_context.gemsIcon, Rate(Remote().skipTimePriceInGemsMinute),
                                                             [this] { TrySkipChunkForGems(); });
    _skipAllForGemsPrice = std::make_unique<UI::PriceViewModel>(_context.gemsIcon, 0.0f, [this] { TrySkipAllTimeForGems(); });
}

SkipTimeViewModelBase::~SkipTimeViewModelBase() { *_alive = false; }

// Reaches the kind's virtual methods and its timer, so it belongs in the constructor of the
// concrete kind, after its fields are set.
void SkipTimeViewModelBase::Start(bool setupLoadingVisibility) {
    UpdateVisibility();
    UpdateButtonsVisibility();
    SetPriceInGems();
    if (_context.adverts != nullptr)
        _advertAvailability = Engine::Subscription(_context.adverts->RewardedAdHasBecameAvailable(),
                                                   [this](const std::string& placement, bool available) {
                                                       // Reports for other placements are ignored, since
                                                       // several placements share this one event.
                                                       if (placement == AdPlacement()) _isAdLoadingVisible.SetValue(!available);
                                                   });
    if (_context.time != nullptr)
        _secondsTick = Engine::Subscription(_context.time->SecondsTick, [this](int) { OnSecondsTick(); });
    if (_context.inventory != nullptr)
        _itemChanged = Engine::Subscription(_context.inventory->ItemChanged, [this](ItemId item, int, const std::string&) {
            // A changed balance affects which buttons show, but not the prices.
            if (item == ItemId::Gems) UpdateButtonsVisibility();
        });
    UpdateDescriptionText();
    if (setupLoadingVisibility) SetupLoadingVisibility();
    SetPriceInGems();
}

// Repeating the call changes nothing further.
void SkipTimeViewModelBase::Dispose() {
    *_alive = false;
    _advertAvailability = Engine::Subscription();
    _secondsTick = Engine::Subscription();
    _itemChanged = Engine::Subscription();
}

float SkipTimeViewModelBase::SecondsLeft() const {
    // The subtraction is done in whole seconds before the cast: a float near today's timestamps
    // has steps of 128 seconds, while the small difference stays exact. The result is negative
    // once the timer has passed.
    const std::int64_t left = _timer.GetCompletionTimeStamp() - Engine::Clock::UtcNowSeconds();
    return static_cast<float>(left);
}

void SkipTimeViewModelBase::OnSecondsTick() {
    UpdateVisibility();
    UpdateDescriptionText();
    SetPriceInGems();
}

// The comparison is strict: with a minimum of 5, the buttons show at 6 seconds left and hide at 5.
void SkipTimeViewModelBase::UpdateVisibility() { _isVisible.SetValue(SecondsLeft() > Remote().minTimeLeftToShowSkipButtons); }

void SkipTimeViewModelBase::UpdateButtonsVisibility() {
    _isSkipAllForGemsVisible.SetValue(Remote().skipAllWithGemsEnabled == 1 && CanSkipAllForGems());
    if (Remote().skipTimeButtonsVariant == 0) {
        _isSkipForGemsVisible.SetValue(true);
        _isSkipForAdVisible.SetValue(true);
        return;
    }
    // In the other variants exactly one button shows: gems with a positive balance, otherwise the
    // advert. A missing inventory counts as no gems.
    const bool hasGems = _context.inventory != nullptr && _context.inventory->GetAmount(ItemId::Gems) > 0;
    _isSkipForGemsVisible.SetValue(hasGems);
    _isSkipForAdVisible.SetValue(!hasGems);
}

void SkipTimeViewModelBase::UpdateDescriptionText() {
    auto describe = [](std::int64_t seconds) {
        return Brask::TextFormat::Format(SkipDescription, Brask::TextFormat::FormatDouble(static_cast<double>(seconds) / 60.0));
    };
    // The chunk texts are formatted on the first call and then kept, so the seconds must be known
    // by then. A chunk of 90 seconds is written as 1.5 minutes.
    if (_skipForAdDescription.empty()) _skipForAdDescription = describe(TimeToSkipForAd());
    if (_skipForGemsDescription.empty()) _skipForGemsDescription = describe(TimeToSkipForGems());
    const float left = SecondsLeft();
    _skipForAdText.SetValue(left >= static_cast<float>(TimeToSkipForAd()) ? _skipForAdDescription
                                                                          : std::string(SkipDescriptionWithNoTime));
    _skipForGemsText.SetValue(left >= static_cast<float>(TimeToSkipForGems()) ? _skipForGemsDescription
                                                                              : std::string(SkipDescriptionWithNoTime));
}

void SkipTimeViewModelBase::SetupLoadingVisibility() {
    // Without adverts the indicator stays on, as no availability report can arrive to clear it.
    _isAdLoadingVisible.SetValue(_context.adverts == nullptr || !_context.adverts->IsRewardedVideoAvailable(AdPlacement()));
}

void SkipTimeViewModelBase::SetPriceInGems() {
    const float perSecond = Rate(Remote().skipTimePriceInGemsMinute) / 60.0f;
    const float left = SecondsLeft();
    const float chunk = static_cast<float>(TimeToSkipForGems());
    // A passed timer costs nothing: prices never go below 0.
    _skipAllPriceInGems = Gems(std::ceil(left * perSecond));
    // At 6 gems a minute with a chunk of 300 seconds, 605 seconds left give 30 for the chunk and
    // 61 for everything. With 95 seconds left the chunk no longer fits, so both prices are 10.
    _priceInGems = left >= chunk ? Gems(std::nearbyint(perSecond * chunk)) : _skipAllPriceInGems;
    _skipForGemsPrice->UpdatePrice(_priceInGems);
    _skipAllForGemsPrice->UpdatePrice(_skipAllPriceInGems);
}

void SkipTimeViewModelBase::HandleWatchAdButtonClick() {
    if (_context.adverts == nullptr || !_context.adverts->IsRewardedVideoAvailable(AdPlacement())) return;
    std::weak_ptr<bool> alive = _alive;
    _context.adverts->ShowRewardedVideo(AdPlacement(), [this, alive](bool watched) {
        auto live = alive.lock();
        // The lock fails if the offer was destroyed while the video ran, and the flag is false if
        // it was only disposed. Both are checked before any member is touched.
        if (!watched || live == nullptr || !*live) return;
        SkipTime(TimeToSkipForAd(), true);
        UpdateDescriptionText();
    });
}

void SkipTimeViewModelBase::TrySkipTimeForGems(int priceInGems, std::int64_t secondsToSkip) {
    // The timer must still run when the gems are taken: one that ended in the last second costs nothing.
    if (SecondsLeft() <= 0.0f) return;
    if (_context.inventory == nullptr) return;
    const int price = priceInGems > 0 ? priceInGems : 0;
    if (!_context.inventory->HasEnough(ItemId::Gems, price)) {
        if (_context.openGemsShop) _context.openGemsShop();
        return;
    }
    // A price of 0 takes no gems, but the skip still goes ahead.
    if (price > 0) _context.inventory->Remove(ItemId::Gems, price, "SkipCraftTime");
    SkipTime(secondsToSkip, false);
    UpdateDescriptionText();
    SetPriceInGems();
}

void SkipTimeViewModelBase::TrySkipAllTimeForGems() {
    // The seconds are measured at the click, while the price is the one last computed.
    TrySkipTimeForGems(_skipAllPriceInGems, RemoteSeconds(std::ceil(SecondsLeft())));
}

}  // namespace Tundralis
