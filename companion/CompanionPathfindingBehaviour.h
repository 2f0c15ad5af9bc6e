#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "combat/enemies/tasks/ICompanionPathfinding.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace Tundralis::Gameplay {
class INavigationMover;
}

namespace Tundralis::Gameplay::Enemies {
class IBlockableUpdate;
}

namespace Tundralis::Gameplay::Companion {

class CompanionAnimation;

// The dog's path-following movement: hands the next destination to the
// blockable mover on the same object each frame and feeds the animation
// its speed. Ordinary block and allow requests give way while the
// animation holds the mover still. Field: `_companionAnimation` (path).
class CompanionPathfindingBehaviour : public Engine::Component, public ICompanionPathfinding {
public:
    ENGINE_CLASS(CompanionPathfindingBehaviour, Component)
    static constexpr const char* MissingMoverError = "Pathfinding failed to initialized. Missing tickable ai behaviour.";
    // Degrees per second the dog turns by hand while its mover is blocked.
    static constexpr float CompanionRotationSpeedOnDisabledAI = 30.0f;

    void ReadFields(Engine::FieldReader& fields) override;
    // Throws (after the error) without a mover and its holdable layer.
    void Awake() override;

    void SetNextDestination(const glm::vec3& point, bool setInstant) override;
    const glm::vec3& NextDestination() const { return _nextDestination; }
    bool ReachedDestination() const;
    // With `ignoreAnimationBlock` false an ordinary request, dropped while the animation holds the mover.
    void SetAiBlocked(bool block, bool ignoreAnimationBlock);
    bool IsAiBlocked() const;
    void MoveInstantly(const glm::vec3& delta);
    void RotateInstantly(const glm::quat& rotation);
    void Teleport(const glm::vec3& to);
    bool IsPositionReachable(const glm::vec3& targetPosition) const;
    // The mover turning to face its motion.
    void SetRotationEnabled(bool enabled);
    bool IsRotationEnabled() const;

    float Speed() const;
    float EndReachedDistance() const;
    void SetEndReachedDistance(float distance);
    float MaxSpeed() const;
    void SetMaxSpeed(float speed);

    // Off: the destination is no longer handed over each frame.
    bool IsPathfindingEnabled() const { return _enabled; }
    void SetPathfindingEnabled(bool enabled) { _enabled = enabled; }

    INavigationMover* Ai() const { return _ai; }
    CompanionAnimation* Animation() const { return _companionAnimation.Get(); }
    void SetAnimation(CompanionAnimation* animation);

protected:
    void Update() override;

private:
    bool FindMover();

    Engine::Ref<CompanionAnimation> _companionAnimation;
    INavigationMover* _ai = nullptr;
    Enemies::IBlockableUpdate* _blockable = nullptr;
    // Both live on this object; the references tell a destroyed one.
    Engine::Ref<Engine::Component> _aiComponent;
    Engine::Ref<Engine::Component> _blockableComponent;
    glm::vec3 _nextDestination{0.0f};
    bool _enabled = true;
};

}  // namespace Tundralis::Gameplay::Companion
