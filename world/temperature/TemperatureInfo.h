#pragma once

namespace Engine {
class FieldReader;
}

namespace Tundralis::Gameplay {

// One temperature goal. Shared by reference between the settings, the zones
// and the model: the model tells goals apart by identity, not by value.
class TemperatureInfo {
public:
    bool CanReceiveColdDamage = true;
    bool CanReduceMoveSpeed = false;
    // Authored only; no temperature rule reads it.
    bool AffectedByEquipment = false;
    float Temperature = 0.0f;
    float TemperatureStrength = 1.0f;

    // Missing fields keep their defaults.
    void ReadFields(const Engine::FieldReader& fields);
};

}  // namespace Tundralis::Gameplay
