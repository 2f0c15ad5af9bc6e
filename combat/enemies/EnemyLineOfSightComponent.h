#pragma once

#include <cstdint>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "combat/enemies/EnemyComponent.h"
#include "platform/camera/Ray.h"
#include "platform/core/Object.h"

namespace Engine {
class Transform;
}

namespace Tundralis::Gameplay::Enemies {

// Where the enemy looks from and along: the sight ray of its line-of-sight
// test, and the horizontal sight cone head turns are clamped to. Fields
// `_headTransform`, `_sightConePivot`, `_headConstraintSource` (not read),
// `_enemyForwardTransform` (the pivot copies its orientation each frame),
// `_sightConeAngle` (full opening, degrees), `_sightConeHeight`, `headLookAxis`.
class EnemyLineOfSightComponent : public EnemyComponent {
public:
    ENGINE_CLASS(EnemyLineOfSightComponent, EnemyComponent)
    enum class Axis { None = 0, X = 1, Y = 2, Z = 4 };
    static constexpr float Epsilon = 0.00001f;

    void ReadFields(Engine::FieldReader& fields) override;
    void Init(InitValues& values) override;
    void Update() override;

    // From the pivot along its forward, unit length (zero when tiny).
    Engine::Ray LineOfSightRay() const;
    glm::vec3 HeadPosition() const;
    // The head bone's axis for `headLookAxis`, negated; zero for none.
    glm::vec3 HeadLookDirection() const;
    // True when t's flat forward lies outside the cone; `clampedDir` is then
    // the cone's edge on that side with t's own pitch (else t's forward).
    bool IsTransformForwardNotInSightOfLineCone(const Engine::Transform& t, glm::vec3& clampedDir) const;

    float SightConeAngle() const { return _sightConeAngle; }
    float SightConeHeight() const { return _sightConeHeight; }

    // For enemies made by code (tests).
    void SetSight(Engine::Transform* pivot, Engine::Transform* forward, float coneAngle);
    void SetHead(Engine::Transform* head, Axis axis) {
        _headTransform = head;
        headLookAxis = axis;
    }

private:
    Engine::Ref<Engine::Transform> _headTransform;
    Engine::Ref<Engine::Transform> _sightConePivot;
    Engine::Ref<Engine::Transform> _headConstraintSource;
    Engine::Ref<Engine::Transform> _enemyForwardTransform;
    float _sightConeAngle = 90.0f;
    float _sightConeHeight = 1.0f;
    Axis headLookAxis = Axis::None;
    // What the pivot was last aimed from: while the source's and the pivot
    // parent's rotations and the pivot's own stay the same, aiming again would
    // set the rotation it already has.
    struct Aim {
        const Engine::Transform* pivot = nullptr;
        const Engine::Transform* source = nullptr;
        const Engine::Transform* parent = nullptr;
        glm::quat sourceRotation{1.0f, 0.0f, 0.0f, 0.0f};
        glm::quat parentRotation{1.0f, 0.0f, 0.0f, 0.0f};
        glm::quat pivotLocalRotation{1.0f, 0.0f, 0.0f, 0.0f};
        // The world-pose change counts of the source and the parent after
        // their rotations were read: while both stay, neither rotation moved.
        std::uint32_t sourceChanges = 0;
        std::uint32_t parentChanges = 0;
    };
    Aim _aim;
};

}  // namespace Tundralis::Gameplay::Enemies
