#pragma once

#include "combat/population/DefenseObjectId.h"
#include "platform/core/Event.h"

namespace Tundralis::Gameplay {

class IHealth;

// A defended building: its health reports (current / maximum) and its destruction.
class IDefenseObject {
public:
    virtual ~IDefenseObject() = default;
    virtual Engine::Event<DefenseObjectId, float>& HealthChanged() = 0;
    virtual Engine::Event<DefenseObjectId>& Destroyed() = 0;
    virtual DefenseObjectId Id() const = 0;
    // Null when the building has none.
    virtual IHealth* Health() const = 0;
};

}  // namespace Tundralis::Gameplay
