/*
 * Offers the gathering-tool booster in return for a rewarded advert and publishes the state a view
 * needs. Booster, clock and advert events all lead to Refresh, which works out every flag and the
 * countdown afresh instead of tracking single changes; tool changes update the icon alone. A tap
 * shows the advert, and its answer activates the booster if it was watched. Dispose cuts the event
 * handlers, and a shared flag makes a late advert answer harmless to a destroyed object.
 */
#include "hud/offers/ToolDamageOfferViewModel.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "crafting/views/BoosterType.h"
#include "crafting/views/IHeldToolsSource.h"
#include "framework/TimeSpan.h"
#include "framework/TimeSpanExtensions.h"
#include "items/GatheringToolType.h"
#include "items/catalogue/GatheringToolItemSettings.h"
#include "player/gathering/BoostersModel.h"
#include "player/gathering/IGatheringTool.h"
#include "sdk/ads/IRewardedVideos.h"
#include "spine/time/TimeModel.h"

namespace Tundralis::UI {

namespace {

constexpr Gameplay::BoosterType ToolDamageOfferBooster = Gameplay::BoosterType::GatheringTool;

}  // namespace

ToolDamageOfferViewModel::ToolDamageOfferViewModel(Collaborators collaborators) : _c(collaborators) {
    // Each collaborator is optional: a missing one leaves out its subscription. The handlers hold
    // a plain this, so Dispose must remove them before the object goes.
    if (_c.boosters != nullptr)
        _boosterStateChange = Engine::Subscription(_c.boosters->BoosterStateChange,
                                                   [this](Gameplay::BoosterType type, bool) {
                                                       if (type == ToolDamageOfferBooster) Refresh();
                                                   });
    // The countdown and the cooldown's end are seen on the second.
    if (_c.time != nullptr) _secondsTick = Engine::Subscription(_c.time->SecondsTick, [this](int) { Refresh(); });
    if (_c.adverts != nullptr)
        _advertAvailability = Engine::Subscription(_c.adverts->RewardedAdHasBecameAvailable(),
                                                   [this](const std::string& placement, bool) {
                                                       if (placement == Placement) Refresh();
                                                   });
    if (_c.gathering != nullptr)
        _toolChanged = Engine::Subscription(_c.gathering->AnyToolChangedEvent(), [this](Gameplay::IGatheringTool* tool) {
            // A null tool doesn't tell which one changed, so the icon is read again for it as
            // well.
            if (tool == nullptr || tool->Type() == GatheringToolType::Main) UpdateToolIcon();
        });
    // The events report later changes, so the first values are worked out here.
    UpdateToolIcon();
    Refresh();
}

ToolDamageOfferViewModel::~ToolDamageOfferViewModel() { Dispose(); }

void ToolDamageOfferViewModel::UpdateToolIcon() {
    const GatheringToolItemSettings* tool =
        _c.gathering != nullptr ? _c.gathering->HeldToolSettings(GatheringToolType::Main) : nullptr;
    // With no main tool held the icon name is empty.
    _toolIcon.SetValue(tool != nullptr ? tool->Icon() : std::string());
}

void ToolDamageOfferViewModel::Refresh() {
    Gameplay::BoostersModel* boosters = _c.boosters;
    const bool active = boosters != nullptr && boosters->IsBoosterActive(ToolDamageOfferBooster);
    _isBoosterActive.SetValue(active);
    // Offered when no advert is pending, the booster can start and an advert is ready for this
    // placement; a missing model or advert source makes it false.
    _canActivate.SetValue(boosters != nullptr && !_waitingForAdvert && boosters->CanActivateBooster(ToolDamageOfferBooster) &&
                          _c.adverts != nullptr && _c.adverts->IsRewardedVideoAvailable(Placement));
    // A booster bought for good has no countdown.
    const bool counting = active && !boosters->IsBoosterPurchased(ToolDamageOfferBooster);
    // Rounded up, so 0.2 seconds left shows as 1 and 59.5 as 60, and a negative time counts as 0.
    // The value -1 means no countdown, which keeps it apart from a countdown standing at 0.
    const std::int64_t seconds =
        counting ? static_cast<std::int64_t>(std::ceil(std::max(0.0f, boosters->GetBoosterTimeLeft(ToolDamageOfferBooster))))
                 : -1;
    // The text is made only when the whole second changes.
    if (seconds == _shownSeconds) return;
    // The field starts at -1, so a first Refresh without a countdown returns above and leaves the
    // text at its initial value.
    _shownSeconds = seconds;
    _timeLeft.SetValue(seconds < 0 ? std::string()
                                   : Brask::TimeSpanExtensions::ToTimeString(
                                         Brask::TimeSpan::FromSeconds(static_cast<double>(seconds))));
}

void ToolDamageOfferViewModel::HandleButtonClick() {
    // Checked here as well as in the flag, because the state may have changed since the last
    // Refresh.
    if (_waitingForAdvert || _c.boosters == nullptr || _c.adverts == nullptr) return;
    if (!_c.boosters->CanActivateBooster(ToolDamageOfferBooster) || !_c.adverts->IsRewardedVideoAvailable(Placement))
        return;
    // Set before the advert is shown: Refresh then turns CanActivate off, and an answer given
    // inside ShowRewardedVideo can clear the flag again.
    _waitingForAdvert = true;
    Refresh();
    std::weak_ptr<bool> alive = _alive;
    _c.adverts->ShowRewardedVideo(Placement, [this, alive](bool watched) {
        // Members may be touched only after this check; the weak pointer is empty once the object
        // is destroyed, and the flag is false once it is disposed.
        const auto live = alive.lock();
        if (live == nullptr || !*live) return;
        _waitingForAdvert = false;
        // Read again: the booster may have started (or been bought) while the advert played.
        if (watched && _c.boosters->CanActivateBooster(ToolDamageOfferBooster))
            _c.boosters->ActivateBooster(ToolDamageOfferBooster);
        // Runs for an unwatched advert too, so the offer can be taken again if its other
        // conditions hold.
        Refresh();
    });
}

void ToolDamageOfferViewModel::Dispose() {
    if (!*_alive) return;
    *_alive = false;
    // Assigning an empty subscription releases the one held before.
    _boosterStateChange = Engine::Subscription();
    _secondsTick = Engine::Subscription();
    _advertAvailability = Engine::Subscription();
    _toolChanged = Engine::Subscription();
}

}  // namespace Tundralis::UI
