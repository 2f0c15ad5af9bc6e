#pragma once

#include <cstdint>

#include <glm/glm.hpp>

#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace Engine {
class Transform;
}

namespace Tundralis::Gameplay {

// A sight cone: whether a direction or a target lies outside it, tested on
// the ground plane, on the vertical plane or on both.
class LineOfSightHandler : public Engine::Component {
public:
    ENGINE_CLASS(LineOfSightHandler, Component)

    enum class LimitMode : std::int32_t { HorizontalOnly = 0, VerticalOnly = 1, Both = 2 };

    struct Ray {
        glm::vec3 origin = glm::vec3(0.0f);
        glm::vec3 direction = glm::vec3(0.0f);
    };

    // `_limitMode`, `_sightConePivot`, `_sightConeAngle` (90), `_directionSource`,
    // `_sightConeHeight` (5), `_drawGizmos` (true).
    void ReadFields(Engine::FieldReader& fields) override;

    void Init(Engine::Transform* directionTransform) { _directionSource = directionTransform; }
    // From the pivot along its forward axis; all zero without a pivot.
    Ray LineOfSightRay() const;
    // The direction source's forward axis; zero without one.
    glm::vec3 HeadLookDirection() const;

    // `coneAngle` is the full opening in degrees; outside, `clampedDir` is the
    // cone's edge direction nearest to the tested one, else the tested
    // direction normalised.
    bool IsDirectionOutside3DLimits(const glm::vec3& testDir, const glm::vec3& forward, float coneAngle,
                                    glm::vec3& clampedDir) const;
    bool IsTargetOutside3DLimits(const Engine::Transform& target) const;
    bool IsDirectionOutside3DLimits(glm::vec3& clampedDir) const;

    // A vector no longer than 0.00001 normalises to zero.
    static glm::vec3 Normalise(const glm::vec3& vector);

    // For handlers built in code.
    void Setup(LimitMode mode, Engine::Transform* pivot, float coneAngle);
    LimitMode Mode() const { return _limitMode; }
    float SightConeAngle() const { return _sightConeAngle; }

private:
    LimitMode _limitMode = LimitMode::HorizontalOnly;
    Engine::Ref<Engine::Transform> _sightConePivot;
    float _sightConeAngle = 90.0f;
    Engine::Ref<Engine::Transform> _directionSource;
    float _sightConeHeight = 5.0f;
    bool _drawGizmos = true;
};

}  // namespace Tundralis::Gameplay
