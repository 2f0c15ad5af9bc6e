/*
 * Holds the fixed data of one flying icon and, when its flight ends, tells first the starter's
 * callback and then the flying resources model.
 */
#include "hud/flying/FlyingResourceViewModel.h"

#include "hud/flying/FlyingResourcesModel.h"

namespace Tundralis::UI {

FlyingResourceViewModel::FlyingResourceViewModel(ItemId itemId, int realAmount, float delay, bool moveInCircleRadius,
                                                 glm::vec3 destination, std::string resourceSprite,
                                                 glm::vec2 sizeDelta, FlyingResourcesModel& model,
                                                 Landed onViewReachedDestination)
    : _itemId(itemId),
      _realAmount(realAmount),
      _delay(delay),
      _moveInCircleRadius(moveInCircleRadius),
      _destination(destination),
      _resourceSprite(std::move(resourceSprite)),
      _sizeDelta(sizeDelta),
      _flyingResourcesModel(&model),
      _onViewReachedDestination(std::move(onViewReachedDestination)) {}

void FlyingResourceViewModel::HandleFlightEnd() {
    if (_onViewReachedDestination) {
        // The callback is moved out and the member cleared before the call, so a nested or
        // repeated HandleFlightEnd cannot run it a second time.
        Landed landed = std::move(_onViewReachedDestination);
        _onViewReachedDestination = nullptr;
        landed(*this);
    }
    // The model comes last, and no member is read after this call.
    _flyingResourcesModel->ItemReachedDestination(*this);
}

}  // namespace Tundralis::UI
