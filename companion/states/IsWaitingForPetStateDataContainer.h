#pragma once

#include "companion/statemachine/DataContainer.h"
#include "platform/core/Object.h"
#include "upgrades/StateChangeableObject.h"

namespace Tundralis::Gameplay::Companion {

class Companion;
class CompanionDogVisualModel;

// The wait-for-pet request at a dug loot cache.
class IsWaitingForPetStateDataContainer : public SimpleStateMachine::DataContainer<Companion> {
public:
    explicit IsWaitingForPetStateDataContainer(Companion* source) : DataContainer(source) {}

    bool RequestWaitForPetStateCondition = false;
    Engine::Ref<StateChangableObjectEntity> TargetLootCache;
    // Set by that model when the dog spawns; hides the dog's marker after a petting.
    Gameplay::Companion::CompanionDogVisualModel* CompanionDogVisualModel = nullptr;
};

}  // namespace Tundralis::Gameplay::Companion
