#pragma once

#include "platform/core/Event.h"

namespace Tundralis::Gameplay {

// Any health, as other parts see it.
class IHealth {
public:
    virtual ~IHealth() = default;
    // The signed requested change (negative for damage).
    virtual Engine::Event<float>& HealthChanged() = 0;
    virtual float Current() const = 0;
    virtual float CurrentPercent() const = 0;
    virtual float Max() const = 0;
    virtual bool IsDirty() const = 0;
    virtual void SetIsDirty(bool dirty) = 0;
    virtual void SetHealth(float newHealth) = 0;
};

}  // namespace Tundralis::Gameplay
