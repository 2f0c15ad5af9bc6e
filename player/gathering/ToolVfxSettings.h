#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "items/GatheringToolType.h"
#include "items/ItemId.h"
#include "platform/core/OrderedMap.h"

namespace Engine {
class FieldReader;
class Template;
class Transform;
}  // namespace Engine

namespace Tundralis::Gameplay {

// One particle effect: its template (whose name keys the effect pool) and
// its offset under the parent.
struct ToolVisualEffectData {
    const Engine::Template* Template = nullptr;
    glm::vec3 PositionOffset{0.0f};
    // The template's name; empty without one.
    const std::string& Name() const;

    static ToolVisualEffectData Read(const Engine::FieldReader& fields);
};

// The effect of one tool skin.
struct ToolSkinVisualEffectSettings {
    ItemId SkinId = ItemId::Undefined;
    ToolVisualEffectData Data;
};

// An effect with its per-skin overrides. Skin ids are unique: a repeated one fails the read.
class ToolVisualEffectSettings {
public:
    static ToolVisualEffectSettings Read(const Engine::FieldReader& fields);

    // The override of the skin, else the default.
    const ToolVisualEffectData& Get(ItemId skinId) const;
    const ToolVisualEffectData& DefaultData() const { return _defaultData; }

private:
    void Rebuild(const Engine::FieldReader& fields);

    ToolVisualEffectData _defaultData;
    std::vector<ToolSkinVisualEffectSettings> _skinOverrides;
    // Skin id to its place in the list, so copies stay valid.
    Engine::OrderedMap<ItemId, size_t> _skinOverridesDict;
};

// The effects of one hand state: regular and boosted.
struct ToolStateVisualEffectSettings {
    ToolVisualEffectSettings Regular;
    ToolVisualEffectSettings Boosted;

    static ToolStateVisualEffectSettings Read(const Engine::FieldReader& fields);
};

// The particle effects of one tool kind, which the effects model reads.
struct ToolVfxSettings {
    GatheringToolType ToolType = GatheringToolType::Undefined;
    ToolStateVisualEffectSettings Primary;
    ToolStateVisualEffectSettings Secondary;
    bool ShouldAutoDisableSecondary = false;

    static ToolVfxSettings Read(const Engine::FieldReader& fields);
    // Primary or secondary, then regular or boosted, then the skin's (0 for kinds without skins).
    const ToolVisualEffectData& Get(bool isPrimary, bool isBoosted, ItemId skinId) const;
};

// Which effect a request is for.
struct ToolVisualEffectInfo {
    GatheringToolType ToolType = GatheringToolType::Undefined;
    bool IsPrimary = true;
    bool IsBoosted = false;
    const Engine::Transform* Parent = nullptr;
};

}  // namespace Tundralis::Gameplay
