/*
 * Relays two camera events to the buildings in a list owned elsewhere. The constructor subscribes,
 * and Dispose or the destructor unsubscribes, so the camera has to outlive that call.
 */
#include "upgrades/buildings/BuildingModel.h"

#include <utility>

#include "platform/core/Transform.h"
#include "upgrades/buildings/Building.h"
#include "world/camera/IGameplayCameraEvents.h"

namespace Tundralis::Gameplay {

BuildingModel::BuildingModel(const Buildings* buildings, IGameplayCameraEvents* camera)
    : _buildings(buildings), _camera(camera) {
    // With no camera _subscribed stays false, which keeps Dispose from touching the null pointer.
    if (_camera == nullptr) return;
    _focusStarted = _camera->AfterFocusOnTargetStartedAction.Subscribe([this](Engine::Transform* target) {
        ForEachBuilding([target](Building& building) { building.OnCameraFocusStarted(target); });
    });
    _focusEnded = _camera->BeforeFocusOnTargetEndedAction.Subscribe([this](Engine::Transform* target) {
        ForEachBuilding([target](Building& building) { building.OnCameraFocusEnded(target); });
    });
    _subscribed = true;
}

BuildingModel::~BuildingModel() { Dispose(); }

void BuildingModel::Dispose() {
    // The flag is cleared as it is read, so the destructor does nothing after an explicit Dispose.
    if (!std::exchange(_subscribed, false)) return;
    _camera->AfterFocusOnTargetStartedAction.Unsubscribe(_focusStarted);
    _camera->BeforeFocusOnTargetEndedAction.Unsubscribe(_focusEnded);
}

// Reads the list anew at each event, so its current entries are used; an empty reference fails the
// cast and is skipped.
template <typename F>
void BuildingModel::ForEachBuilding(F action) const {
    if (_buildings == nullptr) return;
    // The list holds components of any type by path; only buildings take part.
    for (const auto& entry : *_buildings)
        if (auto* building = dynamic_cast<Building*>(entry.Get())) action(*building);
}

}  // namespace Tundralis::Gameplay
