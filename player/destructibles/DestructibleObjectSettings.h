/*
 * Holds the list of health fractions as an asset, read from its authored field or replaced from
 * code.
 */
#pragma once

#include <vector>

#include "platform/assets/ScriptableObject.h"
#include "platform/core/ClassBase.h"

namespace Tundralis::Gameplay {

// Health fractions (0 to 1, ascending) at which a destructible's state grows.
class DestructibleObjectSettings : public Engine::ScriptableObject {
public:
    ENGINE_CLASS(DestructibleObjectSettings, ScriptableObject)
    const std::vector<float>& StatesHealth() const { return _statesHealth; }
    // Stored exactly as passed in, without sorting or range checks, so the caller provides the
    // ascending order.
    void SetStatesHealth(std::vector<float> states) { _statesHealth = std::move(states); }

    void ReadFields(Engine::FieldReader& fields) override { _statesHealth = fields.Floats("_statesHealth"); }

private:
    std::vector<float> _statesHealth;
};

}  // namespace Tundralis::Gameplay
