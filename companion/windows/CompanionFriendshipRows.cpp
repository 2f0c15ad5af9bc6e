/*
 * Connects the dog's friendship triggers and the abilities screen to the windows they open.
 * Registration hands the shared UI code a matcher, a start and an end function for each trigger;
 * start gathers the models, fills a context of callbacks, wraps it in a view model and shows the
 * window on the trigger's owner. Both friendship windows lead into the same increase window
 * through one callback that takes the points. The callbacks run long after start has returned, so
 * they hold the dog, the UI model and the owner through references and look them up again when
 * called.
 */
#include "companion/windows/CompanionFriendshipRows.h"

#include <any>
#include <memory>
#include <optional>
#include <typeindex>
#include <utility>
#include <vector>

#include "companion/abilities/CompanionAbilitiesWindow.h"
#include "companion/abilities/CompanionAbilityWindowViewModel.h"
#include "companion/Companion.h"
#include "companion/CompanionViewHandler.h"
#include "companion/config/CompanionConfig.h"
#include "companion/friendship/CompanionFriendshipWindowTrigger.h"
#include "companion/friendship/FriendshipModel.h"
#include "companion/spawn/CompanionsSpawnModel.h"
#include "companion/states/IsInBedState.h"
#include "companion/states/IsWaitingForPetState.h"
#include "companion/windows/CompanionFriendshipIncreaseViewModel.h"
#include "companion/windows/CompanionFriendshipUpgradeWindow.h"
#include "companion/windows/CompanionFriendshipUpgradeWindowViewModel.h"
#include "companion/windows/FriendshipIncreaseWindow.h"
#include "companion/windows/FriendshipInspectViewModel.h"
#include "companion/windows/FriendshipInspectWindow.h"
#include "crafting/ICameraFocusable.h"
#include "crafting/IGameplayCameraFocus.h"
#include "crafting/views/IExpeditionActivity.h"
#include "crafting/views/IScavengeActivity.h"
#include "hud/facade/UIFacadeModel.h"
#include "hud/facade/UIFacadeScreen.h"
#include "hud/gameplay/ShopCategory.h"
#include "hud/gameplay/ShopWindowRequest.h"
#include "hud/gameplay/WorkshopCameraTarget.h"
#include "hud/windows/SharedWorldWindows.h"
#include "hud/worldwindows/WorldWindowRow.h"
#include "items/catalogue/ItemsSettings.h"
#include "items/catalogue/IVisualEffects.h"
#include "items/inventory/InventoryModel.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "player/character/Character.h"
#include "player/destructibles/DestructibleVfx.h"
#include "spine/gameplay/GameplaySceneContext.h"
#include "spine/models/FindModel.h"
#include "spine/models/IModelsHolder.h"
#include "spine/scenes/ScenesModel.h"
#include "spine/settings/LocalSettingsCollection.h"
#include "spine/settings/SettingsModel.h"
#include "tasks/kinds/ProgressableId.h"
#include "ui_framework/controllers/ShowInHierarchyStrategy.h"
#include "ui_framework/facade/UIModel.h"
#include "ui_framework/world/UIOwner.h"
#include "upgrades/ProgressablesModel.h"
#include "upgrades/windows/ProgressBarAnimatedSettings.h"

namespace Tundralis::Gameplay::Companion {

namespace {

using UI::WorldWindowStart;

// What every friendship window of the dog reads, found once per opening.
struct CompanionFriendshipRowsModels {
    // Each lookup may come back null, so users of this struct check the members they need. It is
    // copied by value into callbacks, which then reuse these pointers without another lookup.
    explicit CompanionFriendshipRowsModels(IModelsHolder& models)
        : ui(UI::SharedWorldWindows::UIModelOf(models)),
          friendship(FindModel<FriendshipModel>(models)),
          spawn(FindModel<CompanionsSpawnModel>(models)),
          settings(FindModel<SettingsModel>(models)),
          effects(FindModel<IVisualEffects>(models)),
          facade(FindModel<UI::UIFacadeModel>(models)),
          scenes(FindModel<ScenesModel>(models)) {}

    // Null without a settings model; the increase view model then uses its own default delay.
    const ProgressBarAnimatedSettings* BarSettings() const {
        return settings != nullptr ? settings->Local().ProgressBarAnimatedSettings<ProgressBarAnimatedSettings>() : nullptr;
    }

