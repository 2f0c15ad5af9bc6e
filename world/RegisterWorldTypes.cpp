#include "world/RegisterWorldTypes.h"

#include <memory>
#include <vector>

#include "hud/IEnemyHealthBars.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/core/Component.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/TypeRegistry.h"
#include "player/character/Character.h"
#include "player/character/CharacterMovementModel.h"
#include "player/gathering/ICharacterGatheringEvents.h"
#include "spine/gameplay/GameStateGameplay.h"
#include "spine/gameplay/GameplayModelRow.h"
#include "spine/gameplay/GameplaySceneContext.h"
#include "spine/root/PersistentModelStep.h"
#include "spine/root/PersistentModelsHolder.h"
#include "spine/models/ModelsAccessibleComponent.h"
#include "spine/scenes/ScenesModel.h"
#include "spine/settings/SettingsModel.h"
#include "ui_framework/facade/UIModel.h"
#include "world/camera/CamerasModel.h"
#include "world/camera/CollisionTriggerPoint.h"
#include "world/camera/DirectionPointer.h"
#include "world/camera/MoveCameraToTargetOnTriggerPoint.h"
#include "world/camera/PointOfInterest.h"
#include "world/camera/TargetFollower.h"
#include "world/camera/TriggerPoint.h"
#include "world/temperature/TemperatureModel.h"
#include "world/temperature/TemperatureSettings.h"
#include "world/temperature/TemperatureZoneSettings.h"
#include "world/temperature/UnitModel.h"

namespace Tundralis::Gameplay {

namespace {

// The UI facade is the persistent scene's component that the 2nd persistent
// model wraps; without it or the scenes model the cameras model is not made
// and the holder's count check names it.
CreatedModel CreateCamerasModel(PersistentModelsHolder& holder, IGameStatesSwitcher&) {
    auto* scenes = holder.Get<ScenesModel>(true);
    if (scenes == nullptr) return CreatedModel();
    const std::vector<Brask::UICore::UIModel*> found =
        Engine::Runtime::Current().FindObjectsOfType<Brask::UICore::UIModel>();
    if (found.empty()) return CreatedModel();
    return CreatedModel::Own(std::make_unique<CamerasModel>(*scenes, *found.front()));
}

// The avatar is the Character on the object the scene context names.
Character* SceneCharacter(ScenesModel& scenes) {
    auto* context = scenes.TryGetActiveSceneContext<GameplaySceneContext>(false);
    Engine::Component* named = context == nullptr ? nullptr : context->Character();
    if (named == nullptr) return nullptr;
    if (auto* character = dynamic_cast<Character*>(named)) return character;
    return named->GetComponent<Character>();
}

GameplayModelRow::Made CreateTemperatureModel(GameStateGameplay& state) {
    auto* settingsModel = state.Get<SettingsModel>(true);
    auto* scenes = state.Get<ScenesModel>(true);
    auto* movement = state.Get<CharacterMovementModel>(true);
    const auto* settings =
        settingsModel != nullptr ? settingsModel->Local().TemperatureSettings<TemperatureSettings>() : nullptr;
    Character* character = scenes != nullptr ? SceneCharacter(*scenes) : nullptr;
    if (settings == nullptr || character == nullptr || movement == nullptr) return {};
    TemperatureModel::Collaborators collaborators;
    collaborators.gathering = state.FindProvider<ICharacterGatheringEvents>();
    collaborators.healthBars = state.FindProvider<UI::IEnemyHealthBars>();
    auto model = std::make_unique<TemperatureModel>(*settings, scenes->CurrentScene(), *character, *movement,
                                                    collaborators);
    model->CallOnGameLoadedOn(state.Loaded);
    return GameplayModelRow::Made::Of(std::move(model));
}

}  // namespace

void RegisterWorldTypes(Engine::TypeRegistry& types) {
    using Engine::Component;
    types.Register<PointOfInterest>("Tundralis.Gameplay.PointOfInterest");
    types.Register<DirectionPointer>("Tundralis.Gameplay.DirectionPointer");
    types.Register<TriggerPoint>("Tundralis.Gameplay.TriggerPoint");
    types.Register<CollisionTriggerPoint>("Tundralis.Gameplay.CollisionTriggerPoint");
    types.Register<MoveCameraToTargetOnTriggerPoint>(
        "Tundralis.Gameplay.MoveCameraToTargetOnTriggerPoint");
    types.Register<TargetFollower>("Tundralis.Gameplay.TargetFollower");
    types.Register<TemperatureSettings>("Tundralis.Gameplay.TemperatureSettings");
    types.Register<TemperatureZoneSettings>("Tundralis.Gameplay.TemperatureZoneSettings");

    RegisterGameplayModelRow("TemperatureModel", CreateTemperatureModel);
    RegisterPersistentModelStep(PersistentModelStep::Sync("CamerasModel", CreateCamerasModel));
    RegisterPersistentModelStep(PersistentModelStep::Routine("UnitModel", [](PersistentModelsHolder&, IGameStatesSwitcher&) {
        return CreatedModel::Own(std::make_unique<UnitModel>());
    }));
}

}  // namespace Tundralis::Gameplay
