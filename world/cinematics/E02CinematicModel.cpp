/*
 * Watches for one point-of-interest task being left and then raises the gate's level in two
 * places: the stored levels and the object in the scene. The two steps are independent, so either
 * can be skipped when its target is missing.
 */
#include "world/cinematics/E02CinematicModel.h"

#include "sdk/notifications/IUpgradableObject.h"
#include "spine/registry/SceneObjectsRegistry.h"
#include "tasks/core/Task.h"
#include "tasks/kinds/ApproachPointOfInterestTaskSettings.h"
#include "world/IUpgradableObjectLevel.h"
#include "world/cinematics/IUpgradableObjectLevels.h"

namespace Tundralis::Gameplay {

void E02CinematicModel::CurrentTaskChanged(Tasks::Task* previousTask, Tasks::Task* newTask) {
    CinematicModelBase::CurrentTaskChanged(previousTask, newTask);
    if (previousTask == nullptr) return;
    const auto* approach = dynamic_cast<const Tasks::ApproachPointOfInterestTaskSettings*>(&previousTask->Settings());
    if (approach == nullptr || approach->ObjectTaskId() != TaskObjectId::InspectPistol) return;
    constexpr UpgradableObjectId gate = UpgradableObjectId::JunkyardEntranceGate;
    if (_context.upgradableObjects != nullptr) _context.upgradableObjects->IncreaseObjectLevel(gate, true);
    auto* object = dynamic_cast<IUpgradableObjectLevel*>(
        SceneObjectsRegistry::Get<IUpgradableObject>(static_cast<int>(gate), true));
    // A normal level change, with the level's effects.
    if (object != nullptr) object->SetLevel(object->Level() + 1, false);
}

}  // namespace Tundralis::Gameplay
