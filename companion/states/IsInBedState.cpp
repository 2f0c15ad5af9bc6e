/*
 * Keeps the companion lying down and passes each change in whether it can be engaged on to the
 * animation. OnEnter and Tick share UpdatePetBlend, while OnExit and ForceQuit both end the lying
 * pose.
 */
#include "companion/states/IsInBedState.h"

#include "companion/Companion.h"
#include "companion/CompanionAnimation.h"
#include "companion/states/IsInBedStateDataContainer.h"

namespace Tundralis::Gameplay::Companion {

std::type_index IsInBedState::DataTypeForState() const { return typeid(IsInBedStateDataContainer); }

void IsInBedState::OnEnter() {
    _dataContainer = &_companion->GetStateMachine()->GetData<IsInBedStateDataContainer>();
    // An empty optional equals neither true nor false, so the first UpdatePetBlend after entry
    // sends its value even if it matches the last visit's.
    _canPet.reset();
    UpdatePetBlend();
    if (auto* animation = _companion->Animation()) animation->SetLayDown(true);
}

void IsInBedState::Tick() { UpdatePetBlend(); }

void IsInBedState::UpdatePetBlend() {
    const bool canPet = _companion->CanBeEngaged();
    if (_canPet == canPet) return;
    _canPet = canPet;
    if (auto* animation = _companion->Animation()) animation->SetCanPetWhileSleeping(canPet);
}

void IsInBedState::OnExit() {
    if (auto* animation = _companion->Animation()) animation->SetLayDown(false);
}

void IsInBedState::ForceQuit() {
    _companion->DisableEngagementTrigger();
    if (auto* animation = _companion->Animation()) animation->SetLayDown(false);
    // Fetches the data here if OnEnter has not yet done so.
    if (_dataContainer == nullptr) _dataContainer = &_companion->GetStateMachine()->GetData<IsInBedStateDataContainer>();
    if (_dataContainer->IsInBed) _companion->SetIsInBed(false);
}

}  // namespace Tundralis::Gameplay::Companion
