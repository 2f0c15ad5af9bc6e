/*
 * Shows and hides the world-space prompt over the huntress as her behaviour starts and ends.
 * TryStart gathers a name and icon from the settings, builds the view model and opens the window
 * on her UI owner; End hides the same window type on the same owner. Without a huntress, UI model
 * or owner, both do only the base class's work.
 */
#include "scavenges/huntress/HuntressInteractionBehavior.h"

#include <memory>
#include <string>

#include "hud/UIModelPersistentAdapter.h"
#include "hud/windows/SimpleNpcGoWindow.h"
#include "hud/windows/SimpleNpcGoWindowViewModel.h"
#include "spine/models/FindModel.h"
#include "spine/models/IModelsHolder.h"
#include "spine/settings/LocalSettingsCollection.h"
#include "spine/settings/SettingsModel.h"
#include "tasks/IProgressableUpgradeSettings.h"
#include "ui_framework/facade/UIModel.h"

namespace Tundralis::Gameplay {

namespace {

// The huntress's own progressable, whose settings carry her name and picture.
constexpr int HuntressProgressable = 22;

// Follows the chain from models to adapter to UI model and gives null if the models or the adapter
// are absent, so callers need just one check.
Brask::UICore::UIModel* HuntressBehaviorUi(IModelsHolder* models) {
    auto* adapter = models != nullptr ? models->Get<UI::UIModelPersistentAdapter>(true) : nullptr;
    return adapter != nullptr ? adapter->GetUIModel() : nullptr;
}

}  // namespace

void HuntressInteractionBehavior::TryStart() {
    BaseNPCBehavior::TryStart();
    HuntressNpc* huntress = Npc();
    Brask::UICore::UIModel* ui = HuntressBehaviorUi(Models);
    if (huntress == nullptr || ui == nullptr || huntress->UIOwner() == nullptr) return;
    std::string name;
    std::string icon;
    // The settings are optional: without them the name and icon stay empty and the prompt still
    // opens with its button text.
    if (const auto* settings = Models != nullptr ? FindModel<SettingsModel>(*Models) : nullptr)
        if (const auto* progressables = settings->Local().Progressables<IProgressableUpgradeSettings>()) {
            const auto id = static_cast<ProgressableId>(HuntressProgressable);
            name = progressables->NpcProgressableName(id);
            icon = progressables->ProgressableUpgradeViewIcon(id);
        }
    // The button outlives neither the huntress nor the state's models: it reaches both by reference.
    Engine::Ref<HuntressNpc> target(huntress);
    // Copied to a local so that the button's callback captures the pointer itself and not this
    // behaviour.
    IModelsHolder* models = Models;
    auto viewModel = std::make_shared<UI::SimpleNpcGoWindowViewModel>(name, ButtonText, icon, [target, models] {
        if (HuntressNpc* npc = target.Get(); npc != nullptr && models != nullptr) npc->InvokeDeliverableUI(*models);
    });
    // The window may arrive through the callback after this method has returned, so the lambda
    // holds the view model by shared pointer and keeps it alive until then.
    ui->ShowWorldWindow<UI::SimpleNpcGoWindow>(huntress->UIOwner(), [viewModel](UI::SimpleNpcGoWindow* window) {
        if (window != nullptr) window->Init(viewModel);
    });
}

void HuntressInteractionBehavior::End() {
    BaseNPCBehavior::End();
    HuntressNpc* huntress = Npc();
    Brask::UICore::UIModel* ui = HuntressBehaviorUi(Models);
    // The owner and window type must match those used in TryStart, since they are what picks the
    // window to hide.
    if (huntress != nullptr && ui != nullptr && huntress->UIOwner() != nullptr)
        ui->HideWorldWindow<UI::SimpleNpcGoWindow>(huntress->UIOwner());
}

}  // namespace Tundralis::Gameplay
