/*
 * Wires the passes into the program: registers their settings, views and windows as types, the
 * creation steps of the three models and the host calls. A creation function gathers the models
 * and settings it depends on, returns an empty CreatedModel when a required one is missing, builds
 * its model and, when there is a UI model, gives it a rewards presenter and a window opener.
 * PassesCollaborators does the gathering that the three have in common. The models are given raw
 * pointers to other models and settings, so those must outlive them.
 */
#include "passes/RegisterPassesTypes.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "crafting/idleloot/IStoreBuyer.h"
#include "crafting/idleloot/IStorePurchases.h"
#include "hud/flying/FlyingResourcesFacadeModel.h"
#include "hud/flying/ResourcesPool.h"
#include "hud/UIModelPersistentAdapter.h"
#include "items/catalogue/EquipmentSetsSettings.h"
#include "items/catalogue/ItemsSettings.h"
#include "items/inventory/InventoryModel.h"
#include "items/rewards/ICraftSettings.h"
#include "passes/BattlePassesLocalSettings.h"
#include "passes/BattlePassModel.h"
#include "passes/BattlePassSettings.h"
#include "passes/DailyMissionsLocalSettings.h"
#include "passes/DailyMissionsModel.h"
#include "passes/DailyMissionsSettings.h"
#include "passes/PassesHostCalls.h"
#include "passes/ScavengePassLocalSettings.h"
#include "passes/ScavengePassModel.h"
#include "passes/ui/BattlePassesCompactView.h"
#include "passes/ui/BattlePassView.h"
#include "passes/ui/BattlePassWindow.h"
#include "passes/ui/BattlePassWindowViewModel.h"
#include "passes/ui/DailyMissionRowView.h"
#include "passes/ui/DailyMissionsView.h"
#include "passes/ui/DailyMissionsWindow.h"
#include "passes/ui/DailyMissionsWindowViewModel.h"
#include "passes/ui/PassesRewardsWindows.h"
#include "passes/ui/PassStageRowView.h"
#include "passes/ui/ScavengePassWindow.h"
#include "passes/ui/ScavengePassWindowViewModel.h"
#include "platform/core/TypeRegistry.h"
#include "player/character/CharacterSettings.h"
#include "sdk/statistics/StatisticsModel.h"
#include "spine/models/FindModel.h"
#include "spine/progress/GlobalProgressModel.h"
#include "spine/root/PersistentModelsHolder.h"
#include "spine/root/PersistentModelStep.h"
#include "spine/scenes/ScenesModel.h"
#include "spine/settings/LocalSettingsCollection.h"
#include "spine/settings/remote/BattlePassRemoteSettings.h"
#include "spine/settings/remote/DailyMissionsRemoteSettings.h"
#include "spine/settings/remote/ScavengePassRemoteSettings.h"
#include "spine/settings/SettingsModel.h"
#include "spine/time/TimeModel.h"
#include "ui_framework/controllers/ShowInHierarchyStrategy.h"
#include "ui_framework/facade/UIModel.h"

