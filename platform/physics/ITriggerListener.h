#pragma once

namespace Engine {

class Collider;

// A component that hears the trigger contacts of its object's colliders:
// on the trigger's object it is told about the controller, on the
// controller's object about the trigger. Enter and exit come once per
// contact; stay every physics step in between.
class ITriggerListener {
public:
    virtual ~ITriggerListener() = default;
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
};

}  // namespace Engine
