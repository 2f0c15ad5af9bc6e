/*
 * Registers classes under string names, and a factory that builds the mini-game's model for its
 * row. The factory first looks up what the model cannot do without and returns an empty result if
 * any of it is absent. It then gathers the other services and settings into one Collaborators
 * struct and moves that into the new model. Most of those lookups may come back null and are
 * passed on as they are.
 */
#include "combat/range/RegisterMiniGameTypes.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "combat/ISniperModeControls.h"
#include "combat/ISniperModeEvents.h"
#include "combat/minigame/SniperMiniGameModel.h"
#include "combat/minigame/SniperMiniGameRewardsSettings.h"
#include "combat/minigame/SniperMiniGameRewardsWindow.h"
#include "combat/minigame/SniperMiniGameSettings.h"
#include "combat/minigame/SniperMiniGameWindow.h"
#include "combat/range/DailyChallengeDummy.h"
#include "combat/range/DailyChallengeDummyAutoCloseBehaviour.h"
#include "combat/range/DailyChallengeDummyDynamicMoveBehaviour.h"
#include "combat/range/ShootingRangeDummy.h"
#include "combat/range/ShootingRangePosition.h"
#include "combat/sniper/SniperModeSettings.h"
#include "crafting/idleloot/IStoreBuyer.h"
#include "crafting/idleloot/IStorePurchases.h"
#include "hud/flying/FlyingResourcesFacadeModel.h"
#include "hud/flying/ResourcesPool.h"
#include "hud/UIModelPersistentAdapter.h"
#include "items/catalogue/ItemsSettings.h"
#include "items/inventory/InventoryModel.h"
#include "items/rewards/ICraftSettings.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeRegistry.h"
#include "scavenges/defence/ICombatTarget.h"
#include "sdk/ads/IRewardedVideos.h"
#include "spine/gameplay/GameplayModelRow.h"
#include "spine/gameplay/GameplayRowsState.h"
#include "spine/gameplay/GameplaySceneContext.h"
#include "spine/scenes/ScenesModel.h"
#include "spine/settings/remote/BattlePassRemoteSettings.h"
#include "spine/settings/remote/SniperMiniGameRemoteSettings.h"
#include "spine/settings/SettingsModel.h"
#include "spine/time/TimeModel.h"
#include "tasks/core/IGameplaySessionTasks.h"
#include "world/camera/GameplayCameras.h"

