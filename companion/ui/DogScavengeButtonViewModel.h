#pragma once

#include "framework/reactive/ReactiveProperty.h"
#include "hud/IDogScavengeButtonViewModel.h"
#include "hud/buttons/HintedButtonViewModel.h"
#include "platform/core/Event.h"

namespace Tundralis {
class IModelsHolder;
}

namespace Tundralis::Gameplay::Companion {

class CompanionGoToScavengeModel;

// The HUD's dog button in expeditions and scavenges: enabled while a send is
// possible, a cooldown panel after each dig, and a press hint until the
// player has pressed it once. A press sends the dog (the scavenge model).
class DogScavengeButtonViewModel final : public UI::HintedButtonViewModel, public UI::IDogScavengeButtonViewModel {
public:
    DogScavengeButtonViewModel(IModelsHolder& modelsHolder, bool showHintOnOpen);
    ~DogScavengeButtonViewModel() override;

    Brask::Reactive::IReactiveProperty<bool>& IsButtonInEnabledState() override { return _isButtonInEnabledState; }
    Brask::Reactive::IReactiveProperty<float>& CooldownTime() override { return _cooldownTime; }
    Brask::Reactive::IReactiveProperty<bool>& IsOnCooldown() override { return _isOnCooldown; }
    float InitialCooldownTime() const override { return _initialTime; }
    void SetHintEnabled(bool enabled) override { SetShowHintOnOpen(enabled); }
    void ForceHint() override { ShowHint(false); }
    UI::IHintedButtonViewModel& HintedButton() override { return *this; }

    // Hides the hint, then sends the dog.
    void HandleButtonClick() override;
    void Dispose() override;

private:
    CompanionGoToScavengeModel* _companionGoToScavengeModel = nullptr;
    Brask::Reactive::ReactiveProperty<bool> _isButtonInEnabledState;
    Brask::Reactive::ReactiveProperty<bool> _isOnCooldown;
    Brask::Reactive::ReactiveProperty<float> _cooldownTime;
    float _initialTime = 0.0f;
    Engine::Subscription _cooldownStateChanged;
    Engine::Subscription _blockedGoToScavenge;
    Engine::Subscription _onCooldownTick;
    bool _disposed = false;
};

}  // namespace Tundralis::Gameplay::Companion
