/*
 * Turns the scavenge model's events into the reactive values the button view observes, and turns a
 * click into a request to that model. The constructor subscribes and then sets the starting state;
 * Dispose ends the subscriptions.
 */
#include "companion/ui/DogScavengeButtonViewModel.h"

#include "companion/scavenge/CompanionGoToScavengeModel.h"
#include "spine/models/IModelsHolder.h"

namespace Tundralis::Gameplay::Companion {

DogScavengeButtonViewModel::DogScavengeButtonViewModel(IModelsHolder& modelsHolder, bool showHintOnOpen)
    : HintedButtonViewModel(modelsHolder, showHintOnOpen),
      _isButtonInEnabledState(false),
      _isOnCooldown(false),
      _cooldownTime(0.0f) {
    _companionGoToScavengeModel = modelsHolder.Get<CompanionGoToScavengeModel>(true);
    CompanionGoToScavengeModel* scavenge = _companionGoToScavengeModel;
    // Without the model the button stays disabled with a cooldown of zero, and a click reaches
    // only the base class.
    if (scavenge == nullptr) return;
    _cooldownStateChanged =
        Engine::Subscription(scavenge->CooldownStateChanged, [this](bool onCooldown) { _isOnCooldown.SetValue(onCooldown); });
    // The model reports blocked while the view wants enabled, so the value is inverted here and in
    // the starting state below.
    _blockedGoToScavenge =
        Engine::Subscription(scavenge->BlockedGoToScavenge, [this](bool blocked) { _isButtonInEnabledState.SetValue(!blocked); });
    _onCooldownTick = Engine::Subscription(scavenge->OnCooldownTick, [this](float left) { _cooldownTime.SetValue(left); });
    _initialTime = scavenge->GetScavengeCooldownTime();
    // The event reports later changes only through its callback, so the current state is read once
    // for a button that may already be usable.
    _isButtonInEnabledState.SetValue(!scavenge->IsScavengeBlocked());
}

// The subscribed callbacks capture this object, so they must be gone before its members are. The
// _disposed guard makes an earlier explicit Dispose harmless.
DogScavengeButtonViewModel::~DogScavengeButtonViewModel() { Dispose(); }

void DogScavengeButtonViewModel::HandleButtonClick() {
    HintedButtonViewModel::HandleButtonClick();
    if (_companionGoToScavengeModel != nullptr) _companionGoToScavengeModel->TryStartScavenging();
}

void DogScavengeButtonViewModel::Dispose() {
    if (_disposed) return;
    _disposed = true;
    HintedButtonViewModel::Dispose();
    _cooldownStateChanged = Engine::Subscription();
    _blockedGoToScavenge = Engine::Subscription();
    _onCooldownTick = Engine::Subscription();
}

}  // namespace Tundralis::Gameplay::Companion
