/*
 * Declares the shooting-range screen, which holds references to its widgets and shares ownership
 * of the view model that drives them. The references come from serialized fields or from Parts,
 * and have to be in place before Init. Subscriptions to the view model are made in Init, while the
 * click listeners and the purchase subscription last from OnEnable to OnDisable.
 */
#pragma once

#include <memory>

#include "combat/minigame/TimerChange.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/tween/Tween.h"
#include "ui_framework/entity/UIEntity.h"

namespace Brask::UICore {
// Forward declarations are enough here, as these types appear just as pointers and template
// arguments; the source file includes the full headers.
class UIButton;
}
namespace Engine {
class GameObject;
class RectTransform;
class Slider;
class Text;
}  // namespace Engine

namespace Tundralis::UI {

class DynamicResourcesFlightDestinationComponent;
class ISniperMiniGameWindowViewModel;

// The shooting range's screen over sniper mode: the daily challenge's start
// and advert retry, the reset countdown, the pre-start countdown, the timer
// bar, the score and the upgrade offer.
class SniperMiniGameWindow : public Brask::UICore::UIEntity {
public:
    ENGINE_CLASS(SniperMiniGameWindow, UIEntity)
    static constexpr float TimeLeftSliderTweenDuration = 0.35f;

    // Raised by the purchase when the upgrade was bought.
    Engine::Event<> upgradePurchased;

    void ReadFields(Engine::FieldReader& fields) override;
    // Call after the widget references are set: the review content and price are written once,
    // during this call. With a null view model it returns before subscribing to anything.
    void Init(std::shared_ptr<ISniperMiniGameWindowViewModel> viewModel);
    // Null until Init has received a view model.
    ISniperMiniGameWindowViewModel* ViewModel() const { return _viewModel.get(); }
    DynamicResourcesFlightDestinationComponent* DynamicResourcesFlightDestination() const {
        return _dynamicFlightDestination.Get();
    }

    // The widgets for a window built in code. Parts that are not filled in stay null, and SetParts
    // then overwrites the matching reference with null.
    struct Parts {
        Engine::RectTransform* elements = nullptr;
        Brask::UICore::UIButton* startChallengeButton = nullptr;
        Brask::UICore::UIButton* tryAgainButton = nullptr;
        Engine::GameObject* fakeTryAgainButton = nullptr;
        Engine::Text* resetTryAgainTimeLabel = nullptr;
        Engine::GameObject* dailyChallengeContentHolder = nullptr;
        Engine::Text* countdownLabel = nullptr;
        Engine::Text* timeLeftLabel = nullptr;
        Engine::Slider* timeLeftSlider = nullptr;
        Engine::Text* scoreText = nullptr;
        Engine::Text* upgradePriceLabel = nullptr;
        Brask::UICore::UIButton* upgradeButton = nullptr;
        Engine::GameObject* inActiveUpgradeButton = nullptr;
        Engine::GameObject* reviewContent = nullptr;
    };
    void SetParts(const Parts& parts);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void HandleStartClicked();
    void HandleTryAgainClicked();
    void HandleUpgradeClicked();
    void ShowBoughtState();
    // Seconds drives both the label and the bar; Instant makes the bar jump instead of glide.
    void UpdateTimer(const TimerChange& change);

    Engine::Ref<Engine::RectTransform> _elements;
    Engine::Ref<Brask::UICore::UIButton> _startChallengeButton;
    Engine::Ref<Brask::UICore::UIButton> _tryAgainButton;
    Engine::Ref<Engine::GameObject> _fakeTryAgainButton;
    Engine::Ref<Engine::Text> _resetTryAgainTimeLabel;
    Engine::Ref<Engine::GameObject> _dailyChallengeContentHolder;
    Engine::Ref<Engine::Text> _countdownLabel;
    Engine::Ref<Engine::Text> _timeLeftLabel;
    Engine::Ref<Engine::Slider> _timeLeftSlider;
    Engine::Ref<Engine::Text> _scoreText;
    Engine::Ref<DynamicResourcesFlightDestinationComponent> _dynamicFlightDestination;
    Engine::Ref<Engine::Text> _upgradePriceLabel;
    Engine::Ref<Brask::UICore::UIButton> _upgradeButton;
    Engine::Ref<Engine::GameObject> _inActiveUpgradeButton;
    Engine::Ref<Engine::GameObject> _reviewContent;
    // Seconds that count as a full bar; 60 holds until Init reads the real duration.
    int _challengeDuration = 60;
    // Holds the one running bar movement, which is killed before a new one starts and when the
    // window is disabled.
    Engine::Tween _timeLeftSliderTween;
    std::shared_ptr<ISniperMiniGameWindowViewModel> _viewModel;
    // Ties upgradePurchased to ShowBoughtState while the window is enabled.
    Engine::Subscription _boughtState;
};

}  // namespace Tundralis::UI
