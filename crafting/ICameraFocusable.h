#pragma once

#include "crafting/LocationArea.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace Engine {
class Transform;
}

namespace Tundralis::Gameplay {

// A scene object the gameplay camera can frame. The defaults fit a scene
// component: its own object and transform, an area it keeps itself.
class ICameraFocusable {
public:
    virtual ~ICameraFocusable() = default;

    virtual Engine::GameObject* FocusableObject() const {
        const auto* component = dynamic_cast<const Engine::Component*>(this);
        return component != nullptr ? component->GetGameObject() : nullptr;
    }
    virtual LocationArea GetLocationArea() const { return _focusableArea; }
    virtual void SetLocationArea(LocationArea area) { _focusableArea = area; }
    // What the camera frames.
    virtual Engine::Transform* FocusPoint() const {
        const auto* component = dynamic_cast<const Engine::Component*>(this);
        return component != nullptr ? component->GetTransform() : nullptr;
    }
    // Set by the camera-panning zones; an implementer may refuse or adjust it.
    virtual void SetArea(LocationArea area) { SetLocationArea(area); }

private:
    LocationArea _focusableArea = LocationArea::MainFloor;
};

}  // namespace Tundralis::Gameplay
