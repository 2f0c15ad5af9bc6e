/*
 * Draws the dog button from three observed values: enabled, on cooldown and seconds left. Init
 * binds them to SetStateCompleted, UpdateCooldownPanelVisibility and UpdateCooldownTime, which
 * share _initialTime and _currentTime. The enabled effect needs the button to be enabled and off
 * cooldown, and since these can change in either order, both handlers check for it.
 */
#include "companion/ui/CompanionGoToScavengeButtonView.h"

#include <algorithm>
#include <cmath>

#include "framework/TextFormat.h"
#include "framework/reactive/IReactivePropertyObserver.h"
#include "hud/IDogScavengeButtonViewModel.h"
#include "hud/anim/PunchAnimation.h"
#include "hud/anim/RotateAnimation.h"
#include "hud/anim/ScaleUpDownAnimation.h"
#include "platform/core/FieldReader.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Tundralis::Gameplay::Companion {

namespace {

// The fill and the seconds are compared as the engine's float helper does.
bool Approximately(float a, float b) {
    // The tolerance grows with the larger value but never falls below about 0.00000095. Against
    // zero that floor decides, so 0.01 counts as different from 0; near 10 the tolerance is about
    // 0.00001.
    return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 1.1920929e-7f * 8.0f);
}

}  // namespace

void CompanionGoToScavengeButtonView::ReadFields(Engine::FieldReader& fields) {
    HintedButtonView::ReadFields(fields);
    _look.Read(fields);
    fields.Reference("_buttonPunchanimation", _buttonPunchanimation);
    fields.Reference("_effectScaleAnimation", _effectScaleAnimation);
    fields.Reference("_effectRotateAnimation", _effectRotateAnimation);
    _buttonColor = fields.ColorValue("_buttonColor");
    _iconColor = fields.ColorValue("_iconColor");
    fields.Reference("_cooldownPanel", _cooldownPanel);
    fields.Reference("_fillImage", _fillImage);
    fields.Reference("_timeText", _timeText);
}

// Sets the same parts as ReadFields from code, apart from the three animations, which keep their
// references.
void CompanionGoToScavengeButtonView::SetLookParts(const Parts& parts) {
    _look.background = parts.background;
    _look.icon = parts.icon;
    _cooldownPanel = parts.cooldownPanel;
    _fillImage = parts.fillImage;
    _timeText = parts.timeText;
    _look.backgroundActive = parts.backgroundActive;
    _look.backgroundInactive = parts.backgroundInactive;
    _look.iconActive = parts.iconActive;
    _look.iconInactive = parts.iconInactive;
    _buttonColor = parts.buttonColor;
    _iconColor = parts.iconColor;
}

void CompanionGoToScavengeButtonView::Init(UI::IDogScavengeButtonViewModel& viewModel,
                                           Brask::Reactive::IReactivePropertyObserver& observer,
                                           Brask::UICore::IHintsOwner* hintsOwner) {
    // A repeated Init first drops the earlier subscriptions, so the view does not go on reacting
    // to the old view model.
    if (_observer != nullptr) _observer->Unsubscribe(this);
    _viewModel = &viewModel;
    _observer = &observer;
    // The HUD's view model owns the button's and disposes it: the source registered is a handle that owns nothing.
    observer.RegisterReactiveSource(_source, std::shared_ptr<const void>(static_cast<const void*>(&viewModel), [](const void*) {}),
                                    this);
    HintedButtonView::Init(&viewModel.HintedButton(), hintsOwner);
    // Read before any cooldown update, because UpdateCooldownTime divides by it.
    _initialTime = viewModel.InitialCooldownTime();
    observer.Subscribe(&viewModel.IsButtonInEnabledState(), this, [this](const bool& enabled) { SetStateCompleted(enabled); });
    observer.Subscribe(&viewModel.CooldownTime(), this, [this](const float& left) { UpdateCooldownTime(left); });
    observer.Subscribe(&viewModel.IsOnCooldown(), this,
                       [this](const bool& onCooldown) { UpdateCooldownPanelVisibility(onCooldown); });
    UpdateCooldownTime(_initialTime);
}

void CompanionGoToScavengeButtonView::SetStateCompleted(bool enabled) {
    _look.Apply(enabled);
    const bool onCooldown = _viewModel != nullptr && _viewModel->IsOnCooldown().Value();
    // Enabling during a cooldown changes only the sprites; the effect then waits for
    // UpdateCooldownPanelVisibility to report the end.
    if (enabled && !onCooldown) OnButtonEnabled();
}

void CompanionGoToScavengeButtonView::UpdateCooldownTime(float value) {
    _currentTime = value;
    if (Engine::Text* text = _timeText.Get()) text->SetText(Brask::TextFormat::FormatSingle(value, "0"));
    // The share of the cooldown still left: 12 of 30 seconds gives 0.4. The clamp keeps a time
    // above the initial one at a full ring, and an initial time of zero gives 0 instead of a
    // division by zero.
    float fill = _initialTime > 0.0f ? std::clamp(value / _initialTime, 0.0f, 1.0f) : 0.0f;
    // An empty radial fill would hide the panel's ring.
    if (Approximately(fill, 0.0f)) fill = 0.01f;
    if (Engine::Image* image = _fillImage.Get()) image->SetFillAmount(fill);
}

void CompanionGoToScavengeButtonView::UpdateCooldownPanelVisibility(bool onCooldown) {
    // The last cooldown may have counted down to zero, so the new one starts by showing its full
    // length. A time that is already running is kept.
    if (onCooldown && Approximately(_currentTime, 0.0f)) UpdateCooldownTime(_initialTime);
    if (Engine::GameObject* panel = _cooldownPanel.Get()) panel->SetActive(onCooldown);
    // Runs after the call above and overrides its fill: the ring starts full and follows the time
    // from the next update on. At the end it may go to a true 0, since the panel is hidden by
    // then.
    if (Engine::Image* image = _fillImage.Get()) image->SetFillAmount(onCooldown ? 1.0f : 0.0f);
    if (Engine::Image* background = _look.background.Get())
        background->SetColor(onCooldown ? _buttonColor : Engine::Color::White());
    if (Engine::Image* icon = _look.icon.Get()) icon->SetColor(onCooldown ? _iconColor : Engine::Color::White());
    // Covers a button that was enabled while the cooldown still ran, when SetStateCompleted held
    // the effect back.
    if (!onCooldown && _viewModel != nullptr && _viewModel->IsButtonInEnabledState().Value()) OnButtonEnabled();
}

// The counter rises even when no animation is assigned, so it counts effects asked for.
void CompanionGoToScavengeButtonView::OnButtonEnabled() {
    ++_enabledEffectsPlayed;
    if (UI::PunchAnimation* punch = _buttonPunchanimation.Get()) punch->Play();
    if (UI::RotateAnimation* rotate = _effectRotateAnimation.Get()) rotate->Play();
    if (UI::ScaleUpDownAnimation* scale = _effectScaleAnimation.Get()) scale->Play();
}

}  // namespace Tundralis::Gameplay::Companion
