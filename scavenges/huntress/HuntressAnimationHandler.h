#pragma once

#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "scavenges/huntress/HuntressState.h"

namespace Tundralis::Gameplay {

class HuntressNpc;

// Plays the huntress's own animations: her "State" parameter and the poses a
// forced state jumps to. Her clips call back through animation events.
class HuntressAnimationHandler : public Engine::Component {
public:
    ENGINE_CLASS(HuntressAnimationHandler, Component)
    static const int WorkOnCarStateName;
    static const int AttentionStateName;
    static const int SittingInTruckStateName;
    static const int StateHash;

    // `_huntressNpc` (path).
    void ReadFields(Engine::FieldReader& fields) override;
    void SetHuntress(HuntressNpc* huntress);

    // The clip reached the point where the truck starts.
    Engine::Event<> OnStartTransitionToCar;

    bool IsInTransition() const { return _isInTransition; }

    void SetState(HuntressState state);
    // The state's pose at once, in this frame.
    void ForceState(HuntressState state);

    // Animation events.
    void StateReachedEvent(HuntressState state);
    void SetTransitionState(bool inTransition);
    void TransitionToCarStart();
    // A clip passes no flag: its "SetTransitionState" event sends 1 or 0.
    void SetTransitionStateFromClip(int inTransition) { SetTransitionState(inTransition != 0); }

    // The animation events above, declared once for the clips.
    static void DeclareEventMethods();

private:
    Engine::Ref<HuntressNpc> _huntressNpc;
    bool _isInTransition = false;
};

}  // namespace Tundralis::Gameplay
