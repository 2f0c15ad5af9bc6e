#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "framework/reactive/ReactiveProperty.h"
#include "hud/offers/IToolDamageOfferViewModel.h"
#include "platform/core/Event.h"

namespace Tundralis {
class IRewardedVideos;
class TimeModel;
namespace Gameplay {
class BoostersModel;
class IHeldToolsSource;
}  // namespace Gameplay
}  // namespace Tundralis

namespace Tundralis::UI {

// A watched advert turns the gathering-tool booster on for its full time.
// The flags follow the booster's state, the seconds tick (time left, the
// cooldown's end) and the advert's readiness; the icon follows the main tool.
class ToolDamageOfferViewModel final : public IToolDamageOfferViewModel {
public:
    static constexpr const char* Placement = "rew_GetToolBooster";

    struct Collaborators {
        Gameplay::BoostersModel* boosters = nullptr;
        TimeModel* time = nullptr;
        // The publishing SDK's adverts; none: the offer cannot be taken.
        IRewardedVideos* adverts = nullptr;
        Gameplay::IHeldToolsSource* gathering = nullptr;
    };

    explicit ToolDamageOfferViewModel(Collaborators collaborators);
    ~ToolDamageOfferViewModel() override;

    Flag& IsBoosterActive() override { return _isBoosterActive; }
    Flag& CanActivate() override { return _canActivate; }
    Text& TimeLeft() override { return _timeLeft; }
    Text& ToolIcon() override { return _toolIcon; }
    // Shows the advert once at a time; the booster starts only when it was
    // watched and could still start then.
    void HandleButtonClick() override;
    // Removes every handler; a second call does nothing.
    void Dispose() override;

    bool IsWaitingForAdvert() const { return _waitingForAdvert; }

private:
    void Refresh();
    void UpdateToolIcon();

    Collaborators _c;
    Brask::Reactive::ReactiveProperty<bool> _isBoosterActive;
    Brask::Reactive::ReactiveProperty<bool> _canActivate;
    Brask::Reactive::ReactiveProperty<std::string> _timeLeft;
    Brask::Reactive::ReactiveProperty<std::string> _toolIcon;
    std::int64_t _shownSeconds = -1;
    bool _waitingForAdvert = false;
    // The advert's answer may come after disposal.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
    Engine::Subscription _boosterStateChange;
    Engine::Subscription _secondsTick;
    Engine::Subscription _advertAvailability;
    Engine::Subscription _toolChanged;
};

}  // namespace Tundralis::UI
