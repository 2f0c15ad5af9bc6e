#pragma once

#include <string>

#include "crafting/ICameraFocusable.h"

namespace Engine {
class Transform;
}

namespace Tundralis::Expeditions {

// A scene target the focus cutscenes frame. The scene component registers
// in the scene objects registry as an interface GUID owner under its Id.
class IFocusableTarget : public Gameplay::ICameraFocusable {
public:
    virtual const std::string& Id() const = 0;
    // What the camera frames; null while unset.
    virtual Engine::Transform* CameraTarget() const = 0;
    // The focus's three moments, for targets that react (an NPC turns, waves).
    virtual void OnFocus() = 0;
    virtual void OnFocusTargetReached() = 0;
    virtual void OnUnFocus() = 0;
};

}  // namespace Tundralis::Expeditions
