#pragma once

#include "items/inventory/IGatheringToolItemFactory.h"

namespace Tundralis {
class GatheringToolsRemoteSettings;
}

namespace Tundralis::Gameplay {

class GatheringToolsSettings;

// Makes the tool items the inventory holds: the class of the kind over the
// kind's settings and, for the main tool, the remote gathering section.
class GatheringToolItemFactory final : public IGatheringToolItemFactory {
public:
    // Either may be null: tools then have no kind tuning or no remote multiplier.
    GatheringToolItemFactory(const GatheringToolsSettings* toolsSettings,
                             const GatheringToolsRemoteSettings* remoteSettings)
        : _toolsSettings(toolsSettings), _remoteSettings(remoteSettings) {}

    // Null, logged, when the settings are not of the kind's class.
    std::unique_ptr<Item> CreateTool(GatheringToolType type, const ItemSettings& settings, std::int32_t amount,
                                     std::int64_t total, bool wasEverCollected, bool isNew) override;

private:
    const GatheringToolsSettings* _toolsSettings;
    const GatheringToolsRemoteSettings* _remoteSettings;
};

}  // namespace Tundralis::Gameplay
