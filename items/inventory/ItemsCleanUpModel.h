#pragma once

#include "items/inventory/ResourceMovementSource.h"
#include "framework/IDisposable.h"
#include "platform/core/Event.h"
#include "spine/models/ModelBase.h"

namespace Tundralis {

class GlobalProgressModel;
class InventoryModel;
class ItemsSettings;
class SettingsModel;

// Empties the scene-bound unique resources whenever a story scene is
// completed. No saved data.
class ItemsCleanUpModel final : public ModelBase, public Brask::IDisposable {
public:
    static constexpr const char* SceneCompletionSource = ResourceMovementSource::SceneCompletion;

    ItemsCleanUpModel(SettingsModel& settingsModel, InventoryModel& inventoryModel,
                      GlobalProgressModel& globalProgressModel);
    // The event is the story progress's SceneCompleted; Dispose (or the
    // destructor) ends the subscription, harmlessly if the event went first.
    ItemsCleanUpModel(const ItemsSettings* itemsSettings, InventoryModel& inventoryModel,
                      Engine::Event<>& sceneCompleted);
    ~ItemsCleanUpModel() override = default;

    void Dispose() override;

private:
    void OnSceneCompleted();

    const ItemsSettings* _itemsSettings;
    InventoryModel& _inventoryModel;
    Engine::Subscription _sceneCompleted;
};

}  // namespace Tundralis
