#pragma once

#include "items/catalogue/FlamethrowerItemSettings.h"
#include "player/gathering/GatheringToolBase.h"

namespace Tundralis::Gameplay {

// The flamethrower; each hit spends what its settings list (fuel).
class FlameThrower final : public GatheringToolBase {
public:
    FlameThrower(const FlamethrowerItemSettings& settings, const GatheringToolTypeSettings* typeSettings,
                 std::int32_t amount, std::int64_t total, bool wasEverCollected, bool isNew)
        : GatheringToolBase(settings, typeSettings, amount, total, wasEverCollected, isNew), _settings(settings) {}

    // The settings' damage alone.
    float GetDamage(GatheringDamage damageType) const override { return _settings.GetDamage(damageType); }

private:
    const FlamethrowerItemSettings& _settings;
};

}  // namespace Tundralis::Gameplay
