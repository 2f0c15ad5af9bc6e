#pragma once

#include "crafting/ICameraFocusable.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"

namespace Engine {
class GameObject;
}

namespace Tundralis::UI {

// What the camera frames when a HUD tool button turns it to a workshop: the
// workshop's own object. Added to that object the first time it is asked for.
class WorkshopCameraTarget final : public Engine::Component, public Gameplay::ICameraFocusable {
public:
    ENGINE_CLASS(WorkshopCameraTarget, Component)

    static WorkshopCameraTarget* On(Engine::GameObject& workshop);
};

}  // namespace Tundralis::UI