    Brask::UICore::UIModel* ui;
    FriendshipModel* friendship;
    CompanionsSpawnModel* spawn;
    SettingsModel* settings;
    IVisualEffects* effects;
    UI::UIFacadeModel* facade;
    ScenesModel* scenes;
};

// A missing dog gives an empty icon name, so a window can still be built without one.
std::string CompanionFriendshipRowsIcon(Companion* dog) {
    return dog != nullptr ? dog->Config().CompanionTypeIcon() : std::string();
}

// Where the petting effect plays: the bed's or the cache's spot while the dog lies or waits there.
glm::vec3 CompanionFriendshipRowsEffectPosition(const Engine::Ref<Companion>& live) {
    Companion* dog = live.Get();
    if (dog == nullptr) return glm::vec3(0.0f);
    CompanionViewHandler* view = dog->ViewHandler();
    // A dog without a state machine gives an empty optional, which equals neither state type
    // below, so the dog's own position is used.
    const std::optional<std::type_index> state =
        dog->GetStateMachine() != nullptr ? dog->GetStateMachine()->GetCurrentStateType() : std::nullopt;
    Engine::Transform* spot = nullptr;
    // Each state has its own root on the view. If the view or that root is missing, the spot stays
    // null and the return below falls back to the dog.
    if (view != nullptr && state == std::type_index(typeid(IsInBedState))) spot = view->DogPettingBaseVfxRoot();
    else if (view != nullptr && state == std::type_index(typeid(IsWaitingForPetState)))
        spot = view->DogPettingScavengeVfxRoot();
    return spot != nullptr ? spot->GetPosition() : dog->GetTransform()->GetPosition();
}

// Shows the increase window for the points about to be added, on `owner`,
// and closes it there again when the bar is done.
void CompanionFriendshipRowsOpenIncrease(const CompanionFriendshipRowsModels& m, Companion* dog,
                                         Brask::UICore::UIOwner* owner, int points) {
    // Callers may pass a dog or owner that has gone by now; nothing is shown then.
    if (m.ui == nullptr || m.friendship == nullptr || dog == nullptr || owner == nullptr) return;
    const FriendshipableObjectId id = dog->GetFriendshipableObjectId();
    // Asked now, before the points are added; the bar starts from before them too.
    const bool willReachNextLevel = m.friendship->WillReachNewLevel(id, points);
    // The callbacks below outlive this call, so they take these references in place of the raw
    // pointers.
    Engine::Ref<Companion> live(dog);
    Engine::Ref<Brask::UICore::UIModel> ui(m.ui);
    Engine::Ref<Brask::UICore::UIOwner> anchor(owner);
    CompanionFriendshipIncreaseViewModel::Context c;
    c.friendship = m.friendship;
    c.barSettings = m.BarSettings();
    c.runner = m.ui;
    c.effects = m.effects;
    c.dog = dog->GetTransform();
    // Evaluated when the effect is about to play, not now, so it follows a dog that has changed
    // state or moved while the bar was filling.
    c.effectPosition = [live] { return CompanionFriendshipRowsEffectPosition(live); };
    c.ownerId = Gameplay::DestructibleVfx::OwnerIdOf(*dog->GetGameObject());
    // Closed on the anchor it was shown on, whichever trigger opened it.
    c.hideWindow = [ui, anchor] {
        if (ui && anchor) ui->HideWorldWindow<FriendshipIncreaseWindow>(anchor.Get());
    };
    // Shared ownership lets the show callback keep the view model until the window has been given
    // it.
    auto viewModel = std::make_shared<CompanionFriendshipIncreaseViewModel>(id, willReachNextLevel, std::move(c));
    m.ui->ShowWorldWindow<FriendshipIncreaseWindow>(owner, [viewModel, points](FriendshipIncreaseWindow* window) {
        if (window == nullptr) return;
        window->Init(viewModel);
        // Once shown; the handler goes with its first call.
        auto handle = std::make_shared<Engine::Subscription>();
        Engine::Ref<FriendshipIncreaseWindow> self(window);
        *handle = Engine::Subscription(window->ShowingCompleted, [self, points, handle](Brask::UICore::UIEntity*) {
            handle->Reset();
            // The bar starts only after the showing has completed, and only if the window still
            // exists. The two null arguments mean no extra callbacks at the bar's start or end;
            // the completion still follows from the view model.
            if (FriendshipIncreaseWindow* shown = self.Get()) shown->AnimateIncrease(points, nullptr, nullptr);
        });
    });
}

// Finds the player character of the active gameplay scene, or null when there is no scenes model,
// no such context or no character in it.
Character* CompanionFriendshipRowsCharacter(const CompanionFriendshipRowsModels& m) {
    auto* context = m.scenes != nullptr ? m.scenes->TryGetActiveSceneContext<GameplaySceneContext>(false) : nullptr;
    Engine::Component* named = context != nullptr ? context->Character() : nullptr;
    if (named == nullptr) return nullptr;
    // The context hands out a plain component: it may be the character itself, or another
    // component on the same object, which is then asked for it.
    if (auto* character = dynamic_cast<Character*>(named)) return character;
    return named->GetComponent<Character>();
}

// Casting the address rather than the reference gives null for another kind of interactable
// instead of throwing. The matchers below rely on that to tell the triggers apart.
template <typename Trigger>
Trigger* CompanionFriendshipRowsTrigger(IInteractable& interactable) {
    return dynamic_cast<Trigger*>(&interactable);
}

// Opens the inspect window on the trigger's owner. It reports Shown once the request has been
// made, and Nothing when a required part is missing or the window is already there.
WorldWindowStart StartInteractionWithCompanionFriendshipInspectWindow(IInteractable& interactable, IModelsHolder& models) {
    auto* trigger = CompanionFriendshipRowsTrigger<CompanionFriendshipInspectTrigger>(interactable);
    const CompanionFriendshipRowsModels m(models);
    Brask::UICore::UIOwner* owner = trigger != nullptr ? trigger->UIOwner() : nullptr;
    if (trigger == nullptr || owner == nullptr || m.ui == nullptr || m.friendship == nullptr)
        return WorldWindowStart::Nothing;
    // Entering the trigger again while its window is up must not build a second view model.
    if (m.ui->WorldObjectHasWindow<FriendshipInspectWindow>(owner)) return WorldWindowStart::Nothing;
    // The dog may be null here. The window still opens, with an empty icon and an increase
    // callback that does nothing.
    Companion* dog = m.spawn != nullptr ? m.spawn->GetCompanion(trigger->Id()) : nullptr;

    Engine::Ref<Brask::UICore::UIModel> ui(m.ui);
    Engine::Ref<Brask::UICore::UIOwner> anchor(owner);
    FriendshipInspectViewModel::Context c;
    c.friendship = m.friendship;
    c.barSettings = m.BarSettings();
    c.runner = m.ui;
    c.companionIcon = CompanionFriendshipRowsIcon(dog);
    UI::UIFacadeModel* facade = m.facade;
    // The shop request carries both the category's view model name and the category itself, packed
    // in an any; the names must match what the shop window looks up.
    c.openShop = [facade] {
        if (facade != nullptr) facade->ShowShopWindow(UI::UIFacadeRequest{
                "OnTop", std::any(ShopWindowRequest{"DogShopMainCategoryViewModel", ShopCategory::DogVests})});
    };
    DogInspectWindowViewModel::DogContext d;
    d.dog = dog;
    // Hides by owner, so it reaches this trigger's window and not the same kind of window on
    // another object.
    d.hideWindow = [ui, anchor] {
        if (ui && anchor) ui->HideWorldWindow<FriendshipInspectWindow>(anchor.Get());
    };
    Engine::Ref<Companion> live(dog);
    CompanionFriendshipRowsModels found = m;
    // Here the increase window goes on the dog's own owner, looked up at the time of the call,
    // whereas the upgrade window below uses its trigger's owner.
    d.openIncreaseWindow = [found, live](int points) {
        if (Companion* shown = live.Get()) CompanionFriendshipRowsOpenIncrease(found, shown, shown->UiOwner(), points);
    };
    auto* camera = FindModel<IGameplayCameraFocus>(models);
    d.focusCamera = [camera, ui](Engine::Component& target) {
        if (camera == nullptr || target.GetGameObject() == nullptr) return;
        // A target that is focusable itself is used directly; otherwise its game object is asked
        // for a workshop camera target.
        ICameraFocusable* focusable = dynamic_cast<ICameraFocusable*>(&target);
        if (focusable == nullptr) focusable = Tundralis::UI::WorkshopCameraTarget::On(*target.GetGameObject());
        // The overlay goes only when one is open.
        camera->FocusObject({focusable}, ui && ui->IsAnyOverlayOpened(), false);
    };
    // Has the character test its triggers again by hand. The character is looked up on each call,
    // so a scene change in between is followed.
    d.retestTriggers = [found] {
        if (Character* character = CompanionFriendshipRowsCharacter(found)) character->TestTriggerEnterManual();
    };
    auto viewModel = std::make_shared<DogInspectWindowViewModel>(std::move(c), std::move(d));
    // The window is initialised in the show callback, which owns the view model through its
    // capture; a null window is skipped.
    m.ui->ShowWorldWindow<FriendshipInspectWindow>(owner, [viewModel](FriendshipInspectWindow* window) {
        if (window != nullptr) window->Init(viewModel);
    });
    return WorldWindowStart::Shown;
}

// Follows the same steps as the inspect window, with the inventory, the item settings and the
// running activities added to the context.
WorldWindowStart StartInteractionWithCompanionFriendshipUpgradeWindow(IInteractable& interactable, IModelsHolder& models) {
    auto* trigger = CompanionFriendshipRowsTrigger<CompanionFriendshipUpgradeTrigger>(interactable);
    const CompanionFriendshipRowsModels m(models);
    Brask::UICore::UIOwner* owner = trigger != nullptr ? trigger->UIOwner() : nullptr;
    if (trigger == nullptr || owner == nullptr || m.ui == nullptr || m.friendship == nullptr)
        return WorldWindowStart::Nothing;
    if (m.ui->WorldObjectHasWindow<CompanionFriendshipUpgradeWindow>(owner)) return WorldWindowStart::Nothing;
    Companion* dog = m.spawn != nullptr ? m.spawn->GetCompanion(trigger->Id()) : nullptr;

    // Either activity may be absent from the models, which counts as not running in the flag
    // below.
    const auto* expedition = FindModel<const Expeditions::IExpeditionActivity>(models);
    const auto* scavenge = FindModel<const IScavengeActivity>(models);
    CompanionFriendshipUpgradeWindowViewModel::Context c;
    c.friendship = m.friendship;
    c.inventory = FindModel<InventoryModel>(models);
    c.items = m.settings != nullptr ? m.settings->Local().Items<ItemsSettings>() : nullptr;
    c.headerIcon = CompanionFriendshipRowsIcon(dog);
    // True only when neither activity is running. With no expedition model and an active scavenge,
    // the first half is true and the second false, so the engagement time isn't updated.
    c.updateNextEngagementTime = !(expedition != nullptr && expedition->IsExpeditionActive()) &&
                                 !(scavenge != nullptr && scavenge->IsScavengeActive());
    Engine::Ref<Companion> live(dog);
    Engine::Ref<Brask::UICore::UIOwner> anchor(owner);
    CompanionFriendshipRowsModels found = m;
    // On this trigger's anchor: showing it there lets the upgrade window go.
    c.openIncreaseWindow = [found, live, anchor](int points) {
        CompanionFriendshipRowsOpenIncrease(found, live.Get(), anchor.Get(), points);
    };
    UI::UIFacadeModel* facade = m.facade;
    // Passes the missing items and the placement on to the facade; without a facade the request is
    // dropped.
    c.showGetMoreItems = [facade](const std::vector<ItemTypeAmountPair>& items, const std::string& placement) {
        if (facade != nullptr) facade->ShowGetMoreItemsWindow(items, placement);
    };
    auto viewModel = std::make_shared<DogCompanionFriendshipUpgradeWindowViewModel>(std::move(c));
    m.ui->ShowWorldWindow<CompanionFriendshipUpgradeWindow>(owner, [viewModel](CompanionFriendshipUpgradeWindow* window) {
        if (window != nullptr) window->Init(viewModel);
    });
    return WorldWindowStart::Shown;
}

// Shared end step of both rows: the trigger type finds the owner and the window type says what to
// hide on it. Any missing part makes it do nothing.
template <typename Trigger, typename Window>
void CompanionFriendshipRowsEnd(IInteractable& interactable, IModelsHolder& models) {
    auto* trigger = CompanionFriendshipRowsTrigger<Trigger>(interactable);
    Brask::UICore::UIModel* ui = UI::SharedWorldWindows::UIModelOf(models);
    if (trigger != nullptr && ui != nullptr && trigger->UIOwner() != nullptr) ui->HideWorldWindow<Window>(trigger->UIOwner());
}

void EndInteractionWithCompanionFriendshipInspectWindow(IInteractable& interactable, IModelsHolder& models) {
    CompanionFriendshipRowsEnd<CompanionFriendshipInspectTrigger, FriendshipInspectWindow>(interactable, models);
}
void EndInteractionWithCompanionFriendshipUpgradeWindow(IInteractable& interactable, IModelsHolder& models) {
    CompanionFriendshipRowsEnd<CompanionFriendshipUpgradeTrigger, CompanionFriendshipUpgradeWindow>(interactable, models);
}

// Opens the abilities window for the progressable named in the request. The facade parameter is
// unnamed because the UI model is used directly.
void CompanionFriendshipRowsShowAbilities(IModelsHolder& models, UI::UIFacadeModel&, const UI::UIFacadeRequest& request) {
    Brask::UICore::UIModel* ui = UI::SharedWorldWindows::UIModelOf(models);
    auto* settings = FindModel<SettingsModel>(models);
    auto* progressables = FindModel<ProgressablesModel>(models);
    // The pointer form of the cast gives null when the arguments hold another type, so a wrong
    // request ends at the check below instead of throwing.
    const ProgressableId* id = std::any_cast<ProgressableId>(&request.arguments);
    if (ui == nullptr || settings == nullptr || progressables == nullptr || id == nullptr) return;
    Engine::Ref<Brask::UICore::UIModel> live(ui);
    // Copied out of the request, which is only borrowed for this call, so the show callback can
    // hold its own value.
    const ProgressableId progressable = *id;
    ui->ShowWindow<CompanionAbilitiesWindow>(
        Brask::UICore::ShowInHierarchyStrategy::OnTop,
        [settings, progressables, progressable, live](CompanionAbilitiesWindow* window) {
            if (window == nullptr) return;
            // The last argument is the close callback; it goes through the reference, so it does
            // nothing once the UI model is gone.
            window->Init(std::make_shared<CompanionAbilityWindowViewModel>(*settings, *progressables, progressable, [live] {
                if (Brask::UICore::UIModel* model = live.Get()) model->HideWindow<CompanionAbilitiesWindow>();
            }));
        });
}

}  // namespace

// Has to run before the triggers and the abilities screen can be used, since it is what ties them
// to the functions above.
void RegisterCompanionFriendshipRows() {
    UI::WorldWindowRowFiller inspect;
    // Matching is by trigger type alone. Start and end cast to the same type again, so all three
    // must name the same trigger.
    inspect.matches = [](IInteractable& i) {
        return CompanionFriendshipRowsTrigger<CompanionFriendshipInspectTrigger>(i) != nullptr;
    };
    inspect.start = StartInteractionWithCompanionFriendshipInspectWindow;
    inspect.end = EndInteractionWithCompanionFriendshipInspectWindow;
    UI::RegisterWorldWindowRow(13, std::move(inspect));

    UI::WorldWindowRowFiller upgrade;
    // The upgrade row differs in its trigger type, so the two rows can't claim the same
    // interactable unless it derives from both.
    upgrade.matches = [](IInteractable& i) {
        return CompanionFriendshipRowsTrigger<CompanionFriendshipUpgradeTrigger>(i) != nullptr;
    };
    upgrade.start = StartInteractionWithCompanionFriendshipUpgradeWindow;
    upgrade.end = EndInteractionWithCompanionFriendshipUpgradeWindow;
    UI::RegisterWorldWindowRow(14, std::move(upgrade));

    UI::UIFacadeScreenOpener abilities;
    abilities.show = CompanionFriendshipRowsShowAbilities;
    // Lets the facade ask about the window without opening it; without a UI model the answer is
    // no.
    abilities.isOnStackOrQueued = [](IModelsHolder& models) {
        Brask::UICore::UIModel* ui = UI::SharedWorldWindows::UIModelOf(models);
        return ui != nullptr && ui->HasWindow<CompanionAbilitiesWindow>();
    };
    UI::UIFacadeModel::RegisterScreen(UI::UIFacadeScreen::CompanionAbilities, std::move(abilities));
}

}  // namespace Tundralis::Gameplay::Companion
