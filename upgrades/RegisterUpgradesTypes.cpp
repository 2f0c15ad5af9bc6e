#include "upgrades/RegisterUpgradesTypes.h"

#include <memory>
#include <vector>

#include "expeditions/IExpeditionActivity.h"
#include "items/inventory/InventoryModel.h"
#include "platform/core/TypeRegistry.h"
#include "scavenges/Scavenge.h"
#include "scavenges/ScavengesModel.h"
#include "sdk/analytics/IUpgradeAnalytics.h"
#include "spine/gameplay/GameplayModelRow.h"
#include "spine/gameplay/GameplayRowsState.h"
#include "spine/registry/SceneObjectsRegistry.h"
#include "spine/scenes/ScenesModel.h"
#include "spine/settings/LocalSettingsCollection.h"
#include "spine/settings/SettingsModel.h"
#include "tasks/kinds/ApplyItemsTaskSettings.h"
#include "upgrades/UpgradableBlocker.h"
#include "upgrades/UpgradableObject.h"
#include "upgrades/UpgradableObjectLevel.h"
#include "upgrades/UpgradableObjectsModel.h"
#include "upgrades/UpgradableObjectsSettings.h"
#include "upgrades/UpgradableUnlocker.h"
#include "upgrades/UpgradesHostCalls.h"
#include "world/navigation/INavmeshUpdateBatch.h"

namespace Tundralis {

namespace {

// Row 21. While a scavenge runs a hand-over or upgrade task, the data is the
// hub scene's record of that task's object alone; otherwise every object the
// scene registered.
GameplayModelRow::Made CreateUpgradableObjectsModel(GameplayRowsState& state) {
    auto* settingsModel = state.Get<SettingsModel>(true);
    auto* scenes = state.Get<ScenesModel>(true);
    const auto* settings =
        settingsModel != nullptr ? settingsModel->Local().UpgradableObjects<UpgradableObjectsSettings>() : nullptr;
    if (settings == nullptr || scenes == nullptr) return {};
    Scene scene = scenes->CurrentScene();
    std::vector<UpgradableObjectId> ids;
    auto* scavenges = state.Get<ScavengesModel>(true);
    const Scavenge* scavenge = scavenges != nullptr ? scavenges->ActiveScavenge() : nullptr;
    const auto* taskSettings = scavenge != nullptr
                                   ? dynamic_cast<const Gameplay::Tasks::ApplyItemsTaskSettings*>(scavenge->GetTaskSettings())
                                   : nullptr;
    if (taskSettings != nullptr) {
        scene = scavenge->HubScene();
        ids.push_back(taskSettings->ObjectId());
    } else {
        for (IUpgradableObject* object : SceneObjectsRegistry::GetAllConfigurable<IUpgradableObject>())
            ids.push_back(object->Id());
    }
    UpgradableObjectsModel::Collaborators c;
    c.inventory = state.Get<InventoryModel>(true);
    c.analytics = state.FindProvider<IUpgradeAnalytics>();
    c.navmesh = state.FindProvider<Gameplay::INavmeshUpdateBatch>();
    c.scavenges = scavenges;
    c.expeditions = state.FindProvider<Gameplay::Expeditions::IExpeditionActivity>();
    c.sceneName = std::string(SceneName(scenes->CurrentScene()));
    return GameplayModelRow::Made::Of(std::make_unique<UpgradableObjectsModel>(*settings, scene, ids, std::move(c)));
}

}  // namespace

void RegisterUpgradesTypes(Engine::TypeRegistry& types) {
    types.Register<UpgradableObject>("Tundralis.UpgradableObject");
    types.Register<UpgradableObjectLevel>("Tundralis.UpgradableObjectLevel");
    types.Register<UpgradableBlocker>("Tundralis.UpgradableBlocker");
    types.Register<UpgradableUnlocker>("Tundralis.UpgradableUnlocker");
    types.Register<UpgradableObjectsSettings>("Tundralis.UpgradableObjectsSettings");
    RegisterGameplayModelRow("UpgradableObjectsModel", CreateUpgradableObjectsModel);
    RegisterUpgradesHostCalls();
}

}  // namespace Tundralis
