/*
 * Returns the camera target already on the workshop or adds one, so repeated calls share a single
 * component.
 */
#include "hud/gameplay/WorkshopCameraTarget.h"

#include "platform/core/GameObject.h"

namespace Tundralis::UI {

WorkshopCameraTarget* WorkshopCameraTarget::On(Engine::GameObject& workshop) {
    if (auto* existing = workshop.GetComponent<WorkshopCameraTarget>()) return existing;
    return workshop.AddComponent<WorkshopCameraTarget>();
}

}  // namespace Tundralis::UI
