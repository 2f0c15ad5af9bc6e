// The gathering tool items and the factory the inventory makes them with.
#include "framework/TextFormat.h"
#include "items/EnumText.h"
#include "platform/core/Log.h"
#include "player/gathering/FlameThrower.h"
#include "player/gathering/GatheringTool.h"
#include "player/gathering/GatheringToolItemFactory.h"
#include "player/gathering/GatheringToolsSettings.h"
#include "player/gathering/ShovelTool.h"
#include "spine/settings/remote/GatheringToolsRemoteSettings.h"

namespace Tundralis::Gameplay {

// Scales the item's own damage for this kind of hit by the remote global multiplier, or by 1
// without remote settings. A damage of 10 with a multiplier of 1.5 gives 15.
float GatheringTool::GetDamage(GatheringDamage damageType) const {
    const float multiplier = _remoteSettings != nullptr ? _remoteSettings->GlobalDamageMultiplier() : 1.0f;
    return _mainSettings.GetDamage(damageType) * multiplier;
}

// Comes from the remote settings alone; the item's own settings have no part in it.
float GatheringTool::DeathBlowForce() const {
    return _remoteSettings != nullptr ? _remoteSettings->GlobalDeathBlowForce() : 1.0f;
}

// The kind and the class of the settings must agree, which dynamic_cast tests. A mismatch leaves
// the switch, is logged and gives null, so the caller has to check the result.
std::unique_ptr<Item> GatheringToolItemFactory::CreateTool(GatheringToolType type, const ItemSettings& settings,
                                                           std::int32_t amount, std::int64_t total,
                                                           bool wasEverCollected, bool isNew) {
    // Null without tools settings. A kind missing from them gets the fallback of
    // GetSettingsForType instead, which is null only when no kind is configured.
    const GatheringToolTypeSettings* typeSettings =
        _toolsSettings != nullptr ? _toolsSettings->GetSettingsForType(type) : nullptr;
    switch (type) {
        case GatheringToolType::Main:
            // Of the three kinds only this one is handed the remote settings, which GetDamage and
            // DeathBlowForce read.
            if (const auto* main = dynamic_cast<const MainToolItemSettings*>(&settings))
                return std::make_unique<GatheringTool>(*main, typeSettings, _remoteSettings, amount, total,
                                                       wasEverCollected, isNew);
            break;
        case GatheringToolType::Flamethrower:
            if (const auto* flame = dynamic_cast<const FlamethrowerItemSettings*>(&settings))
                return std::make_unique<FlameThrower>(*flame, typeSettings, amount, total, wasEverCollected, isNew);
            break;
        case GatheringToolType::Shovel:
            if (const auto* shovel = dynamic_cast<const ShovelToolItemSettings*>(&settings))
                return std::make_unique<ShovelTool>(*shovel, typeSettings, amount, total, wasEverCollected, isNew);
            break;
        // Undefined and other kinds without a case share the error below.
        default: break;
    }
    Engine::Log::Error(Brask::TextFormat::Format("Settings of item {0} are no {1} tool settings",
                                                 ItemIdText(settings.Id()), EnumText(type)));
    return nullptr;
}

}  // namespace Tundralis::Gameplay
