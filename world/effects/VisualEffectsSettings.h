#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>

#include "items/GatheringToolType.h"
#include "items/ItemId.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/core/ClassBase.h"
#include "player/IVisualEffectsSettings.h"
#include "player/destructibles/DestructibleVfxSettings.h"
#include "player/gathering/ToolVfxSettings.h"

namespace Engine {
class Template;
}

namespace Tundralis::Gameplay {

// One effect type: its template in the scene's effects pool (the template's
// object name is the pool key), how long it stays out, its delay, offsets
// and how many instances the pool makes ahead.
struct VisualEffectSettings {
    VisualEffectType EffectType = VisualEffectType::None;
    const Engine::Template* Template = nullptr;
    float LifeTime = 1.0f;
    float Delay = 0.0f;
    glm::vec3 Offset{0.0f};
    glm::vec3 SecondaryOffset{0.0f};
    int PrewarmCount = 5;

    // The template's object name; empty without a template.
    const std::string& Name() const;
};

// The game's visual effects: by type, the gathering tools' particle effects
// by tool, and the destructibles' hit and destroy effects by their dominant
// drop item. A list that names a key twice fails the read.
class VisualEffectsSettings : public Engine::ScriptableObject, public IVisualEffectsSettings {
public:
    ENGINE_CLASS(VisualEffectsSettings, Engine::ScriptableObject)

    // The type's settings; a type without any logs "No effect for <type>" and gives null.
    const VisualEffectSettings* Get(VisualEffectType type) const;
    const ToolVfxSettings* GetToolVfx(GatheringToolType tool) const;
    const std::vector<VisualEffectSettings>& Effects() const { return _visualEffects; }
    const std::vector<ToolVfxSettings>& ToolEffects() const { return _toolVisualEffects; }

    bool HasEffect(VisualEffectType type) const override { return Get(type) != nullptr; }
    const DestructibleVfxSettings* GetHitVfx(ItemId item) const override;
    const DestructibleVfxSettings* GetDestroyVfx(ItemId item) const override;
    const DestructibleVfxSettings* GetSnowHitVfx() const override;
    const DestructibleVfxSettings* GetSnowDestroyVfx() const override;

    // Tests and tools: the list of effect types, then the lookups again.
    void SetEffects(std::vector<VisualEffectSettings> effects);
    void SetToolEffects(std::vector<ToolVfxSettings> effects);

    void ReadFields(Engine::FieldReader& fields) override;

private:
    struct ItemEffectPair {
        ItemId Item = ItemId::Undefined;
        DestructibleVfxSettings Settings;
    };
    void RebuildLookups();
    static const DestructibleVfxSettings* Authored(const DestructibleVfxSettings& settings) {
        return settings.Template != nullptr ? &settings : nullptr;
    }

    std::vector<VisualEffectSettings> _visualEffects;
    std::vector<ToolVfxSettings> _toolVisualEffects;
    std::vector<ItemEffectPair> _hitVfx;
    std::vector<ItemEffectPair> _destroyVfx;
    DestructibleVfxSettings _snowHitVfx;
    DestructibleVfxSettings _snowDestroyVfx;
    DestructibleVfxSettings _defaultHitVfx;
    DestructibleVfxSettings _defaultDestroyVfx;

    std::unordered_map<VisualEffectType, size_t> _settingsByEffectType;
    std::unordered_map<ItemId, size_t> _hitVfxDict;
    std::unordered_map<ItemId, size_t> _destroyVfxDict;
    std::unordered_map<GatheringToolType, size_t> _toolVfxDict;
};

}  // namespace Tundralis::Gameplay
