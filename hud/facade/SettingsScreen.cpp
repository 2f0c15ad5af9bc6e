/*
 * Registers the opener of the settings screen with the UI facade. When shown, it gathers the
 * models the window works with from the holder into one Collaborators bundle, builds the view
 * model over it, and gives that to the window once the UI model creates it. The bundle is gathered
 * afresh at each opening, so a model added to the holder later is picked up the next time. The
 * second callback answers whether the window is already present.
 */
#include "hud/facade/SettingsScreen.h"

#include <memory>

#include "audio/game/AudioModel.h"
#include "crafting/views/IExpeditionActivity.h"
#include "hud/facade/IStorePurchasesRestorer.h"
#include "hud/facade/UIFacadeModel.h"
#include "hud/HolderModels.h"
#include "hud/IActiveScavengeSource.h"
#include "hud/IExpeditionsController.h"
#include "hud/IScavengeLeaveSummary.h"
#include "hud/windows/SettingsWindow.h"
#include "hud/windows/SettingsWindowViewModel.h"
#include "hud/windows/SharedWorldWindows.h"
#include "sdk/device/GraphicsQualityModel.h"
#include "sdk/device/HapticModel.h"
#include "sdk/ICommunityPageOpener.h"
#include "sdk/IPrivacyConsentPopup.h"
#include "spine/loading/ISupportPageOpener.h"
#include "spine/migration/IAppVersionProvider.h"
#include "spine/models/IModelsHolder.h"
#include "spine/settings/remote/SupportRemoteSettings.h"
#include "spine/settings/SettingsModel.h"
#include "ui_framework/controllers/ShowInHierarchyStrategy.h"
#include "ui_framework/facade/UIModel.h"
#include "world/temperature/UnitModel.h"

namespace Tundralis::UI {

namespace {

// Each lookup may find nothing. Plain pointers are then null, and the callbacks below stay as
// Collaborators initialises them, so the view model can tell a missing feature from a present one.
SettingsWindowViewModel::Collaborators CollaboratorsOf(IModelsHolder& models, Brask::UICore::UIModel* ui) {
    SettingsWindowViewModel::Collaborators c;
    c.ui = ui;
    c.audio = FindHolderModel<Gameplay::AudioModel>(models);
    c.haptic = FindHolderModel<HapticModel>(models);
    c.quality = FindHolderModel<GraphicsQualityModel>(models);
    c.units = FindHolderModel<Gameplay::UnitModel>(models);
    c.support = FindHolderModel<ISupportPageOpener>(models);
    c.community = FindHolderModel<ICommunityPageOpener>(models);
    // Wrapped in a callback, so the view model depends on the action alone and not on the popup's
    // interface. The captured pointer is not owned: the model must outlive the view model. The
    // same holds for the callbacks below.
    if (IPrivacyConsentPopup* consent = FindHolderModel<IPrivacyConsentPopup>(models))
        c.showGdpr = [consent] { consent->ShowGdpr(); };
    c.expeditions = FindHolderModel<Gameplay::Expeditions::IExpeditionActivity>(models);
    c.expeditionExit = FindHolderModel<Gameplay::Expeditions::IExpeditionsController>(models);
    c.scavenges = FindHolderModel<IActiveScavengeSource>(models);
    if (IScavengeLeaveSummary* leave = FindHolderModel<IScavengeLeaveSummary>(models))
        c.showScavengeLeaveWindow = [leave] { leave->ShowScavengeLeaveWindow(); };
    if (IStorePurchasesRestorer* store = FindHolderModel<IStorePurchasesRestorer>(models))
        c.restorePurchases = [store] { store->RestorePurchases(); };
    if (const auto* version = FindHolderModel<IAppVersionProvider>(models))
        c.appVersion = [version] { return version->GetAppVersionInEngineFormat(); };
    // Evaluated at each call, not when the window opens, so a remote configuration that arrives
    // meanwhile is respected. The button is enabled by default: with a settings model but no
    // remote settings or no support section the answer is true, and only a support section that
    // says otherwise turns it off.
    if (const SettingsModel* settings = FindHolderModel<SettingsModel>(models))
        c.isDiscordEnabled = [settings] {
            const SupportRemoteSettings* support = settings->HasRemote() ? settings->Remote().Support() : nullptr;
            return support == nullptr || support->DiscordButtonState();
        };
    return c;
}

}  // namespace

void RegisterSettingsScreen() {
    UIFacadeScreenOpener opener;
    opener.show = [](IModelsHolder& models, UIFacadeModel&, const UIFacadeRequest&) {
        Brask::UICore::UIModel* ui = SharedWorldWindows::UIModelOf(models);
        // Without a UI model the request is dropped silently.
        if (ui == nullptr) return;
        auto viewModel = std::make_shared<SettingsWindowViewModel>(CollaboratorsOf(models, ui));
        // The window callback keeps a plain pointer to the holder, so the holder must still exist
        // when the window is created.
        IModelsHolder* holder = &models;
        ui->ShowWindow<SettingsWindow>(Brask::UICore::ShowInHierarchyStrategy::OnTop,
                                       [viewModel, holder](SettingsWindow* window) {
                                           // The view model is set before the cloud save section,
                                           // which takes the holder itself instead of a
                                           // collaborator.
                                           window->Init(viewModel);
                                           window->InitCloudSaveSection(*holder);
                                       });
    };
    opener.isOnStackOrQueued = [](IModelsHolder& models) {
        Brask::UICore::UIModel* ui = SharedWorldWindows::UIModelOf(models);
        return ui != nullptr && ui->HasWindow<SettingsWindow>();
    };
    UIFacadeModel::RegisterScreen(UIFacadeScreen::Settings, std::move(opener));
}

}  // namespace Tundralis::UI
