#pragma once

#include <functional>
#include <string>

#include <glm/glm.hpp>

#include "hud/flying/IFlyingResourceViewModel.h"
#include "items/ItemId.h"

namespace Tundralis::UI {

class FlyingResourcesModel;

// One icon in flight; built per icon and never reused.
class FlyingResourceViewModel final : public IFlyingResourceViewModel {
public:
    using Landed = std::function<void(FlyingResourceViewModel&)>;

    FlyingResourceViewModel(ItemId itemId, int realAmount, float delay, bool moveInCircleRadius, glm::vec3 destination,
                            std::string resourceSprite, glm::vec2 sizeDelta, FlyingResourcesModel& model,
                            Landed onViewReachedDestination);

    ItemId GetItemId() const { return _itemId; }
    int RealAmount() const { return _realAmount; }
    float Delay() const override { return _delay; }
    bool MoveInCircleRadius() const override { return _moveInCircleRadius; }
    glm::vec2 SizeDelta() const override { return _sizeDelta; }
    const std::string& ResourceSprite() const override { return _resourceSprite; }
    // Local to the flight's holder, fixed when the flight started.
    glm::vec3 Destination() const override { return _destination; }

    // The icon landed by itself: the callback once, then the model lands it.
    void HandleFlightEnd() override;
    void HandleResourceAppeared() override {}

private:
    ItemId _itemId;
    int _realAmount;
    float _delay;
    bool _moveInCircleRadius;
    glm::vec3 _destination;
    std::string _resourceSprite;
    glm::vec2 _sizeDelta;
    FlyingResourcesModel* _flyingResourcesModel;
    Landed _onViewReachedDestination;
};

}  // namespace Tundralis::UI
