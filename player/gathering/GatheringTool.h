#pragma once

#include "items/catalogue/MainToolItemSettings.h"
#include "player/gathering/GatheringToolBase.h"

namespace Tundralis {
class GatheringToolsRemoteSettings;
}

namespace Tundralis::Gameplay {

// The main gathering tool: its damage follows the remote global multiplier.
class GatheringTool final : public GatheringToolBase {
public:
    // The remote section may be null (no remote settings loaded): multiplier and death-blow force are then 1.
    GatheringTool(const MainToolItemSettings& settings, const GatheringToolTypeSettings* typeSettings,
                  const GatheringToolsRemoteSettings* remoteSettings, std::int32_t amount, std::int64_t total,
                  bool wasEverCollected, bool isNew)
        : GatheringToolBase(settings, typeSettings, amount, total, wasEverCollected, isNew),
          _mainSettings(settings),
          _remoteSettings(remoteSettings) {}

    // The settings' damage of the strength times GlobalDamageMultiplier.
    float GetDamage(GatheringDamage damageType) const override;
    // A melee hit with the tool: the settings' combat damage and the remote death-blow force.
    float CombatDamageValue() const { return _mainSettings.GetCombatDamage(); }
    float DeathBlowForce() const;
    const MainToolItemSettings& MainSettings() const { return _mainSettings; }

private:
    const MainToolItemSettings& _mainSettings;
    const GatheringToolsRemoteSettings* _remoteSettings;
};

}  // namespace Tundralis::Gameplay
