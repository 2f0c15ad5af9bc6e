#pragma once

#include "framework/reactive/IReactiveProperty.h"

namespace Tundralis::UI {

class IHintedButtonViewModel;

// The HUD's dog button as its view binds it (DogScavengeButtonViewModel
// implements it): whether a send is possible, the cooldown's seconds left and
// its full length, and the press hint.
class IDogScavengeButtonViewModel {
public:
    virtual ~IDogScavengeButtonViewModel() = default;
    virtual Brask::Reactive::IReactiveProperty<bool>& IsButtonInEnabledState() = 0;
    virtual Brask::Reactive::IReactiveProperty<float>& CooldownTime() = 0;
    virtual Brask::Reactive::IReactiveProperty<bool>& IsOnCooldown() = 0;
    virtual float InitialCooldownTime() const = 0;
    // The show-hint-on-open flag.
    virtual void SetHintEnabled(bool enabled) = 0;
    // The press hint now, only over a shown button.
    virtual void ForceHint() = 0;
    // The click and the hint target go through the hinted-button side.
    virtual IHintedButtonViewModel& HintedButton() = 0;
    virtual void Dispose() = 0;
};

}  // namespace Tundralis::UI
