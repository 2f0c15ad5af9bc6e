#pragma once

#include "framework/IDisposable.h"
#include "framework/reactive/IReactiveProperty.h"

namespace Tundralis::Gameplay {

// What a health bar shows: current over maximum health.
class IHealthProgressBarViewModel : public Brask::IDisposable {
public:
    virtual Brask::Reactive::IReactiveProperty<float>* HealthProgress() = 0;
};

}  // namespace Tundralis::Gameplay
