#pragma once

#include <string>

#include "framework/IDisposable.h"
#include "framework/reactive/IReactiveProperty.h"
#include "platform/core/Color.h"

namespace Tundralis::Gameplay {

// What the flamethrower's fuel and health bar shows.
class IInflammableHealthProgressBarViewModel : public Brask::IDisposable {
public:
    // The fuel's icon; empty without fuel.
    virtual const std::string& ItemSprite() const = 0;
    virtual Brask::Reactive::IReactiveProperty<std::string>* CountText() = 0;
    virtual Brask::Reactive::IReactiveProperty<float>* HealthProgress() = 0;
    virtual Brask::Reactive::IReactiveProperty<Engine::Color>* CountTextColor() = 0;
};

}  // namespace Tundralis::Gameplay
