#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/IDisposable.h"
#include "platform/core/Event.h"
#include "sdk/notifications/IUpgradableObjectTimers.h"
#include "sdk/notifications/IUpgradableObjectsModel.h"
#include "spine/models/IUpdateListener.h"
#include "spine/models/ModelBase.h"
#include "upgrades/ResourcePacksByUpgradableObjectSettings.h"
#include "upgrades/UpgradableObjectsModelData.h"
#include "world/cinematics/IUpgradableObjectLevels.h"

namespace Tundralis::Gameplay {
class INavmeshUpdateBatch;
}
namespace Tundralis::Gameplay::Expeditions {
class IExpeditionActivity;
}
namespace Tundralis::Gameplay::Tasks {
class TaskSettings;
}

namespace Tundralis {

class IScavengeActivity;
class IUpgradeAnalytics;
class InventoryModel;
class UpgradableObject;

// The upgradable objects of the current scene: their saved data, the items
// handed over, the upgrade timers (absolute Unix seconds, device clock) that
// the frame ends, the confirmation that raises a level and redraws the scene
// object. Missing collaborators skip only their step.
class UpgradableObjectsModel final : public ModelBase,
                                     public IUpdateListener,
                                     public IUpgradableObjectsModel,
                                     public IUpgradableObjectTimers,
                                     public IUpgradableObjectLevels {
public:
    struct Collaborators {
        InventoryModel* inventory = nullptr;
        IUpgradeAnalytics* analytics = nullptr;
        Gameplay::INavmeshUpdateBatch* navmesh = nullptr;
        const IScavengeActivity* scavenges = nullptr;
        const Gameplay::Expeditions::IExpeditionActivity* expeditions = nullptr;
        // The current scene's name, the zone of the analytics events.
        std::string sceneName;
        // The remote resource pack per object; none offered without it.
        std::shared_ptr<const ResourcePacksByUpgradableObjectSettings> resourcePacks;
    };

    // The objects of `scene` with these ids (registry order, or the scavenge
    // task's hub object alone).
    UpgradableObjectsModel(const UpgradableObjectsSettings& settings, Scene scene,
                           const std::vector<UpgradableObjectId>& objectIds, Collaborators collaborators);

    // Whether the running scavenge's story task (null: no scavenge) hands
    // items to or upgrades a hub object: its runtime task is an
    // ApplyItemsTask or an UpgradeObjectTask.
    static bool IsScavengeWithUpgradeObjectTaskActive(const Gameplay::Tasks::TaskSettings* scavengeTask);
    // That task's object; None for any other task.
    static UpgradableObjectId GetScavengeUpgradableObjectId(const Gameplay::Tasks::TaskSettings* scavengeTask);

    UpgradableObjectsModelData& SaveableData() override { return _data; }
    InventoryModel* Inventory() const { return _c.inventory; }
    const UpgradableObjectsModelData& Data() const { return _data; }

    // IUpgradableObjectsModel
    UpgradableObjectData* GetUpgradableObject(UpgradableObjectId id, bool nullExpected) override;
    Engine::Event<UpgradableObjectId, UpgradableObjectState>& UpgradableObjectStateChanged() override {
        return _stateChanged;
    }
    Engine::Event<UpgradableObjectId, ItemId>& ItemApplied() { return _itemApplied; }

    // Records a hand-over; true when the object exists. The caller takes the
    // items from the inventory only then.
    bool ApplyItem(UpgradableObjectId id, const ItemTypeAmountPair& item);
    void Upgrade(UpgradableObjectId id);
    void ConfirmUpgrade(UpgradableObjectId id);
    void IncreaseObjectLevel(UpgradableObjectId id, bool skipRedraw) override;
    void SkipTime(UpgradableObjectId id, std::int64_t secondsToSkip, bool withAds);

    // The store product offered for the object's items; empty when none.
    const std::string& GetPackName(UpgradableObjectId id) const override;

    // The objects whose scene side took a saved level at the load, with that level.
    const std::vector<std::pair<UpgradableObjectId, int>>& RestoredLevels() const { return _restored; }

    // IUpgradableObjectTimers
    std::vector<UpgradableObjectTimer> AllUpgradableObjects() const override;
    UpgradableObjectState GetUpgradableObjectState(UpgradableObjectId id) const override;

    void Update() override;

    static std::int64_t Now();

protected:
    void OnDataLoaded() override;

private:
    void ChangeUpgradableObjectState(UpgradableObjectData& object, UpgradableObjectState state);
    std::string ZoneName() const;
    bool IsExpeditionActive() const;
    static UpgradableObject* SceneObject(UpgradableObjectId id, bool nullExpected);

    UpgradableObjectsModelData _data;
    Collaborators _c;
    std::vector<std::pair<UpgradableObjectId, int>> _restored;
    Engine::Event<UpgradableObjectId, ItemId> _itemApplied;
    Engine::Event<UpgradableObjectId, UpgradableObjectState> _stateChanged;
};

}  // namespace Tundralis
