/*
 * Puts a pooled object on its spawn point, starts it up with the game's models and then looks up
 * the settings for its upgradable id. The lookup comes last and decides the result, so an object
 * that is refused has already been activated and told that it was spawned.
 */
#include "combat/spawn/StateChangeableObjectsSpawnResolver.h"

#include <string>

#include <glm/glm.hpp>

#include "combat/spawn/EntitySpawnPoint.h"
#include "combat/spawn/IChunkObjectSettingsOverride.h"
#include "framework/BraskLogger.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "spine/models/FindModel.h"
#include "spine/models/IModelsHolder.h"
#include "spine/settings/LocalSettingsCollection.h"
#include "spine/settings/SettingsModel.h"
#include "upgrades/StatefullObjectsSettings.h"

namespace Tundralis::EntitiesSpawnSystem {

bool StateChangeableObjectsSpawnResolver::OnSpawn(StateChangableObjectEntity& object, EntitySpawnPoint& point) {
    // The entity's node is its parent object's; placed keeping its world placement, then onto the point.
    Engine::Transform& node = object.transform();
    // Keeping the world placement here means the object does not take over the point's rotation;
    // the steps below change only its position.
    node.SetParent(point.GetTransform(), true);
    node.SetPosition(point.GetTransform()->GetPosition());
    node.SetLocalPosition(glm::vec3(0.0f));
    node.GetGameObject()->SetActive(true);
    object.SetSpawnPointID(point.SpawnPointKey());
    object.OnEntitySpawned();
    if (_modelsHolder != nullptr) object.InjectAndInit(*_modelsHolder);
    const StateChangeableObjectSettings* settings = SettingsFor(object.UpgradableId());
    if (settings == nullptr) return false;
    object.SetupEntityWithSettings(*settings);
    return true;
}

const StateChangeableObjectSettings* StateChangeableObjectsSpawnResolver::SettingsFor(UpgradableObjectId id) const {
    // Without a models holder there is nowhere to look, and null is returned with nothing logged.
    if (_modelsHolder == nullptr) return nullptr;
    if (const auto* chunk = FindModel<const Gameplay::Expeditions::IChunkObjectSettingsOverride>(*_modelsHolder)) {
        const StateChangeableObjectSettings* overridden = nullptr;
        // An override counts only when the chunk reports one and the pointer is set; otherwise the
        // search goes on to the local settings.
        if (chunk->TryGetOverriddenSettings(id, overridden) && overridden != nullptr) return overridden;
    }
    auto* settingsModel = _modelsHolder->Get<SettingsModel>(true);
    const auto* local =
        settingsModel != nullptr ? settingsModel->Local().StatefullObjectsSettings<StatefullObjectsSettings>() : nullptr;
    // Logs "There are no settings in StatefullObjectsSettings scriptable ..." for an id without any.
    if (local != nullptr) return local->TryGetSettingsForObject(id);
    // Reached only when the local settings collection itself is missing.
    Brask::BraskLogger::LogError(std::string(NoSettingsMessage) + UpgradableObjectIdName(id));
    return nullptr;
}

}  // namespace Tundralis::EntitiesSpawnSystem
