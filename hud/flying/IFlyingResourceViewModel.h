#pragma once

#include <string>

#include <glm/glm.hpp>

namespace Tundralis::UI {

// What an icon view reads of the icon it flies: its look, where it lands,
// when it leaves, and whom it tells when it appears and lands.
class IFlyingResourceViewModel {
public:
    virtual ~IFlyingResourceViewModel() = default;

    virtual const std::string& ResourceSprite() const = 0;
    // Local to the flight's holder.
    virtual glm::vec3 Destination() const = 0;
    virtual float Delay() const = 0;
    virtual bool MoveInCircleRadius() const = 0;
    virtual glm::vec2 SizeDelta() const = 0;
    virtual void HandleFlightEnd() = 0;
    virtual void HandleResourceAppeared() = 0;
};

}  // namespace Tundralis::UI
