#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "framework/IDisposable.h"
#include "items/ItemId.h"
#include "platform/core/Event.h"
#include "platform/core/OrderedMap.h"
#include "scavenges/ScavengeLevelSettings.h"
#include "spine/scenes/Scene.h"

namespace Tundralis::Gameplay::Tasks {
class Task;
class TaskSettings;
}  // namespace Tundralis::Gameplay::Tasks

namespace Tundralis {

class IFlyingResources;
class IInventory;
class IItemSource;
class IModelsHolder;
class IScavengeTaskObjects;
class InventoryModel;
enum class ItemCategory : std::int32_t;

// The running scavenge: its level, the hub it was started from, the story
// task it copies (and that copy), and what the player gathered since the start.
class Scavenge : public Brask::IDisposable {
public:
    using Task = Gameplay::Tasks::Task;
    using TaskSettings = Gameplay::Tasks::TaskSettings;
    using CollectedItems = Engine::OrderedMap<ItemId, int>;

    // The inventory sources that count as gathered in the scavenge.
    static constexpr std::array<std::string_view, 5> scavengeCollectedResourcesMovementSources = {
        "EnemyDrop", "GatheringDrop", "PickUpFromGround", "WorldChestDrop", "DogLootCache"};

    // A null task gives a scavenge without a task.
    Scavenge(const ScavengeLevelSettings& level, Scene hubScene, const TaskSettings* taskSettings,
             InventoryModel* inventoryModel);
    ~Scavenge() override;
    Scavenge(const Scavenge&) = delete;
    Scavenge& operator=(const Scavenge&) = delete;

    const ScavengeLevelSettings& ScavengeLevel() const { return _scavengeLevel; }
    Scene GetScene() const;
    Scene HubScene() const { return _hubScene; }
    const TaskSettings* GetTaskSettings() const { return _taskSettings; }
    Task* GetTask() const { return _task.get(); }

    // The scavenge's own instance of the task (index 0) judged by the
    // scavenge's provider; started when it is a resource task.
    void InitializeScavengeTask(IModelsHolder* models, IItemSource* itemSource, IScavengeTaskObjects* scavengeModel,
                                IFlyingResources* flyingResources, IInventory* inventory);
    // The items with a net gathered amount above 0.
    CollectedItems GetCollectedItems() const;
    static bool IsEligibleToScavenge(ItemCategory category);

    // Disposes the task and stops counting. A second call does nothing.
    void Dispose() override;

private:
    void OnItemChanged(ItemId item, int delta, const std::string& source);

    ScavengeLevelSettings _scavengeLevel;  // a copy: the settings asset may be reloaded
    Scene _hubScene;
    const TaskSettings* _taskSettings;
    InventoryModel* _inventoryModel;
    CollectedItems _collectedItems;
    std::unique_ptr<Task> _task;
    Engine::Subscription _itemChanged;
};

}  // namespace Tundralis
