#pragma once

#include "platform/camera/Bounds.h"
#include "platform/core/Component.h"

namespace Engine {

class Camera;

// Something the engine would draw. Headless, it is a local box that moves
// with its object; visibility is the frustum test of its world box.
class Renderer : public Component {
public:
    void ReadFields(FieldReader& fields) override;

    // The box in the object's own space; a unit cube around the origin unless authored.
    const Bounds& GetLocalBounds() const { return _localBounds; }
    void SetLocalBounds(const Bounds& bounds) { _localBounds = bounds; }

    // The world-aligned box around the local box placed by the transform.
    Bounds GetBounds() const;

    // Seen by any enabled camera that renders the object's layer. Always
    // false while the renderer is disabled or its object inactive.
    bool IsVisible() const;
    // The same test against one camera, enabled or not (false for null).
    bool IsVisibleFrom(const Camera* camera) const;

private:
    Bounds _localBounds{glm::vec3(0.0f), glm::vec3(1.0f)};
};

}  // namespace Engine
