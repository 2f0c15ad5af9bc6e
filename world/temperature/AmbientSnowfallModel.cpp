/*
 * Remembers the strength and the multiplier and sends both to the snowfall component whenever
 * either is set, so changing one keeps the other. The effect type is passed straight on and not
 * remembered here.
 */
#include "world/temperature/AmbientSnowfallModel.h"

#include "platform/core/Log.h"

namespace Tundralis::Gameplay {

AmbientSnowfallModel::AmbientSnowfallModel(AmbientSnowfall* snowfall, AmbientSnowfall::SnowfallStrength strength,
                                           const std::string& sceneName)
    : _snowfall(snowfall), _snowfallStrength(strength) {
    if (snowfall == nullptr) Engine::Log::Error(MissingSnowfallMessage + sceneName);
    // The starting strength goes out with the multiplier still at 1; without a component the call
    // has no effect.
    ApplyCurrentSnowfall();
}

void AmbientSnowfallModel::SetSnowfall(AmbientSnowfall::SnowfallStrength strength) {
    _snowfallStrength = strength;
    ApplyCurrentSnowfall();
}

void AmbientSnowfallModel::SetSnowfallMultiplier(float multiplier) {
    _currentSnowfallStrengthMultiplier = multiplier;
    ApplyCurrentSnowfall();
}

void AmbientSnowfallModel::ApplyCurrentSnowfall() {
    if (AmbientSnowfall* snowfall = _snowfall.Get())
        snowfall->UpdateSnowfallStrength(_snowfallStrength, _currentSnowfallStrengthMultiplier);
}

void AmbientSnowfallModel::SetSnowfallVFXType(AmbientSnowfall::SnowfallVfxType type) {
    if (AmbientSnowfall* snowfall = _snowfall.Get()) snowfall->UpdateSnowfallVfxType(type);
}

}  // namespace Tundralis::Gameplay
