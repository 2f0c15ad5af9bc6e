#pragma once

#include <string>

#include "platform/core/Object.h"
#include "spine/models/ModelBase.h"
#include "world/temperature/AmbientSnowfall.h"

namespace Tundralis::Gameplay {

// Holds the scene's snowfall strength and forwards the zones' multiplier and
// effect type to the scene's snowfall component.
class AmbientSnowfallModel : public ModelBase {
public:
    static inline const char* const MissingSnowfallMessage =
        "[AmbientSnowfallModel] No AmbientSnowfall component found in scene ";

    // Without a snowfall component the model logs the scene's name and runs
    // without snowfall, so the gameplay state still loads.
    AmbientSnowfallModel(AmbientSnowfall* snowfall, AmbientSnowfall::SnowfallStrength strength,
                         const std::string& sceneName);

    void SetSnowfall(AmbientSnowfall::SnowfallStrength strength);
    void SetSnowfallMultiplier(float multiplier);
    void SetSnowfallVFXType(AmbientSnowfall::SnowfallVfxType type);
    void ApplyCurrentSnowfall();

    AmbientSnowfall::SnowfallStrength SnowfallStrength() const { return _snowfallStrength; }
    float SnowfallMultiplier() const { return _currentSnowfallStrengthMultiplier; }
    AmbientSnowfall* Snowfall() const { return _snowfall.Get(); }

private:
    Engine::Ref<AmbientSnowfall> _snowfall;
    AmbientSnowfall::SnowfallStrength _snowfallStrength;
    float _currentSnowfallStrengthMultiplier = 1.0f;
};

}  // namespace Tundralis::Gameplay
