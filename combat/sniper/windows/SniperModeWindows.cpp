/*
 * Connects the sniper mode to the UI facade through a set of hooks. Each hook looks the facade up
 * in the models holder when it is called, and does nothing when there is none. The go window hangs
 * on a position's UI owner and gets a view model tied to that position. The full-screen window
 * gets a new view model each time its initialiser runs, fed by collaborators gathered from the
 * same holder.
 */
#include "combat/sniper/windows/SniperModeWindows.h"

#include <memory>
#include <utility>

#include "combat/population/DefenseObjectsSettings.h"
#include "combat/population/ObjectDefenseModel.h"
#include "combat/sniper/SniperPosition.h"
#include "combat/sniper/windows/IExpeditionGoalTaskPanel.h"
#include "combat/sniper/windows/SniperModeGoWindow.h"
#include "combat/sniper/windows/SniperModeGoWindowViewModel.h"
#include "combat/sniper/windows/SniperModeWindow.h"
#include "crafting/views/IExpeditionActivity.h"
#include "hud/IActiveScavengeSource.h"
#include "hud/strips/VisionBlockPanel.h"
#include "hud/strips/VisionBlockPanelViewModel.h"
#include "hud/windows/SharedWorldWindows.h"
#include "spine/connection/GameplayTime.h"
#include "spine/models/FindModel.h"
#include "spine/models/IModelsHolder.h"
#include "spine/settings/LocalSettingsCollection.h"
#include "spine/settings/SettingsModel.h"
#include "spine/time/TimeModel.h"
#include "tasks/core/IGameplaySessionTasks.h"
#include "ui_framework/controllers/FlatShowStrategy.h"
#include "ui_framework/controllers/ShowInHierarchyStrategy.h"
#include "ui_framework/facade/UIModel.h"

namespace Tundralis::UI {

// Gathers what the window's view model works with. Every lookup may come back null and is passed
// on as such, because the view model skips the part of a missing collaborator; only the mode is
// required, hence the reference.
SniperModeWindowViewModel::Collaborators SniperModeWindows::WindowCollaborators(IModelsHolder& models,
                                                                              Gameplay::SniperModeModel& mode,
                                                                              Brask::UICore::UIModel* ui) {
    SniperModeWindowViewModel::Collaborators c;
    c.sniperMode = &mode;
    c.models = &models;
    c.session = FindModel<IGameplaySessionTasks>(models);
    c.scavenges = FindModel<IActiveScavengeSource>(models);
    c.expeditions = FindModel<Gameplay::Expeditions::IExpeditionActivity>(models);
    c.goalTaskPanel = FindModel<Gameplay::Expeditions::IExpeditionGoalTaskPanel>(models);
    // This is the address of an event inside the time model, so it is usable only while that model
    // lives.
    if (auto* time = models.Get<TimeModel>(true)) c.frameTick = &time->FrameTick;
    c.objectDefense = FindModel<Gameplay::ObjectDefenseModel>(models);
    if (auto* settings = models.Get<SettingsModel>(true))
        c.defenseSettings = settings->Local().DefenseObjects<DefenseObjectsSettings>();
    c.clock = [] { return GameplayTime::Now(); };
    if (ui != nullptr) {
        // The blackout hooks can be called long after this method has returned, so the facade is
        // kept in a Ref and looked at again on each call.
        Engine::Ref<Brask::UICore::UIModel> facade(ui);
        // This window's own panel: the mini-game window blacks out with a panel of its own at the same time.
        auto shown = std::make_shared<Engine::Ref<VisionBlockPanel>>();
        // Both hooks share one `shown` handle: show records the panel it opened, or null when no
        // panel came up, and hide closes exactly that panel.
        c.visionBlock.show = [facade, shown](std::shared_ptr<VisionBlockPanelViewModel> viewModel) {
            Brask::UICore::UIModel* live = facade.Get();
            VisionBlockPanel* panel =
                live != nullptr ? live->ShowOverlayingPanel<VisionBlockPanel>(Brask::UICore::FlatShowStrategy::Default)
                                : nullptr;
            *shown = panel;
            if (panel != nullptr) panel->Init(std::move(viewModel));
        };
        c.visionBlock.hide = [facade, shown] {
            // The handle is emptied before the panel is hidden, so a second hide finds null and
            // leaves the facade alone.
            VisionBlockPanel* panel = shown->Get();
            *shown = nullptr;
            if (Brask::UICore::UIModel* live = facade.Get(); live != nullptr && panel != nullptr)
                live->HideOverlayingPanel(panel);
        };
    }
    return c;
}

// The hooks capture the holder's address, not a copy, which is why the holder has to outlive them.
Gameplay::SniperModeModel::Windows SniperModeWindows::Make(IModelsHolder& models) {
    using Gameplay::SniperModeModel;
    using Gameplay::SniperPosition;
    SniperModeModel::Windows windows;
    IModelsHolder* holder = &models;
    windows.showGoWindow = [holder](SniperModeModel& mode, SniperPosition& position) {
        Brask::UICore::UIModel* ui = SharedWorldWindows::UIModelOf(*holder);
        // The world window is keyed by the position's UI owner; without one there is nothing to
        // attach it to or find it by later.
        if (ui == nullptr || position.UIOwner() == nullptr) return;
        SniperModeModel* model = &mode;
        Engine::Ref<SniperPosition> at(&position);
        // The initialiser takes the position as a Ref because it may be gone by the time the
        // window is ready; the window then stays without a view model.
        ui->ShowWorldWindow<SniperModeGoWindow>(position.UIOwner(), [model, at](SniperModeGoWindow* window) {
            if (SniperPosition* live = at.Get(); live != nullptr && window != nullptr)
                window->Init(std::make_shared<SniperModeGoWindowViewModel>(*model, *live, model->Equipment()));
        });
    };
    // Uses the same owner as showGoWindow, so only the go window over this position closes and
    // those over other positions stay.
    windows.hideGoWindow = [holder](SniperPosition& position) {
        Brask::UICore::UIModel* ui = SharedWorldWindows::UIModelOf(*holder);
        if (ui != nullptr && position.UIOwner() != nullptr) ui->HideWorldWindow<SniperModeGoWindow>(position.UIOwner());
    };
    windows.showSniperWindow = [holder](SniperModeModel& mode) {
        Brask::UICore::UIModel* ui = SharedWorldWindows::UIModelOf(*holder);
        if (ui == nullptr) return;
        SniperModeModel* model = &mode;
        ui->ShowWindow<SniperModeWindow>(Brask::UICore::ShowInHierarchyStrategy::HideAll,
                                             [holder, model, ui](SniperModeWindow* window) {
                                                 if (window == nullptr) return;
                                                 // The collaborators are collected when the window is
                                                 // initialised, so they reflect the models present at
                                                 // that moment and not those present when Make ran.
                                                 window->Init(std::make_shared<SniperModeWindowViewModel>(
                                                     WindowCollaborators(*holder, *model, ui)));
                                             });
    };
    windows.hideSniperWindow = [holder] {
        if (Brask::UICore::UIModel* ui = SharedWorldWindows::UIModelOf(*holder)) ui->HideWindow<SniperModeWindow>();
    };
    return windows;
}

}  // namespace Tundralis::UI
