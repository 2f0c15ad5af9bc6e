/*
 * Moves the health of destructibles between the scene and the save data. The constructor gathers
 * the registered destructibles once; loading then gives each its saved or full health, inside one
 * navigation batch, and saving queues only the values that changed. Both directions build their
 * keys with GetKey, so they must agree on scene and GUID.
 */
#include "player/destructibles/DestructibleObjectsModelData.h"

#include <cmath>

#include "framework/BraskLogger.h"
#include "framework/save/CompositeDataKey.h"
#include "items/GatheringToolType.h"
#include "player/INavmeshUpdateBatch.h"
#include "player/character/IHealth.h"
#include "player/destructibles/DestructibleObject.h"
#include "player/destructibles/DestructibleObjectsHealthSettings.h"
#include "spine/registry/SceneObjectsRegistry.h"
#include "spine/scenes/ScenesSettings.h"

namespace Tundralis::Gameplay {

namespace {

// Closes the navigation batch on every way out, so its queued updates flush once.
class BatchScope {
public:
    explicit BatchScope(INavmeshUpdateBatch* batch) : _batch(batch) {
        if (_batch != nullptr) _batch->BeginUpdateBatch();
    }
    ~BatchScope() {
        if (_batch != nullptr) _batch->EndUpdateBatch();
    }
    // A copy would end the same batch a second time.
    BatchScope(const BatchScope&) = delete;
    BatchScope& operator=(const BatchScope&) = delete;

private:
    INavmeshUpdateBatch* _batch;
};

}  // namespace

DestructibleObjectsModelData::DestructibleObjectsModelData(Collaborators collaborators)
    : _collaborators(collaborators) {
    // Without registered owners the list stays empty, and loading and saving do nothing per
    // object.
    if (const auto* owners = SceneObjectsRegistry::GetGuidOwners<DestructibleObject>()) {
        for (const auto& [guid, object] : *owners)
            if (auto* destructible = dynamic_cast<DestructibleObject*>(object.Get()))
                _destructibleObjects.emplace_back(destructible);
    }
}

std::string DestructibleObjectsModelData::GetKey(Scene scene, const std::string& destructibleObjectId) const {
    const std::string prefix = Brask::CompositeDataKeyExtensions::GetString(Brask::CompositeDataKey::Destructible_);
    const SceneSettings* settings =
        _collaborators.sceneSettings != nullptr ? _collaborators.sceneSettings->Get(scene) : nullptr;
    // Episode scenes leave the scene number out of the key, so equal GUIDs share one entry across
    // episodes. Elsewhere scene 3 puts a 3 between prefix and underscore. Changing either form
    // cuts existing saves off from their objects.
    if (settings != nullptr && settings->IsEpisode()) return prefix + "_" + destructibleObjectId;
    return prefix + std::to_string(static_cast<int>(scene)) + "_" + destructibleObjectId;
}

float DestructibleObjectsModelData::MaxHealthOf(const DestructibleObject& object) const {
    const auto* table = object.RequiredGatheringTool() == GatheringToolType::Shovel ? _collaborators.shovelHp
                                                                                     : _collaborators.defaultHp;
    const float max = table != nullptr ? table->GetHpForLevel(object.Level()) : -1.0f;
    // The table answers -1 for an unlisted level, so anything not positive falls back to the
    // object's own maximum, or to 0 without a health component.
    if (max > 0.0f) return max;
    const IHealth* health = object.GetHealth();
    return health != nullptr ? health->Max() : 0.0f;
}

void DestructibleObjectsModelData::OnDataLoaded(const Brask::IModelDataUpdates& data) {
    BatchScope batch(_collaborators.navmesh);
    for (const auto& ref : _destructibleObjects) {
        DestructibleObject* object = ref.Get();
        if (object == nullptr) continue;
        const float max = MaxHealthOf(*object);
        float saved = max;
        if (!object->UsesFakeGuid()) {
            const std::string key = GetKey(_collaborators.scene, object->Guid());
            saved = data.GetFloat(key, max, false);
            // NaN would pass both comparisons, hence the separate finite check. With a maximum of
            // 100, a saved 120 becomes 100, while 0 is accepted and keeps a destroyed object
            // destroyed.
            if (!std::isfinite(saved) || saved < 0.0f || saved > max) {
                Brask::BraskLogger::LogError("Saved health of " + key + " is out of range; full health used");
                saved = max;
            }
        }
        // Objects with a fake GUID get here too, with full health.
        object->Init(saved, max);
    }
}

void DestructibleObjectsModelData::ProvideUpdates() {
    for (const auto& ref : _destructibleObjects) {
        DestructibleObject* object = ref.Get();
        // A fake GUID changes every run: its key would only grow the save.
        if (object == nullptr || object->UsesFakeGuid()) continue;
        IHealth* health = object->GetHealth();
        if (health == nullptr || !health->IsDirty()) continue;
        AddUpdate(GetKey(_collaborators.scene, object->Guid()), health->Current(), true);
        // Cleared once the value is queued, so the next call skips this object until its health is
        // marked dirty again.
        health->SetIsDirty(false);
    }
}

}  // namespace Tundralis::Gameplay
