/*
 * Snapshots the registered collectables at construction and moves their collected flags between
 * the scene and the save. Objects and keys sit in parallel vectors, so index i must mean the same
 * item in both.
 */
#include "player/world/CollectableObjectsModelData.h"

#include "framework/save/CompositeDataKey.h"
#include "player/world/CollectableObject.h"
#include "spine/registry/SceneObjectsRegistry.h"

namespace Tundralis::Gameplay {

// Collectables registered after this point are neither restored nor saved by this instance.
CollectableObjectsModelData::CollectableObjectsModelData(Scene scene) {
    for (CollectableObject* collectable : SceneObjectsRegistry::GetAllGuidOwners<CollectableObject>()) {
        _collectableObjects.emplace_back(collectable);
        _keys.push_back(GetKey(scene, collectable->Guid()));
    }
}

// Scene number 3 and guid "ab12" give "Collectable_3_ab12". Changing this form would leave
// existing saves unmatched, and their items would read as not collected.
std::string CollectableObjectsModelData::GetKey(Scene scene, const std::string& collectableObjectId) {
    // The scene number stands in the key in episodes too.
    return std::string(Brask::CompositeDataKeyExtensions::GetString(Brask::CompositeDataKey::Collectable_)) +
           std::to_string(static_cast<int>(scene)) + "_" + collectableObjectId;
}

void CollectableObjectsModelData::OnDataLoaded(const Brask::IModelDataUpdates& data) {
    for (size_t i = 0; i < _collectableObjects.size(); ++i) {
        CollectableObject* collectable = _collectableObjects[i].Get();
        if (collectable == nullptr) continue;
        // A missing or unreadable flag reads as not collected.
        collectable->Init(data.GetBool(_keys[i], false, false));
    }
}

void CollectableObjectsModelData::ProvideUpdates() {
    for (size_t i = 0; i < _collectableObjects.size(); ++i) {
        const CollectableObject* collectable = _collectableObjects[i].Get();
        // A taken item is merely inactive and is still saved; one that has been destroyed is
        // skipped and gets no update.
        if (collectable == nullptr) continue;
        AddUpdate(_keys[i], collectable->IsCollected(), true);
    }
}

}  // namespace Tundralis::Gameplay