namespace Tundralis {

namespace {

// The battle pass's resource names; anything else in the document is ignored.
std::shared_ptr<const IResourcesPool> BattlePassResourcesPool(const SettingsModel& settings) {
    // Stays empty when there is no battle pass or its document has another shape; the caller gets
    // an empty pool then, not a null one.
    std::vector<std::string> names;
    const BattlePassRemoteSettings* battlePass = settings.Remote().BattlePass();
    if (battlePass != nullptr) {
        const nlohmann::json& json = battlePass->ResourcesPool().Json();
        // The order matters: indexing a const json object by a key it does not have is undefined,
        // so contains has to come before the brackets. A list such as ["a", 5, "b"] yields a and
        // b.
        if (json.is_object() && json.contains("resources") && json["resources"].is_array())
            for (const nlohmann::json& name : json["resources"])
                if (name.is_string()) names.push_back(name.get<std::string>());
    }
    return std::make_shared<UI::ResourcesPool>(std::move(names));
}

// Follows the chain from the active gameplay scene to its main camera; a null at any link makes
// the result null.
Engine::Camera* MainCamera(ScenesModel* scenes) {
    auto* context = scenes != nullptr ? scenes->TryGetActiveSceneContext<Gameplay::GameplaySceneContext>(true) : nullptr;
    Engine::Component* cameras = context != nullptr ? context->Cameras() : nullptr;
    // The context hands out a plain component, so the camera class is looked up on that
    // component's object.
    auto* gameplayCameras = cameras != nullptr ? cameras->GetGameObject()->GetComponent<Gameplay::GameplayCameras>() : nullptr;
    return gameplayCameras != nullptr ? gameplayCameras->Main() : nullptr;
}

// Row 44: right after the sniper mode, which it drives; without the mode or
// the mini-game's settings the row stays empty and the count check names it.
GameplayModelRow::Made CreateSniperMiniGameModel(GameplayRowsState& state) {
    using Gameplay::SniperMiniGameModel;
    auto* sniperMode = state.FindOwnProvider<ISniperModeControls>();
    auto* sniperEvents = state.FindOwnProvider<ISniperModeEvents>();
    auto* settings = state.Get<SettingsModel>(true);
    // HasRemote is tested here because Remote() is used without a further check below.
    if (sniperMode == nullptr || sniperEvents == nullptr || settings == nullptr || !settings->HasRemote())
        return {};
    const auto* local = settings->Local().SniperMiniGameSettings<Gameplay::SniperMiniGameSettings>();
    const SniperMiniGameRemoteSettings* remote = settings->Remote().SniperMiniGame();
    // Both halves are needed: the local asset is passed on as it is, and the remote one supplies
    // the rewards settings.
    if (local == nullptr || remote == nullptr) return {};

    SniperMiniGameModel::Collaborators c;
    c.sniperMode = sniperMode;
    c.sniperEvents = sniperEvents;
    c.timeModel = state.Get<TimeModel>(true);
    c.localSettings = local;
    // Takes the address of an object reached through the remote settings, so that object has to
    // stay in place for as long as the model uses it.
    c.rewardsSettings = &remote->General().As<Gameplay::SniperMiniGameRewardsSettings>();
    auto* scenes = state.Get<ScenesModel>(true);
    c.rewardContext.inventoryModel = state.Get<InventoryModel>(true);
    // The reward context gets the same settings and scenes models as the rest of the model, so
    // both work on one state.
    c.rewardContext.settingsModel = settings;
    c.rewardContext.scenesModel = scenes;
    c.rewardContext.items = settings->Local().Items<ItemsSettings>();
    c.rewardContext.craft = settings->Local().Craft<ICraftSettings>();
    c.resourcesPool = BattlePassResourcesPool(*settings);
    auto* ui = state.FindProvider<UI::UIModelPersistentAdapter>();
    // The adapter is optional; without it the model gets a null UI model.
    c.uiModel = ui != nullptr ? ui->GetUIModel() : nullptr;
    c.settingsModel = settings;
    c.storePurchases = state.FindProvider<IStorePurchases>();
    c.storeBuyer = state.FindProvider<IStoreBuyer>();
    c.flyingResources = state.Get<UI::FlyingResourcesFacadeModel>(true);
    c.session = state.FindProvider<IGameplaySessionTasks>();
    c.rewardedVideos = state.FindProvider<IRewardedVideos>();
    // Looked up once, while the row is being created: if no gameplay scene is active at that
    // moment, the model receives a null camera.
    c.mainCamera = MainCamera(scenes);
    // A null asset and an asset of another class both fail the cast, and the blackout then keeps
    // the value that Collaborators gives it.
    if (const auto* mode = dynamic_cast<const Gameplay::SniperModeSettings*>(sniperMode->SniperSettingsAsset())) {
        UI::SniperBlackoutTiming blackout;
        blackout.fadeOutDelay = mode->TransitionCameraFadeOutDelay;
        blackout.fadeOutTime = mode->TransitionCameraFadeOutTime;
        blackout.fadeOutEase = mode->TransitionCameraFadeOutEase;
        blackout.fadeInDelay = mode->TransitionCameraFadeInDelay;
        blackout.fadeInTime = mode->TransitionCameraFadeInTime;
        blackout.fadeInEase = mode->TransitionCameraFadeInEase;
        c.blackout = blackout;
    }
    // The struct is moved from here, so nothing may read it after this line.
    return GameplayModelRow::Made::Of(std::make_unique<SniperMiniGameModel>(std::move(c)));
}

}  // namespace

void RegisterMiniGameTypes(Engine::TypeRegistry& types) {
    using namespace Gameplay;
    types.Register<SniperMiniGameSettings>("Tundralis.Gameplay.SniperMiniGameSettings");
    types.Register<ShootingRangePosition>("Tundralis.Gameplay.ShootingRangePosition");
    types.Register<ShootingRangeDummy, Enemies::ICombatTarget>("Tundralis.Gameplay.ShootingRangeDummy");
    types.Register<DailyChallengeDummy, Enemies::ICombatTarget>("Tundralis.Gameplay.DailyChallengeDummy");
    // Only the concrete behaviours are registered, not the base class they share.
    types.Register<DailyChallengeDummyAutoCloseBehaviour>("Tundralis.Gameplay.DailyChallengeDummyAutoCloseBehaviour");
    types.Register<DailyChallengeDummyDynamicMoveBehaviour>(
        "Tundralis.Gameplay.DailyChallengeDummyDynamicMoveBehaviour");
    types.Register<UI::SniperMiniGameWindow>("Tundralis.UI.SniperMiniGameWindow");
    // This name has no UI part although the class lives in the UI namespace, so names cannot be
    // derived from the C++ scope.
    types.Register<UI::SniperMiniGameRewardsWindow>("Tundralis.SniperMiniGameRewardsWindow");
    // Hands over the function without calling it; the lookups above happen when the row is made.
    RegisterGameplayModelRow("SniperMiniGameModel", CreateSniperMiniGameModel);
}

}  // namespace Tundralis
