#pragma once

#include "platform/core/Event.h"

namespace Engine {
class Component;
}

namespace Tundralis::UI {

class WorldSpaceUIEntity;
class WorldSpaceUIOwner;

// One element shown over a scene object's world-space canvas, as the
// world-space UI model shows, expires and hides it.
class IWorldSpaceUIEntity {
public:
    virtual ~IWorldSpaceUIEntity() = default;
    // Raised with the element when its hide has finished.
    virtual Engine::Event<WorldSpaceUIEntity&>& HideAnimationCompletedEvent() = 0;
    // The element's own scene component.
    virtual Engine::Component& Component() = 0;
    // Scaled game time at which the element expires.
    virtual float LifetimeEnd() const = 0;
    // Null while shown on none, or once its owner is gone.
    virtual WorldSpaceUIOwner* Owner() const = 0;
    virtual void Show(float lifetimeEnd) = 0;
    virtual void SetOwner(WorldSpaceUIOwner* owner) = 0;
    virtual void Hide(bool instantly) = 0;
};

}  // namespace Tundralis::UI
