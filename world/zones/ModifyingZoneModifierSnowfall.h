/*
 * Declares a zone modifier that holds one snowfall factor, which Apply passes to the ambient
 * snowfall model and Release undoes.
 */
#pragma once

#include "world/zones/ModifyingZoneModifier.h"

namespace Tundralis::Gameplay {

// The zone's snowfall multiplier; the stronger snowfall wins.
class ModifyingZoneModifierSnowfall : public ModifyingZoneModifier {
public:
    ENGINE_CLASS(ModifyingZoneModifierSnowfall, ModifyingZoneModifier)

    bool ActivatesForCamera() const override { return true; }
    void Apply() override;
    void Release() override;
    bool ShouldOverride(ModifyingZoneModifier& other) override;

    float SnowStrengthModifier() const { return _snowStrengthModifier; }
    // Storing a value does not touch the model; the next Apply passes it on.
    void SetSnowStrengthModifier(float value) { _snowStrengthModifier = value; }
    // `_snowStrengthModifier`.
    void ReadFields(Engine::FieldReader& fields) override;

private:
    float _snowStrengthModifier = 1.0f;
};

}  // namespace Tundralis::Gameplay