namespace Tundralis {

namespace {

// The pool's resource names; anything else in the document is ignored.
std::shared_ptr<const IResourcesPool> PassesResourcesPool(const RemoteJsonDocument& document) {
    // A document without a resources array gives an empty pool, not null, and entries that are not
    // text are skipped, so ["Wood", 5, "Stone"] gives two names.
    std::vector<std::string> names;
    const nlohmann::json& json = document.Json();
    // The order of the checks matters: on a const json, operator[] needs a key that exists, so
    // contains comes first.
    if (json.is_object() && json.contains("resources") && json["resources"].is_array())
        for (const nlohmann::json& name : json["resources"])
            if (name.is_string()) names.push_back(name.get<std::string>());
    return std::make_shared<UI::ResourcesPool>(std::move(names));
}

// What both passes take from the persistent models; false when a required one is missing.
bool PassesCollaborators(PersistentModelsHolder& holder, PassCollaborators& c) {
    auto* settings = holder.Get<SettingsModel>(true);
    c.inventory = holder.Get<InventoryModel>(true);
    c.time = holder.Get<TimeModel>(true);
    // Callers rely on this check: after true they use the settings, Remote(), the inventory and
    // the time without testing them again. On false c may be partly filled and is to be dropped.
    if (settings == nullptr || c.inventory == nullptr || c.time == nullptr || !settings->HasRemote()) return false;
    c.rewardContext.inventoryModel = c.inventory;
    c.rewardContext.settingsModel = settings;
    c.rewardContext.scenesModel = holder.Get<ScenesModel>(true);
    c.rewardContext.items = settings->Local().Items<ItemsSettings>();
    c.rewardContext.craft = settings->Local().Craft<ICraftSettings>();
    // The store is optional: without one purchaseCompleted keeps its default. With one it points
    // at the event of the store, which must therefore outlive the passes.
    if (IStorePurchases* store = FindModel<IStorePurchases>(holder)) c.purchaseCompleted = &store->PurchaseCompleted();
    return true;
}

// The persistent UI's model the windows open on; null without one (nothing opens then).
Brask::UICore::UIModel* RegisterPassesUIModel(PersistentModelsHolder& holder) {
    auto* adapter = holder.Get<UI::UIModelPersistentAdapter>(true);
    return adapter != nullptr ? adapter->GetUIModel() : nullptr;
}

CreatedModel CreateBattlePassModel(PersistentModelsHolder& holder, IGameStatesSwitcher&) {
    PassCollaborators c;
    if (!PassesCollaborators(holder, c)) return CreatedModel();
    auto* settings = holder.Get<SettingsModel>(true);
    const BattlePassRemoteSettings* remote = settings->Remote().BattlePass();
    if (remote == nullptr) return CreatedModel();
    // A pointer to the settings reached through remote, not a copy, so they must live as long as
    // the model.
    c.settings = &remote->BattlePasses().As<BattlePassSettings>();
    c.resourcesPool = PassesResourcesPool(remote->ResourcesPool());
    // The explicit return type matters: without it the lambda would return a copy, and the
    // caller's reference would point to a dead temporary. The task is read from remote at each
    // call.
    c.gateTask = [remote]() -> const std::string& { return remote->TaskToShowBattlePassButton(); };
    const auto* local = settings->Local().BattlePasses<BattlePassesLocalSettings>();
    if (local != nullptr) c.passIds = local->BattlePasses();
    // Without a store the paid tiers stay shut.
    c.isPaidTierBought = BattlePassModel::PaidTiersFromStore(FindModel<IStorePurchases>(holder), local);
    // Copied out before c is moved into the model below; afterwards its fields must not be relied
    // on.
    InventoryModel* inventory = c.inventory;
    TimeModel* time = c.time;
    auto model = std::make_unique<BattlePassModel>(std::move(c), local);
    // A locked skin cell opens the window over whatever is shown.
    if (Brask::UICore::UIModel* ui = RegisterPassesUIModel(holder)) {
        // The opener below needs a plain pointer, as the unique_ptr is moved away at the end; that
        // move leaves the model where it is, so the pointer stays right.
        BattlePassModel* battlePass = model.get();
        UI::BattlePassWindowViewModel::PreviewSources preview;
        preview.equipmentSets = settings->Local().EquipmentSets<EquipmentSetsSettings>();
        preview.items = settings->Local().Items<ItemsSettings>();
        preview.character = settings->Local().Character<Gameplay::CharacterSettings>();
        auto* flights = holder.Get<UI::FlyingResourcesFacadeModel>(true);
        const ItemsSettings* items = preview.items;
        // Presenter and opener are set only when there is a UI model; the battle pass model itself
        // is made either way.
        model->SetRewardsPresenter(UI::PassesRewardsWindows::BattlePass(ui, flights, items));
        IStoreBuyer* store = FindModel<IStoreBuyer>(holder);
        // The captures are copies, preview included, because the locals of this function are gone
        // by the time the opener runs.
        model->SetWindowOpener([battlePass, ui, time, inventory, preview, store] {
            // Each opening makes its own view model. The shared_ptr captured by the callback keeps
            // it alive until Init gets it.
            auto viewModel = std::make_shared<UI::BattlePassWindowViewModel>(*battlePass, ui, time, inventory, preview, store);
            ui->ShowWindow<UI::BattlePassWindow>(Brask::UICore::ShowInHierarchyStrategy::OnTop,
                                                 [viewModel](UI::BattlePassWindow* window) { window->Init(viewModel); });
        });
    }
    return CreatedModel::Own(std::move(model));
}

CreatedModel CreateScavengePassModel(PersistentModelsHolder& holder, IGameStatesSwitcher&) {
    PassCollaborators c;
    if (!PassesCollaborators(holder, c)) return CreatedModel();
    auto* settings = holder.Get<SettingsModel>(true);
    const ScavengePassRemoteSettings* remote = settings->Remote().ScavengePass();
    if (remote == nullptr) return CreatedModel();
    // The scavenge passes use the same settings class as the battle passes, read from their own
    // remote settings.
    c.settings = &remote->ScavengePasses().As<BattlePassSettings>();
    c.resourcesPool = PassesResourcesPool(remote->ResourcesPool());
    c.gateTask = [remote]() -> const std::string& { return remote->TaskToShowScavengePassButton(); };
    const auto* local = settings->Local().ScavengePass<ScavengePassLocalSettings>();
    // The local entries also hold a skin, so just their ids are copied out, in list order; without
    // local settings passIds stays empty.
    if (local != nullptr)
        for (const ScavengePassEntry& entry : local->ScavengePasses()) c.passIds.push_back(entry.id);
    // Unlike the battle pass this needs no local settings: the check ignores pass and tier, since
    // one product opens the paid tiers.
    c.isPaidTierBought = ScavengePassModel::PaidTiersFromStore(FindModel<IStorePurchases>(holder));
    InventoryModel* inventory = c.inventory;
    TimeModel* time = c.time;
    auto model = std::make_unique<ScavengePassModel>(std::move(c), local);
    // The HUD's button opens the window over whatever is shown.
    if (Brask::UICore::UIModel* ui = RegisterPassesUIModel(holder)) {
        ScavengePassModel* scavengePass = model.get();
        auto* flights = holder.Get<UI::FlyingResourcesFacadeModel>(true);
        const ItemsSettings* items = settings->Local().Items<ItemsSettings>();
        model->SetRewardsPresenter(UI::PassesRewardsWindows::ScavengePass(ui, flights, items));
        IStoreBuyer* store = FindModel<IStoreBuyer>(holder);
        model->SetWindowOpener([scavengePass, ui, time, inventory, store] {
            auto viewModel = std::make_shared<UI::ScavengePassWindowViewModel>(*scavengePass, ui, time, inventory, store);
            ui->ShowWindow<UI::ScavengePassWindow>(Brask::UICore::ShowInHierarchyStrategy::OnTop,
                                                   [viewModel](UI::ScavengePassWindow* window) { window->Init(viewModel); });
        });
    }
    return CreatedModel::Own(std::move(model));
}

CreatedModel CreateDailyMissionsModel(PersistentModelsHolder& holder, IGameStatesSwitcher&) {
    // Serves only to run the shared gathering; the fields the missions use are copied into their
    // own Collaborators below, and the purchase event is not carried over.
    PassCollaborators common;
    if (!PassesCollaborators(holder, common)) return CreatedModel();
    auto* settings = holder.Get<SettingsModel>(true);
    const DailyMissionsRemoteSettings* remote = settings->Remote().DailyMissions();
    // The battle pass settings are optional here and used for just the resources pool, while the
    // missions' own settings and the statistics are required.
    const BattlePassRemoteSettings* battlePass = settings->Remote().BattlePass();
    auto* statistics = holder.Get<StatisticsModel>(true);
    if (remote == nullptr || statistics == nullptr) return CreatedModel();
    DailyMissionsModel::Collaborators c;
    c.inventory = common.inventory;
    c.time = common.time;
    c.statistics = statistics;
    // Neither scenes nor progress is checked, so a missing one does not stop the model from being
    // made.
    c.scenes = holder.Get<ScenesModel>(true);
    c.progress = holder.Get<GlobalProgressModel>(true);
    c.settings = &remote->DailyMissions().As<DailyMissionsSettings>();
    c.local = settings->Local().DailyMissions<DailyMissionsLocalSettings>();
    c.gateTask = [remote]() -> const std::string& { return remote->TaskToShowDailyMissionsButton(); };
    c.rewardContext = common.rewardContext;
    // The random resources of the missions come from the passes' pool.
    if (battlePass != nullptr) c.resourcesPool = PassesResourcesPool(battlePass->ResourcesPool());
    // The next line moves c away, so the time for the opener is taken first.
    TimeModel* time = c.time;
    auto model = std::make_unique<DailyMissionsModel>(std::move(c));
    if (Brask::UICore::UIModel* ui = RegisterPassesUIModel(holder)) {
        DailyMissionsModel* missions = model.get();
        auto* flights = holder.Get<UI::FlyingResourcesFacadeModel>(true);
        const ItemsSettings* items = settings->Local().Items<ItemsSettings>();
        model->SetMilestoneRewardsPresenter(UI::PassesRewardsWindows::DailyMilestone(ui, flights, items));
        model->SetWindowOpener([missions, ui, time] {
            auto viewModel = std::make_shared<UI::DailyMissionsWindowViewModel>(*missions, ui, time);
            ui->ShowWindow<UI::DailyMissionsWindow>(Brask::UICore::ShowInHierarchyStrategy::OnTop,
                                                    [viewModel](UI::DailyMissionsWindow* window) { window->Init(viewModel); });
        });
    }
    return CreatedModel::Own(std::move(model));
}

}  // namespace

// Kept apart so that these views can be registered without the models. Call either this or
// RegisterPassesTypes, not both, since the latter calls this itself.
void RegisterPassesViewTypes(Engine::TypeRegistry& types) {
    types.Register<UI::BattlePassView>(UI::BattlePassView::kTypeName);
    types.Register<UI::BattlePassesCompactView>(UI::BattlePassesCompactView::kTypeName);
    types.Register<UI::DailyMissionsView>(UI::DailyMissionsView::kTypeName);
}

void RegisterPassesTypes(Engine::TypeRegistry& types) {
    RegisterPassesViewTypes(types);
    types.Register<BattlePassesLocalSettings>(BattlePassesLocalSettings::kTypeName);
    types.Register<ScavengePassLocalSettings>(ScavengePassLocalSettings::kTypeName);
    types.Register<DailyMissionsLocalSettings>(DailyMissionsLocalSettings::kTypeName);
    types.Register<UI::BattlePassWindow>(UI::BattlePassWindow::kTypeName);
    types.Register<UI::ScavengePassWindow>(UI::ScavengePassWindow::kTypeName);
    types.Register<UI::DailyMissionsWindow>(UI::DailyMissionsWindow::kTypeName);
    types.Register<UI::DailyMissionRowView>(UI::DailyMissionRowView::kTypeName);
    types.Register<UI::PassStageRowView>(UI::PassStageRowView::kTypeName);
    // Only the creation functions are handed over here, so the models they look up need not exist
    // yet.
    RegisterPersistentModelStep(PersistentModelStep::Routine("DailyMissionsModel", CreateDailyMissionsModel));
    RegisterPersistentModelStep(PersistentModelStep::Routine("BattlePassModel", CreateBattlePassModel));
    RegisterPersistentModelStep(PersistentModelStep::Routine("ScavengePassModel", CreateScavengePassModel));
    // The host calls can be registered before the models exist, since they look a model up when
    // called and throw until it is loaded.
    RegisterPassesHostCalls();
}

}  // namespace Tundralis
