/*
 * Registers one creator per cinematic model class and gives them all the same way to gather what
 * they depend on. When a creator runs, it calls ContextOf on the state it is given, which collects
 * models, interfaces, the scene's character and the UI into one context, and the new model is
 * built from that. Nothing is looked up at registration, so a model receives what its state can
 * offer at the moment of creation.
 */
#include "composition/gameplay/CinematicModelRows.h"

#include <memory>
#include <vector>

#include "audio/core/Audio.h"
#include "crafting/IFlyingResources.h"
#include "platform/core/Runtime.h"
#include "player/character/Character.h"
#include "player/character/CharacterAnimationModel.h"
#include "player/character/CharacterMovementModel.h"
#include "player/character/CharacterVisualModel.h"
#include "player/character/FlareModel.h"
#include "player/gathering/CharacterGatheringModel.h"
#include "player/world/LadderModel.h"
#include "sdk/IAdBannerAutoRefresh.h"
#include "sdk/IInterstitialsSwitch.h"
#include "spine/gameplay/GameplayModelRow.h"
#include "spine/gameplay/GameplayRowsState.h"
#include "spine/gameplay/GameplaySceneContext.h"
#include "spine/progress/GlobalProgressModel.h"
#include "spine/scenes/ScenesModel.h"
#include "tasks/core/IGameplaySessionTasks.h"
#include "ui_framework/facade/UIModel.h"
#include "world/camera/IGameplayCameraEvents.h"
#include "world/cinematics/E01CinematicModel.h"
#include "world/cinematics/E02CinematicModel.h"
#include "world/cinematics/E03CinematicModel.h"
#include "world/cinematics/E04CinematicModel.h"
#include "world/cinematics/ExpeditionCinematicModel.h"
#include "world/cinematics/ICharacterCombatSwitch.h"
#include "world/cinematics/ICompanionsSpawnSwitch.h"
#include "world/cinematics/IDefencesSwitch.h"
#include "world/cinematics/IEntitiesSpawnSwitch.h"
#include "world/cinematics/IGameplayWindowsPresenter.h"
#include "world/cinematics/ISpeechBubblesSwitch.h"
#include "world/cinematics/IUpgradableObjectLevels.h"
#include "world/cinematics/ScavengesCinematicModel.h"
#include "world/temperature/TemperatureModel.h"

namespace Tundralis {

namespace {

using Gameplay::CinematicModelContext;

// The scene context gives its character as a plain component. That component may be the Character
// itself, or another one through which the Character is fetched with GetComponent. Null when there
// is no context or it names no character.
Gameplay::Character* SceneCharacter(Gameplay::GameplaySceneContext* context) {
    Engine::Component* named = context != nullptr ? context->Character() : nullptr;
    if (named == nullptr) return nullptr;
    if (auto* character = dynamic_cast<Gameplay::Character*>(named)) return character;
    return named->GetComponent<Gameplay::Character>();
}

// Concrete models are asked for by class through Get and the rest by interface through
// FindProvider, so the implementing classes need not be named here. The context keeps a plain
// pointer to the state, which must therefore outlive its use.
CinematicModelContext ContextOf(GameplayRowsState& state) {
    CinematicModelContext context;
    context.models = &state;
    auto* scenes = state.Get<ScenesModel>(true);
    context.sceneContext =
        scenes != nullptr ? scenes->TryGetActiveSceneContext<Gameplay::GameplaySceneContext>(true) : nullptr;
    // The session is taken by its row and then cast, so the result is null if that row's model
    // does not implement the interface.
    context.session = dynamic_cast<IGameplaySessionTasks*>(state.ModelOfRow(GameplayRowsState::SessionRow));
    context.globalProgress = state.Get<GlobalProgressModel>(true);
    context.camera = state.FindProvider<Gameplay::IGameplayCameraEvents>();
    context.movement = state.Get<Gameplay::CharacterMovementModel>(true);
    context.gathering = state.Get<Gameplay::CharacterGatheringModel>(true);
    context.temperature = state.Get<Gameplay::TemperatureModel>(true);
    context.speechBubbles = state.FindProvider<UI::ISpeechBubblesSwitch>();
    context.ladders = state.Get<Gameplay::LadderModel>(true);
    context.flares = state.Get<Gameplay::FlareModel>(true);
    context.combat = state.FindProvider<Gameplay::ICharacterCombatSwitch>();
    context.spawning = state.FindProvider<IEntitiesSpawnSwitch>();
    context.companions = state.FindProvider<Gameplay::ICompanionsSpawnSwitch>();
    context.defences = state.FindProvider<IDefencesSwitch>();
    context.interstitials = state.FindProvider<Pellumo::IInterstitialsSwitch>();
    context.adBanner = state.FindProvider<Pellumo::IAdBannerAutoRefresh>();
    context.characterAnimation = state.Get<Gameplay::CharacterAnimationModel>(true);
    context.characterVisual = state.Get<Gameplay::CharacterVisualModel>(true);
    // Needs `sceneContext`, so it must come after the scene lookup above.
    context.character = SceneCharacter(context.sceneContext);
    // The UI model is searched for among the runtime's objects instead of the state's models. With
    // several present the first one found is taken; without a current runtime the field is left as
    // it was.
    if (Engine::Runtime* runtime = Engine::Runtime::TryCurrent()) {
        const std::vector<Brask::UICore::UIModel*> found = runtime->FindObjectsOfType<Brask::UICore::UIModel>();
        context.ui = found.empty() ? nullptr : found.front();
    }
    context.windows = state.FindProvider<UI::IGameplayWindowsPresenter>();
    context.flyingResources = state.FindProvider<IFlyingResources>();
    context.upgradableObjects = state.FindProvider<IUpgradableObjectLevels>();
    // Stored as a function, so the mixer control is fetched when a model calls it, not while the
    // context is being built.
    context.mixer = [] { return KorvaneAudio::Audio::MixerControl(); };
    return context;
}

// T must be constructible from a CinematicModelContext. The lambda captures nothing and works only
// on the state passed in, so one registered creator can serve several states, each call making a
// fresh model.
template <typename T>
GameplayModelRow::Create CinematicRow() {
    return [](GameplayRowsState& state) { return GameplayModelRow::Made::Of(std::make_unique<T>(ContextOf(state))); };
}

}  // namespace

// The string is the key a row is registered under and is not tied to the class by the compiler, so
// renaming a class means updating its string too.
void RegisterCinematicModelRows() {
    RegisterGameplayModelRow("E01CinematicModel", CinematicRow<Gameplay::E01CinematicModel>());
    RegisterGameplayModelRow("E02CinematicModel", CinematicRow<Gameplay::E02CinematicModel>());
    RegisterGameplayModelRow("E03CinematicModel", CinematicRow<Gameplay::E03CinematicModel>());
    RegisterGameplayModelRow("E04CinematicModel", CinematicRow<Gameplay::E04CinematicModel>());
    RegisterGameplayModelRow("ExpeditionCinematicModel", CinematicRow<Gameplay::ExpeditionCinematicModel>());
    RegisterGameplayModelRow("ScavengesCinematicModel", CinematicRow<Gameplay::ScavengesCinematicModel>());
}

}  // namespace Tundralis
