#pragma once

#include "platform/core/Event.h"

namespace Engine {
class Transform;
class VirtualCamera;
}  // namespace Engine

namespace Tundralis::Gameplay {

// The gameplay camera's events and switch as zones and cinematics see them
// (GameplayCameraModel implements it).
class IGameplayCameraEvents {
public:
    virtual ~IGameplayCameraEvents() = default;

    Engine::Event<Engine::Transform*, bool> OnCameraFocus;
    Engine::Event<Engine::Transform*, bool> OnCameraFocusRouteTargetChanged;
    Engine::Event<bool> OnCameraFocusOnTaskObject;
    Engine::Event<Engine::Transform*> OnCameraFocusTargetReached;
    Engine::Event<> OnCameraUnFocus;
    Engine::Event<Engine::Transform*> AfterFocusOnTargetStartedAction;
    Engine::Event<Engine::Transform*> BeforeFocusOnTargetEndedAction;

    virtual bool Enabled() const = 0;
    // False ends a running focus before it returns.
    virtual void SetEnabled(bool enabled) = 0;
    // The virtual camera that follows the avatar; null without the scene's cameras.
    virtual Engine::VirtualCamera* FollowVirtualCamera() const = 0;
};

}  // namespace Tundralis::Gameplay
