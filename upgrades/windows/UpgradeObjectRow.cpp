/*
 * Tells the world-window system how upgradable objects get their upgrade window. Registration
 * stores three functions: one recognises the objects, one opens the window when an interaction
 * starts, and one lists the objects that need a window at scene start. The models are looked up
 * through the holder at each call, so none has to exist when the row is registered. Opening a
 * window gathers a context, builds the view model from it and hands that to the window.
 */
#include "upgrades/windows/UpgradeObjectRow.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "hud/facade/UIFacadeModel.h"
#include "hud/flying/FlyingResourcesFacadeModel.h"
#include "hud/HolderModels.h"
#include "hud/IItemsForAd.h"
#include "hud/windows/SharedWorldWindows.h"
#include "hud/worldwindows/WorldWindowRow.h"
#include "items/catalogue/ItemsSettings.h"
#include "items/inventory/InventoryModel.h"
#include "platform/core/GameObject.h"
#include "player/character/CharacterInteractionModel.h"
#include "sdk/ads/IRewardedVideos.h"
#include "sdk/notifications/IUpgradableObject.h"
#include "spine/models/IModelsHolder.h"
#include "spine/registry/SceneObjectsRegistry.h"
#include "spine/settings/ISettingsProvider.h"
#include "spine/settings/LocalSettingsCollection.h"
#include "spine/settings/remote/GeneralRemoteSettings.h"
#include "spine/settings/SettingsModel.h"
#include "spine/time/TimeModel.h"
#include "tasks/IItemSource.h"
#include "ui_framework/facade/UIModel.h"
#include "upgrades/skiptime/SkipTimeWindows.h"
#include "upgrades/UpgradableBlocker.h"
#include "upgrades/UpgradableObject.h"
#include "upgrades/UpgradableObjectsModel.h"
#include "upgrades/windows/UpgradeObjectGoWindow.h"
#include "upgrades/windows/UpgradeObjectGoWindowViewModel.h"

namespace Tundralis {

namespace {

using Gameplay::IInteractable;
using UI::FindHolderModel;

// Each lookup may fail and leaves its default: no fallback for video, no skip opener, a null
// objects model. The caller has to check the models it cannot do without.
UpgradeObjectWindowContext UpgradeObjectContextOf(IModelsHolder& models, Brask::UICore::UIModel* ui) {
    UpgradeObjectWindowContext c;
    c.FillFrom(models, ui);
    c.objects = FindHolderModel<UpgradableObjectsModel>(models);
    if (const SettingsModel* settings = FindHolderModel<SettingsModel>(models); settings != nullptr && settings->HasRemote())
        if (const GeneralRemoteSettings* general = settings->Remote().General())
            c.disableVideo = general->UseFallbackForUIVideoPlayer();
    // The facade is captured as a plain pointer, so it has to outlive the callback. Its skip
    // windows are fetched at the click, not here; if they are of another type or null, the cast
    // gives null and nothing opens.
    if (UI::UIFacadeModel* facade = FindHolderModel<UI::UIFacadeModel>(models))
        c.showSkip = [facade](UpgradableObjectId id) {
            if (auto* skips = dynamic_cast<SkipTimeWindows*>(facade->SkipWindows())) skips->ShowObjectUpgradeSkip(id);
        };
    return c;
}

// Returns Nothing when the object is of another type or blocked, or when the UI model, the owner
// or a needed model is absent.
UI::WorldWindowStart StartInteractionWithUpgradableObject(IInteractable& interactable, IModelsHolder& models) {
    auto* object = dynamic_cast<UpgradableObject*>(&interactable);
    if (object == nullptr || object->GetComponent<UpgradableBlocker>() != nullptr) return UI::WorldWindowStart::Nothing;
    Brask::UICore::UIModel* ui = UI::SharedWorldWindows::UIModelOf(models);
    Brask::UICore::UIOwner* owner = UpgradeObjectGoWindowViewModel::OwnerOf(*object);
    if (ui == nullptr || owner == nullptr) return UI::WorldWindowStart::Nothing;
    // Tested before the context and view model are built, so an owner never gets a second model
    // for a window it already has.
    if (ui->WorldObjectHasWindow<UpgradeObjectGoWindow>(owner)) {
        ui->EnsureWorldWindowOnTop<UpgradeObjectGoWindow>(owner);
        return UI::WorldWindowStart::Wait;
    }
    UpgradeObjectWindowContext c = UpgradeObjectContextOf(models, ui);
    // The view model would stay idle without these two, so no window is shown for it.
    if (c.objects == nullptr || c.inventory == nullptr) return UI::WorldWindowStart::Nothing;
    // Built at once: it follows the object from the moment the player walks in.
    auto viewModel = std::make_shared<UpgradeObjectGoWindowViewModel>(*object, std::move(c));
    // The lambda shares ownership, which keeps the view model alive until Init passes it to the
    // window.
    ui->ShowWorldWindow<UpgradeObjectGoWindow>(owner, [viewModel](UpgradeObjectGoWindow* window) { window->Init(viewModel); });
    return UI::WorldWindowStart::Shown;
}

// The objects the player stands at, or whose upgrade runs or is finished.
std::vector<IInteractable*> UpgradeObjectInitialObjects(IModelsHolder& models) {
    std::vector<IInteractable*> objects;
    auto* model = FindHolderModel<UpgradableObjectsModel>(models);
    if (model == nullptr) return objects;
    auto* interaction = FindHolderModel<Gameplay::CharacterInteractionModel>(models);
    for (const UpgradableObjectTimer& timer : model->AllUpgradableObjects()) {
        // A timer can exist for an object that is not in the scene or is of another type; such
        // entries are skipped, as are objects with no owner to carry a window.
        auto* object = dynamic_cast<UpgradableObject*>(
            SceneObjectsRegistry::Get<IUpgradableObject>(static_cast<int>(timer.Id), true));
        if (object == nullptr || UpgradeObjectGoWindowViewModel::OwnerOf(*object) == nullptr) continue;
        // Without an interaction model nobody counts as standing at the object, and only the
        // timer's state decides.
        bool under = false;
        if (interaction != nullptr) {
            const auto& current = interaction->ObjectsUnderInteraction();
            under = std::find(current.begin(), current.end(), static_cast<IInteractable*>(object)) != current.end();
        }
        // An object still waiting for items is listed only if the player stands at it; one being
        // upgraded is listed wherever the player is.
        if (under || timer.State == UpgradableObjectState::Upgrading || timer.State == UpgradableObjectState::Upgraded)
            objects.push_back(object);
    }
    return objects;
}

}  // namespace

// Matching looks at the type alone. A blocked object therefore still belongs to this row, and it
// is the start function that declines to open a window for it.
void RegisterUpgradeObjectRow() {
    UI::WorldWindowRowFiller filler;
    filler.matches = [](IInteractable& i) { return dynamic_cast<UpgradableObject*>(&i) != nullptr; };
    filler.start = StartInteractionWithUpgradableObject;
    filler.initialObjects = UpgradeObjectInitialObjects;
    UI::RegisterWorldWindowRow(1, std::move(filler));
}

}  // namespace Tundralis
