/*
 * Sets the ambient snowfall multiplier on Apply and returns it to 1 on Release; without a snowfall
 * model both calls do nothing.
 */
#include "world/zones/ModifyingZoneModifierSnowfall.h"

#include "platform/core/FieldReader.h"
#include "world/temperature/AmbientSnowfallModel.h"

namespace Tundralis::Gameplay {

void ModifyingZoneModifierSnowfall::ReadFields(Engine::FieldReader& fields) {
    _snowStrengthModifier = fields.Float("_snowStrengthModifier", _snowStrengthModifier);
}

void ModifyingZoneModifierSnowfall::Apply() {
    if (Context.AmbientSnowfall != nullptr) Context.AmbientSnowfall->SetSnowfallMultiplier(_snowStrengthModifier);
}

void ModifyingZoneModifierSnowfall::Release() {
    // Release goes back to 1, not to the value found on Apply.
    if (Context.AmbientSnowfall != nullptr) Context.AmbientSnowfall->SetSnowfallMultiplier(1.0f);
}

// The cast needs another snowfall modifier. Strength 2 overrides 1.5, while equal strengths do not
// override.
bool ModifyingZoneModifierSnowfall::ShouldOverride(ModifyingZoneModifier& other) {
    return static_cast<ModifyingZoneModifierSnowfall&>(other)._snowStrengthModifier < _snowStrengthModifier;
}

}  // namespace Tundralis::Gameplay
