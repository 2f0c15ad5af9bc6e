#pragma once

namespace Engine {
class Transform;
}

namespace Tundralis::Gameplay::Enemies {
class ICombatTarget;
}

namespace Tundralis::Gameplay {

// The upper body's aiming at a combat target (BaseAimingBehavior implements
// it, on the avatar and on the armed NPCs).
class IAimingBehavior {
public:
    virtual ~IAimingBehavior() = default;
    // Outside the line-of-sight handler's limits.
    virtual bool IsTargetOutsideOfLimits(Engine::Transform& target) const = 0;
    // With `rotateAtRegister` it turns towards the target first, then aims.
    virtual void RegisterNewTarget(Enemies::ICombatTarget& target, bool rotateAtRegister) = 0;
    virtual void UnregisterTarget(bool rotateAtUnRegister) = 0;
};

}  // namespace Tundralis::Gameplay
