#include "world/RegisterWorldTypes.h"

#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/TypeRegistry.h"
#include "spine/root/PersistentModelStep.h"
#include "spine/root/PersistentModelsHolder.h"
#include "spine/models/ModelsAccessibleComponent.h"
#include "spine/scenes/ScenesModel.h"
#include "ui_framework/facade/UIModel.h"
#include "world/camera/CamerasModel.h"
#include "world/camera/CollisionTriggerPoint.h"
#include "world/camera/DirectionPointer.h"
#include "world/camera/MoveCameraToTargetOnTriggerPoint.h"
#include "world/camera/PointOfInterest.h"
#include "world/camera/TargetFollower.h"
#include "world/camera/TriggerPoint.h"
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

}  // namespace

void RegisterWorldTypes(Engine::TypeRegistry& types) {
    using Engine::Component;
    types.Register<PointOfInterest, Component>("Tundralis.Gameplay.PointOfInterest");
    types.Register<DirectionPointer, Component>("Tundralis.Gameplay.DirectionPointer");
    types.Register<TriggerPoint, Component>("Tundralis.Gameplay.TriggerPoint");
    types.Register<CollisionTriggerPoint, Component, TriggerPoint>("Tundralis.Gameplay.CollisionTriggerPoint");
    types.Register<MoveCameraToTargetOnTriggerPoint, Component, ModelsAccessibleComponent>(
        "Tundralis.Gameplay.MoveCameraToTargetOnTriggerPoint");
    types.Register<TargetFollower, Component>("Tundralis.Gameplay.TargetFollower");

    RegisterPersistentModelStep(PersistentModelStep::Sync("CamerasModel", CreateCamerasModel));
    RegisterPersistentModelStep(PersistentModelStep::Routine("UnitModel", [](PersistentModelsHolder&, IGameStatesSwitcher&) {
        return CreatedModel::Own(std::make_unique<UnitModel>());
    }));
}

}  // namespace Tundralis::Gameplay
