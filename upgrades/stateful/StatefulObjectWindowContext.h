#pragma once

#include <functional>
#include <string>
#include <vector>

#include "items/ItemTypeAmountPair.h"
#include "platform/async/Routine.h"
#include "platform/async/RoutineHandle.h"
#include "sdk/notifications/UpgradableObjectId.h"
#include "upgrades/windows/ObjectWindowCollaborators.h"

namespace Tundralis {
class IUpgradeAnalytics;
class ScenesModel;
namespace Gameplay::Expeditions {
class IExpeditionActivity;
}
}  // namespace Tundralis

namespace Tundralis {

// What the window of a timed state-changeable object and its sections work
// with: the shared collaborators, of which the inventory and the time model
// are needed, and the start analytics, the skip opener and the routine runner.
// Without analytics no event is queued, without a skip opener no skip window
// opens, without a routine runner the timer never runs.
struct StatefulObjectWindowContext : ObjectWindowCollaborators {
    IUpgradeAnalytics* analytics = nullptr;
    const Gameplay::Expeditions::IExpeditionActivity* expeditions = nullptr;
    const ScenesModel* scenes = nullptr;
    // The skip-time window over the object's timer (its GUID text, its id).
    std::function<void(const std::string&, UpgradableObjectId)> showSkip;
    // The game's routine runner: runs the routine to its first yield.
    std::function<Engine::RoutineHandle(Engine::Routine)> startRoutine;
};

}  // namespace Tundralis
