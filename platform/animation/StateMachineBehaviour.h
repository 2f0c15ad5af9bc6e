#pragma once

namespace Engine {

class Animator;
class FieldReader;
struct AnimatorStateInfo;

// Code attached to a state of a controller, created by type name from the
// controller document. One instance per state of the asset, shared by every
// animator playing it, so it keeps only its authored fields. Enter runs on
// the first frame in the state (at a transition's start), update on every
// frame in it, exit when the transition out of it ends.
class StateMachineBehaviour {
public:
    virtual ~StateMachineBehaviour() = default;

    virtual void OnStateEnter(Animator& /*animator*/, const AnimatorStateInfo& /*state*/, int /*layerIndex*/) {}
    virtual void OnStateUpdate(Animator& /*animator*/, const AnimatorStateInfo& /*state*/, int /*layerIndex*/) {}
    virtual void OnStateExit(Animator& /*animator*/, const AnimatorStateInfo& /*state*/, int /*layerIndex*/) {}

    // The authored "fields" of the behaviour's entry.
    virtual void ReadFields(FieldReader& /*fields*/) {}
};

}  // namespace Engine
