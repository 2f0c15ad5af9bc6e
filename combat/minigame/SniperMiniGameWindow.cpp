/*
 * Binds the view model's changing values to the labels, buttons and timer bar of the
 * shooting-range screen, and sends clicks back to it. The widget references must be filled first,
 * by ReadFields or SetParts; Init then subscribes to the values and sets up the review content
 * once. OnEnable and OnDisable control the click listeners separately from Init. A purchase
 * returns through upgradePurchased, which switches the upgrade buttons.
 */
#include "combat/minigame/SniperMiniGameWindow.h"

#include <algorithm>
#include <string>
#include <utility>

#include "combat/minigame/ISniperMiniGameWindowViewModel.h"
#include "crafting/views/ViewBindings.h"
#include "hud/flying/DynamicResourcesFlightDestinationComponent.h"
#include "platform/core/FieldReader.h"
#include "platform/core/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "ui_framework/widgets/UIButton.h"

namespace Tundralis::UI {

using namespace ViewBindings;

void SniperMiniGameWindow::ReadFields(Engine::FieldReader& fields) {
    UIEntity::ReadFields(fields);
    fields.Reference("_elements", _elements);
    fields.Reference("_startChallengeButton", _startChallengeButton);
    fields.Reference("_tryAgainButton", _tryAgainButton);
    fields.Reference("_fakeTryAgainButton", _fakeTryAgainButton);
    fields.Reference("_resetTryAgainTimeLabel", _resetTryAgainTimeLabel);
    fields.Reference("_dailyChallengeContentHolder", _dailyChallengeContentHolder);
    fields.Reference("_countdownLabel", _countdownLabel);
    fields.Reference("_timeLeftLabel", _timeLeftLabel);
    fields.Reference("_timeLeftSlider", _timeLeftSlider);
    fields.Reference("_scoreText", _scoreText);
    fields.Reference("_dynamicFlightDestination", _dynamicFlightDestination);
    fields.Reference("_upgradePriceLabel", _upgradePriceLabel);
    fields.Reference("_upgradeButton", _upgradeButton);
    fields.Reference("_inActiveUpgradeButton", _inActiveUpgradeButton);
    fields.Reference("_reviewContent", _reviewContent);
}

// Sets the same references as ReadFields except _dynamicFlightDestination, which stays as it was;
// Init checks that one for null.
void SniperMiniGameWindow::SetParts(const Parts& parts) {
    _elements = parts.elements;
    _startChallengeButton = parts.startChallengeButton;
    _tryAgainButton = parts.tryAgainButton;
    _fakeTryAgainButton = parts.fakeTryAgainButton;
    _resetTryAgainTimeLabel = parts.resetTryAgainTimeLabel;
    _dailyChallengeContentHolder = parts.dailyChallengeContentHolder;
    _countdownLabel = parts.countdownLabel;
    _timeLeftLabel = parts.timeLeftLabel;
    _timeLeftSlider = parts.timeLeftSlider;
    _scoreText = parts.scoreText;
    _upgradePriceLabel = parts.upgradePriceLabel;
    _upgradeButton = parts.upgradeButton;
    _inActiveUpgradeButton = parts.inActiveUpgradeButton;
    _reviewContent = parts.reviewContent;
}

void SniperMiniGameWindow::Init(std::shared_ptr<ISniperMiniGameWindowViewModel> viewModel) {
    // This comes first because the rest of Init works through _viewModel.
    RegisterReactiveSource(_viewModel, std::move(viewModel), this);
    if (_viewModel == nullptr) return;
    ISniperMiniGameWindowViewModel& model = *_viewModel;
    // Read before the TimeLeft subscription, so an UpdateTimer call made while subscribing already
    // divides by the right duration. It is read once and does not follow later changes.
    _challengeDuration = model.ChallengeDuration();
    Subscribe(model.AreElementsVisible(), this, [this](const bool& visible) {
        if (Engine::RectTransform* elements = _elements.Get()) elements->GetGameObject()->SetActive(visible);
    });
    Subscribe(model.ShowDailyChallengeContent(), this,
              [this](const bool& show) { SetActive(_dailyChallengeContentHolder.Get(), show); });
    Subscribe(model.IsDailyAvailable(), this,
              [this](const bool& available) { SetActive(_startChallengeButton.Get(), available); });
    Subscribe(model.IsTryAgainAvailable(), this,
              [this](const bool& available) { SetActive(_tryAgainButton.Get(), available); });
    Subscribe(model.IsTryAgainExhausted(), this,
              [this](const bool& exhausted) { SetActive(_fakeTryAgainButton.Get(), exhausted); });
    Subscribe(model.ResetTimeText(), this,
              [this](const std::string& text) { SetText(_resetTryAgainTimeLabel.Get(), text); });
    // The text also controls visibility: "3" shows the label and an empty string hides it.
    Subscribe(model.CountdownText(), this, [this](const std::string& text) {
        Engine::Text* label = _countdownLabel.Get();
        if (label == nullptr) return;
        label->SetText(text);
        label->GetGameObject()->SetActive(!text.empty());
    });
    Subscribe(model.TimeLeft(), this, [this](const TimerChange& change) { UpdateTimer(change); });
    Subscribe(model.Score(), this, [this](const int& score) { SetText(_scoreText.Get(), std::to_string(score)); });
    if (DynamicResourcesFlightDestinationComponent* destination = _dynamicFlightDestination.Get()) destination->Init();

    // Review visibility, price and bought state are read once here, not subscribed to. Without
    // review content the upgrade widgets are left untouched.
    const bool review = model.IsReviewContentVisible();
    SetActive(_reviewContent.Get(), review);
    if (!review) return;
    SetText(_upgradePriceLabel.Get(), model.UpgradeButtonPriceLabel());
    if (model.IsUpgradePurchased()) ShowBoughtState();
}

// Sets the label at once and moves the bar to the share of time left. With 45 seconds left of 60
// the label reads "45s" and the target is 0.75.
void SniperMiniGameWindow::UpdateTimer(const TimerChange& change) {
    SetText(_timeLeftLabel.Get(), std::to_string(change.Seconds) + "s");
    // A duration below 1 gives an empty bar and avoids dividing by zero. The clamp holds 65 of 60
    // seconds at 1.
    const float target =
        _challengeDuration < 1
            ? 0.0f
            : std::clamp(static_cast<float>(change.Seconds) / static_cast<float>(_challengeDuration), 0.0f, 1.0f);
    // The old tween must stop even for an instant change, or it would go on and overwrite the
    // value set below.
    _timeLeftSliderTween.Kill();
    Engine::Slider* slider = _timeLeftSlider.Get();
    if (slider == nullptr) return;
    if (change.Instant) {
        slider->SetValue(target);
        return;
    }
    // The tween's callbacks can run after the slider is gone, so they look it up through the
    // reference on each call.
    Engine::Ref<Engine::Slider> live(slider);
    // The getter gives the current slider value, so a change that arrives mid-move carries on from
    // where the bar stands. Unscaled time keeps the bar moving when game time is slowed.
    _timeLeftSliderTween =
        Engine::Tweens::To([live] { return live ? live->GetValue() : 0.0f; },
                           [live](float value) {
                               if (Engine::Slider* kept = live.Get()) kept->SetValue(value);
                           },
                           target, TimeLeftSliderTweenDuration)
            .SetEase(Engine::Ease::OutSine)
            .SetUnscaled(true);
}

// Sets fixed states and toggles nothing, so it can run both from Init and after a purchase without
// harm.
void SniperMiniGameWindow::ShowBoughtState() {
    SetActive(_upgradeButton.Get(), false);
    SetActive(_inActiveUpgradeButton.Get(), true);
}

// The click listeners are added in OnEnable, whether or not Init has run, so the handlers check
// for a view model.
void SniperMiniGameWindow::HandleStartClicked() {
    if (_viewModel != nullptr) _viewModel->StartDailyChallenge();
}

void SniperMiniGameWindow::HandleTryAgainClicked() {
    if (_viewModel != nullptr) _viewModel->TryAgainDailyChallenge();
}

// The buttons do not change on the click itself. They change when the callback raises
// upgradePurchased and the subscription made in OnEnable runs ShowBoughtState.
void SniperMiniGameWindow::HandleUpgradeClicked() {
    if (_viewModel == nullptr) return;
    // The store may answer after the window is released: the raise goes through a live reference.
    Engine::Ref<SniperMiniGameWindow> live(this);
    _viewModel->HandleReviewUpgradePurchased([live] {
        if (SniperMiniGameWindow* window = live.Get()) window->upgradePurchased.Raise();
    });
}

void SniperMiniGameWindow::OnEnable() {
    UIEntity::OnEnable();
    Listen(_startChallengeButton, this, &SniperMiniGameWindow::HandleStartClicked, true);
    Listen(_tryAgainButton, this, &SniperMiniGameWindow::HandleTryAgainClicked, true);
    Listen(_upgradeButton, this, &SniperMiniGameWindow::HandleUpgradeClicked, true);
    _boughtState = Engine::Subscription(upgradePurchased, [this] { ShowBoughtState(); });
}

// Each listener added in OnEnable is removed here with the same handler; a new button needs a line
// in both.
void SniperMiniGameWindow::OnDisable() {
    Listen(_startChallengeButton, this, &SniperMiniGameWindow::HandleStartClicked, false);
    Listen(_tryAgainButton, this, &SniperMiniGameWindow::HandleTryAgainClicked, false);
    Listen(_upgradeButton, this, &SniperMiniGameWindow::HandleUpgradeClicked, false);
    _boughtState.Reset();
    // Stops the bar from moving while the window is disabled. It stays where it was until the next
    // TimeLeft change.
    _timeLeftSliderTween.Kill();
    UIEntity::OnDisable();
}

}  // namespace Tundralis::UI
