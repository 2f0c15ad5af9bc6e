#pragma once

#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "items/GatheringToolType.h"
#include "items/ItemId.h"
#include "items/catalogue/IVisualEffects.h"
#include "platform/core/Object.h"
#include "spine/models/IUpdateListener.h"
#include "spine/models/ModelBase.h"

namespace Brask {
class NamedObjectsPool;
}
namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine

namespace Tundralis {
class InventoryModel;
}

namespace Tundralis::Gameplay {

class VisualEffectsSettings;
struct ToolVisualEffectInfo;

struct VisualEffectToStopInfo {
    VisualEffectType Type = VisualEffectType::None;
    int OwnerIdHashCode = 0;
};

// A request resolved against the settings; Name points into the settings asset.
struct ScheduledVisualEffect {
    int OwnerHashCode = 0;
    VisualEffectType Type = VisualEffectType::None;
    const std::string* Name = nullptr;
    float SpawnTime = 0.0f;
    float DeSpawnTime = 0.0f;
    glm::vec3 Position{0.0f};
    glm::vec3 SecondaryPosition{0.0f};
    glm::quat Rotation{1.0f, 0.0f, 0.0f, 0.0f};
    Engine::Ref<Engine::Transform> Parent;
    bool ResetLocalPosition = false;
    bool SetRotation = false;
};

// An effect out in the world. The instance is held weakly: one destroyed
// with its parent leaves the lists and never goes back to the pool.
struct SpawnedVisualEffect {
    Engine::Ref<Engine::GameObject> WorldObject;
    ScheduledVisualEffect EffectInfo;
};

// Plays the gameplay scenes' short-lived effects from the scene's named
// pool: a request is scheduled at the gameplay time plus its type's delay,
// spawned when due and released when its lifetime ends; effects are grouped
// by owner so one can be stopped early. It also hands out the gathering
// tools' particle effects by tool, use, boost and skin.
class VisualEffectsModel : public ModelBase, public IUpdateListener, public IVisualEffects {
public:
    // The clock is the gameplay clock; the inventory gives the equipped tool skins (optional).
    VisualEffectsModel(const VisualEffectsSettings& settings, Brask::NamedObjectsPool* pool, InventoryModel* inventory,
                       std::function<float()> clock);

    void Play(const VisualEffectInfo& info) override;
    void Play(const DestructibleVfxInfo& info) override;
    void Stop(const VisualEffectToStopInfo& info);
    Engine::GameObject* GetToolEffect(const ToolVisualEffectInfo& info) override;
    void ReleaseToolEffect(Engine::GameObject* effect) override;
    bool CheckAutoDisableSecondaryToolEffect(GatheringToolType tool) const override;

    void LoadAssets() override;
    bool AreAssetsLoaded() override { return true; }
    void Update() override;
    bool IsLoaded() const override { return ModelBase::IsLoaded(); }

    const std::vector<ScheduledVisualEffect>& ScheduledEffects() const { return _scheduledEffects; }
    // The owner's effects out in the world, in DeSpawnTime order; null without a list.
    const std::vector<SpawnedVisualEffect>* SpawnedEffects(int owner) const;

private:
    void ScheduleEffect(const ScheduledVisualEffect& effect);
    void SpawnEffects(float now);
    void SpawnEffect(const ScheduledVisualEffect& effect);
    void CheckEffectsExpiration(float now);
    ItemId GetEquippedSkinId(GatheringToolType tool) const;

    const VisualEffectsSettings& _effectsSettings;
    Brask::NamedObjectsPool* _pool;
    InventoryModel* _inventoryModel;
    std::function<float()> _clock;
    std::unordered_map<int, std::vector<SpawnedVisualEffect>> _spawnedEffectsByOwnerId;
    std::vector<ScheduledVisualEffect> _scheduledEffects;
};

}  // namespace Tundralis::Gameplay
