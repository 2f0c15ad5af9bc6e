/*
 * Returns the rectangle of the component's own game object as the landing place, whatever the item
 * id.
 */
#include "hud/gameplay/RectFlightDestination.h"

#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace Tundralis::UI {

Engine::RectTransform* RectFlightDestination::GetDestination(ItemId) {
    return GetGameObject()->GetComponent<Engine::RectTransform>();
}

}  // namespace Tundralis::UI
