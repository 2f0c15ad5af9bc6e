#pragma once

#include <glm/vec3.hpp>

#include "combat/population/CombatDummy.h"
#include "platform/core/ClassBase.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Sequence.h"

namespace Engine {
class Transform;
}

namespace Tundralis::Gameplay {

// A shooting-range target that flips up (opens) and down (closes): a
// rotation of its rotating part, then a short pause; closing deactivates it.
class ShootingRangeDummy : public Enemies::CombatDummy {
public:
    ENGINE_CLASS(ShootingRangeDummy, CombatDummy)

    void ReadFields(Engine::FieldReader& fields) override;

    virtual void Open();
    virtual void Close();

    // Whether an open or close animation runs.
    bool IsAnimating() const { return _rotateTween.IsActive(); }

    void SetRotations(Engine::Transform* transformToRotate, const glm::vec3& openTargetRotation,
                      const glm::vec3& closeTargetRotation);
    void SetTimings(float openDuration, float closeDuration, float delay, Engine::Ease ease);

protected:
    void OnDestroy() override;
    // The close animation and pause, then `completed` (deactivating is the caller's).
    void PlayClose(Engine::TweenCallback completed);
    // The open animation and pause, then `completed` (may be empty).
    void PlayOpen(Engine::TweenCallback completed);

private:
    void Rotate(const glm::vec3& from, const glm::vec3& to, float duration, Engine::TweenCallback completed);

    Engine::Ref<Engine::Transform> _transformToRotate;
    glm::vec3 _openTargetRotation{0.0f};
    glm::vec3 _closeTargetRotation{0.0f};
    float _openDuration = 0.3f;
    float _closeDuration = 0.3f;
    Engine::Ease _ease = Engine::Ease::OutSine;
    float _delay = 0.5f;
    Engine::Sequence _rotateTween;
};

}  // namespace Tundralis::Gameplay
