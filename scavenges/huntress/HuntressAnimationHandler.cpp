/*
 * Drives the huntress's animator and passes what her clips report back to the game. A normal state
 * change only sets an animator parameter; the huntress's own state value follows when a clip fires
 * StateReachedEvent. A forced change also jumps to the matching pose. The animator is reached
 * through the huntress on each call, so without either one the state calls do nothing.
 */
#include "scavenges/huntress/HuntressAnimationHandler.h"

#include "platform/animation/Animator.h"
#include "platform/core/FieldReader.h"
#include "platform/core/MethodRegistry.h"
#include "scavenges/huntress/HuntressNpc.h"

namespace Tundralis::Gameplay {

const int HuntressAnimationHandler::WorkOnCarStateName = Engine::Animator::StringToHash("Base Layer.Work_On_Car");
const int HuntressAnimationHandler::AttentionStateName = Engine::Animator::StringToHash("Base Layer.Attention");
const int HuntressAnimationHandler::SittingInTruckStateName = Engine::Animator::StringToHash("Base Layer.Sitting_In_Truck");
const int HuntressAnimationHandler::StateHash = Engine::Animator::StringToHash("State");

void HuntressAnimationHandler::ReadFields(Engine::FieldReader& fields) {
    Component::ReadFields(fields);
    fields.Reference("_huntressNpc", _huntressNpc);
}

void HuntressAnimationHandler::SetHuntress(HuntressNpc* huntress) { _huntressNpc = huntress; }

void HuntressAnimationHandler::SetState(HuntressState state) {
    HuntressNpc* huntress = _huntressNpc.Get();
    Engine::Animator* animator = huntress != nullptr ? huntress->Animator() : nullptr;
    // The enum's numeric value is what the animator receives, so renumbering HuntressState would
    // change which animation a state selects.
    if (animator != nullptr) animator->SetInteger(StateHash, static_cast<int>(state));
}

void HuntressAnimationHandler::ForceState(HuntressState state) {
    // The parameter is set first so that it agrees with the pose played below; a stale value could
    // let the animator's transitions lead away from it.
    SetState(state);
    HuntressNpc* huntress = _huntressNpc.Get();
    Engine::Animator* animator = huntress != nullptr ? huntress->Animator() : nullptr;
    if (animator == nullptr) return;
    switch (state) {
        case HuntressState::OnScavenge: animator->Play(SittingInTruckStateName, 0, 0.0f); break;
        case HuntressState::Attention: animator->Play(AttentionStateName, 0, 0.0f); break;
        case HuntressState::Working: animator->Play(WorkOnCarStateName, 0, 0.0f); break;
        // No pose belongs to None, so only the parameter changes.
        case HuntressState::None: break;
    }
    // The pose applies in this frame.
    animator->Update(0.0f);
}

// Closes the loop opened by SetState: the clip names the state it has reached, and the huntress
// stores and announces it.
void HuntressAnimationHandler::StateReachedEvent(HuntressState state) {
    if (HuntressNpc* huntress = _huntressNpc.Get()) huntress->SetStateValue(state);
}

void HuntressAnimationHandler::SetTransitionState(bool inTransition) { _isInTransition = inTransition; }

void HuntressAnimationHandler::TransitionToCarStart() { OnStartTransitionToCar.Raise(); }

void HuntressAnimationHandler::DeclareEventMethods() {
    auto& methods = Engine::MethodRegistry::Global();
    // Repeated calls return here, so the methods are declared once.
    if (methods.Declared(typeid(HuntressAnimationHandler)) != nullptr) return;
    methods.Declare("StateReachedEvent", &HuntressAnimationHandler::StateReachedEvent);
    // The event keeps the name of the bool method but is bound to the int variant, which turns 1
    // or 0 into the flag.
    methods.Declare("SetTransitionState", &HuntressAnimationHandler::SetTransitionStateFromClip);
    methods.Declare("TransitionToCarStart", &HuntressAnimationHandler::TransitionToCarStart);
}

}  // namespace Tundralis::Gameplay
