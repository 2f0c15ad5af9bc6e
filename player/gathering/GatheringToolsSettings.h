#pragma once

#include <cstdint>
#include <vector>

#include "platform/assets/ScriptableObject.h"
#include "platform/core/ClassBase.h"
#include "platform/core/OrderedMap.h"
#include "player/gathering/GatheringToolCapSettings.h"
#include "player/gathering/GatheringToolTypeSettings.h"

namespace Tundralis::Gameplay {

// The tuning of each tool kind and the tool level caps of each scene; the
// first entry of a kind or scene wins.
class GatheringToolsSettings : public Engine::ScriptableObject {
public:
    ENGINE_CLASS(GatheringToolsSettings, ScriptableObject)
    void ReadFields(Engine::FieldReader& fields) override;

    const std::vector<GatheringToolTypeSettings>& SettingsForTypes() const { return _settingsByType; }
    // The kind's settings; when missing, logs "Gathering tool type <type> is
    // not configurated." and gives the last configured kind (null when none).
    const GatheringToolTypeSettings* GetSettingsForType(GatheringToolType type) const;
    // The scene's cap; when missing, logs and gives the last listed cap, or
    // 2147483647 (no cap) when none is listed.
    std::int32_t GetMainToolCap(Scene scene) const;
    std::int32_t GetShovelCap(Scene scene) const;

    // For code that builds the asset itself (tests); rebuilds the maps.
    void Set(std::vector<GatheringToolCapSettings> caps, std::vector<GatheringToolTypeSettings> types);

private:
    void Rebuild();

    std::vector<GatheringToolCapSettings> _capsByScene;
    std::vector<GatheringToolTypeSettings> _settingsByType;
    Engine::OrderedMap<GatheringToolType, const GatheringToolTypeSettings*> _toolsByType;
    Engine::OrderedMap<Scene, const GatheringToolCapSettings*> _capsBySceneDict;
};

}  // namespace Tundralis::Gameplay
