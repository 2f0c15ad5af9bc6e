/*
 * Declares a component that blends scale pairs captured at start, using a single timer and a
 * direction flag for the whole set. The authored lists serve visibility, while a separate list
 * built from the renderers serves the pulse.
 */
#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/tween/Ease.h"
#include "spine/gameplay/IInteractionMarkers.h"

namespace Engine {
class GameObject;
class Renderer;
class Transform;
}  // namespace Engine

namespace Tundralis::Gameplay {

// Marker renderers that pulse between their size and 90 % of it, 0.75 s each
// way; cinematics hide them.
class InteractionMarkers : public Engine::Component, public IInteractionMarkers {
public:
    ENGINE_CLASS(InteractionMarkers, Component)
    static constexpr float Duration = 0.75f;

    void ToggleMarkersVisibility(bool visible) override;

    // Replaces both lists. The pulse targets are gathered in Start, so a later call changes what
    // the visibility toggle reaches but not what pulses.
    void Setup(std::vector<Engine::Ref<Engine::Renderer>> renderers,
               std::vector<Engine::Ref<Engine::GameObject>> additionalMarkerObjects);
    // `_renderers`, `_additionalMarkerObjects`, `_ease` (number).
    void ReadFields(Engine::FieldReader& fields) override;

protected:
    void Start() override;
    void Update() override;

private:
    struct ScaleAnim {
        Engine::Ref<Engine::Transform> Transform;
        // Kept beside the transform so that Update can skip inactive objects without going back to
        // the renderer.
        Engine::Ref<Engine::GameObject> WorldObject;
        glm::vec3 Scale0{1.0f};
        glm::vec3 Scale1{0.9f};
    };

    std::vector<Engine::Ref<Engine::Renderer>> _renderers;
    std::vector<Engine::Ref<Engine::GameObject>> _additionalMarkerObjects;
    std::vector<ScaleAnim> _scaleTargets;
    // Seconds along the current pulse, rising to Duration and falling back to 0; it may pass
    // either end by part of a frame.
    float _timer = 0.0f;
    bool _reverse = false;
    Engine::Ease _ease = Engine::Ease::InOutSine;
};

}  // namespace Tundralis::Gameplay
