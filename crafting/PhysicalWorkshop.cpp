/*
 * Brings a scene workshop into view through the gameplay camera.
 */
#include "crafting/PhysicalWorkshop.h"

#include <vector>

#include "crafting/IGameplayCameraFocus.h"
#include "crafting/Workshop.h"

namespace Tundralis {

// The id is copied here, so WorkshopId still answers after the view reference stops resolving;
// Show checks for that case itself.
PhysicalWorkshop::PhysicalWorkshop(Workshop& view, Gameplay::IGameplayCameraFocus* camera)
    : WorkshopView(&view), _id(view.WorkshopId()), _camera(camera) {}

void PhysicalWorkshop::Show() {
    Workshop* view = WorkshopView.Get();
    if (view == nullptr || _camera == nullptr) return;
    const std::vector<Gameplay::ICameraFocusable*> targets{view};
    _camera->FocusObject(targets, false, false);
}

}  // namespace Tundralis
