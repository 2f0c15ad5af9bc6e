/*
 * Declares the link between a health and its bar: the constructor subscribes to the health, and
 * Dispose ends the updates.
 */
#pragma once

#include "combat/player/IHealthProgressBarViewModel.h"
#include "framework/reactive/ReactiveProperty.h"
#include "platform/core/Event.h"

namespace Tundralis::Gameplay {

class IHealth;

// A health as a bar's progress, recomputed on every health change.
class HealthProgressBarViewModel final : public IHealthProgressBarViewModel {
public:
    explicit HealthProgressBarViewModel(IHealth& health);
    Brask::Reactive::IReactiveProperty<float>* HealthProgress() override { return &_healthProgress; }
    // The last progress stays readable after this; it just stops changing.
    void Dispose() override { _healthChanged.Reset(); }

private:
    void UpdateProgress();

    // Not owned: the health has to outlive the updates.
    IHealth& _health;
    Brask::Reactive::ReactiveProperty<float> _healthProgress{1.0f};
    Engine::Subscription _healthChanged;
};

}  // namespace Tundralis::Gameplay
