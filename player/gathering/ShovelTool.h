/*
 * Defines a gathering tool that takes its damage straight from its own settings and leaves the
 * rest to the shared base.
 */
#pragma once

#include "items/catalogue/ShovelToolItemSettings.h"
#include "player/gathering/GatheringToolBase.h"

namespace Tundralis::Gameplay {

// The shovel.
class ShovelTool final : public GatheringToolBase {
public:
    ShovelTool(const ShovelToolItemSettings& settings, const GatheringToolTypeSettings* typeSettings,
               std::int32_t amount, std::int64_t total, bool wasEverCollected, bool isNew)
        : GatheringToolBase(settings, typeSettings, amount, total, wasEverCollected, isNew), _settings(settings) {}

    // The settings' damage alone.
    float GetDamage(GatheringDamage damageType) const override { return _settings.GetDamage(damageType); }

private:
    // Kept with its concrete type for GetDamage; a reference, so the settings must outlive the
    // tool.
    const ShovelToolItemSettings& _settings;
};

}  // namespace Tundralis::Gameplay
