#pragma once

namespace Engine {
class Transform;
}

namespace KorvaneAudio {

class DynamicListenerHelper;

// The listener module, reached as Audio::Listener(): the scene's listener
// follows the player's marker, the camera's focus or the cinematic camera.
class IDynamicListener {
public:
    virtual ~IDynamicListener() = default;
    virtual void Init() = 0;
    // Null clears it. Ignored before the module is initialised.
    virtual void SetMainFollowTarget(DynamicListenerHelper* listenerHelper) = 0;
    virtual bool IsCurrentMainFollowTarget(const DynamicListenerHelper* helper) const = 0;
    // The gameplay camera's focus: the listener hears from the focused object, then comes back.
    virtual void MoveToFocusTarget(Engine::Transform* target) = 0;
    virtual void MoveToFocusTargetAutoReturn(Engine::Transform* target, float autoReturnAfterSeconds) = 0;
    virtual void ReturnFromFocusTarget() = 0;
};

}  // namespace KorvaneAudio
