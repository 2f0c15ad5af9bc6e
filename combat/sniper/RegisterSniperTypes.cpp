/*
 * Makes the sniper classes known to the type registry by name and supplies the factory that builds
 * the SniperModeModel for its gameplay row. Registration only stores the factory. When the row is
 * made, the factory gathers the model's collaborators from the rows state, the active scene and
 * the settings, then moves them into the new model. The companions model is the exception: it is
 * looked up through a callback at the time of use.
 */
#include "combat/sniper/RegisterSniperTypes.h"

#include <memory>

#include "combat/player/CharacterCombatModel.h"
#include "combat/sniper/SniperCamera.h"
#include "combat/sniper/SniperHandsAnimation.h"
#include "combat/sniper/SniperHandsVisual.h"
#include "combat/sniper/SniperModeModel.h"
#include "combat/sniper/SniperModeSettings.h"
#include "combat/sniper/SniperPosition.h"
#include "combat/sniper/SniperRifleView.h"
#include "combat/sniper/windows/SniperModeGoWindow.h"
#include "combat/sniper/windows/SniperModeWindow.h"
#include "combat/sniper/windows/SniperModeWindows.h"
#include "combat/sniper/windows/SniperTaskView.h"
#include "items/catalogue/IVisualEffects.h"
#include "items/inventory/EquipmentManager.h"
#include "items/inventory/InventoryModel.h"
#include "platform/core/TypeRegistry.h"
#include "player/character/Character.h"
#include "player/character/CharacterInteractionModel.h"
#include "sdk/device/HapticModel.h"
#include "spine/gameplay/GameplayModelRow.h"
#include "spine/gameplay/GameplayRowsState.h"
#include "spine/gameplay/GameplaySceneContext.h"
#include "spine/scenes/ScenesModel.h"
#include "spine/settings/LocalSettingsCollection.h"
#include "spine/settings/SettingsModel.h"
#include "world/camera/GameplayCameraModel.h"
#include "world/ICompanionsSpawnModel.h"

namespace Tundralis {

namespace {

// Walks from the scenes model to the active gameplay scene and its character view, giving null as
// soon as a step has nothing. The view may itself be the Character or another component on the
// same game object, so the cast is tried before the component search.
Gameplay::Character* ActiveSceneCharacter(GameplayRowsState& state) {
    auto* scenes = state.Get<ScenesModel>(true);
    auto* context = scenes != nullptr ? scenes->TryGetActiveSceneContext<Gameplay::GameplaySceneContext>(true) : nullptr;
    Engine::Component* view = context != nullptr ? context->Character() : nullptr;
    if (view == nullptr) return nullptr;
    if (auto* character = dynamic_cast<Gameplay::Character*>(view)) return character;
    return view->GetGameObject()->GetComponent<Gameplay::Character>();
}

// Row 43: right after the shader prewarm, right before the sniper mini-game.
GameplayModelRow::Made CreateSniperModeModel(GameplayRowsState& state) {
    using namespace Gameplay;
    // Looked-up pointers are stored as they come back. Only the inventory and settings models are
    // tested, because they are dereferenced right here.
    SniperModeModel::Collaborators c;
    c.modelsHolder = &static_cast<IModelsHolder&>(state);
    c.interaction = state.FindOwnProvider<CharacterInteractionModel>();
    c.camera = state.FindOwnProvider<GameplayCameraModel>();
    c.combat = state.FindOwnProvider<CharacterCombatModel>();
    c.haptic = state.FindProvider<HapticModel>();
    c.effects = state.FindOwnProvider<IVisualEffects>();
    // The cast yields null when the inventory holds another kind of equipment manager, so the
    // model may start without one.
    if (auto* inventory = state.FindProvider<InventoryModel>())
        c.equipment = dynamic_cast<EquipmentManager*>(inventory->EquipmentManager());
    c.character = ActiveSceneCharacter(state);
    if (auto* settings = state.Get<SettingsModel>(true))
        c.settings = settings->Local().SniperModeSettings<SniperModeSettings>();
    // The callback keeps this pointer and searches again on each call, so it sees the companions
    // model as it is then, not as it was when the row was made. The rows state must therefore
    // outlive the callback.
    GameplayRowsState* owner = &state;
    c.companions = [owner] { return owner->FindOwnProvider<ICompanionsSpawnModel>(); };
    c.windows = UI::SniperModeWindows::Make(static_cast<IModelsHolder&>(state));
    return GameplayModelRow::Made::Of(std::make_unique<SniperModeModel>(std::move(c)));
}

}  // namespace

void RegisterSniperTypes(Engine::TypeRegistry& types) {
    using namespace Gameplay;
    types.Register<SniperModeSettings>("Tundralis.Gameplay.SniperModeSettings");
    types.Register<SniperPosition, IInteractable, ICameraFocusable>("Tundralis.Gameplay.SniperPosition");
    types.Register<SniperCamera>("Tundralis.Gameplay.SniperCamera");
    types.Register<SniperHandsVisual>("Tundralis.Gameplay.SniperHandsVisual");
    types.Register<SniperHandsAnimation>("Tundralis.Gameplay.SniperHandsAnimation");
    types.Register<SniperRifleView>("Tundralis.Gameplay.SniperRifleView");
    SniperHandsAnimation::DeclareClipEventReceivers();
    types.Register<UI::SniperModeGoWindow>("Tundralis.UI.SniperModeGoWindow");
    types.Register<UI::SniperModeWindow>("Tundralis.UI.SniperModeWindow");
    types.Register<UI::SniperTaskView>("Tundralis.UI.SniperTaskView");
    // Nothing is built here; the function is handed over under the row's name.
    RegisterGameplayModelRow("SniperModeModel", CreateSniperModeModel);
}

}  // namespace Tundralis
