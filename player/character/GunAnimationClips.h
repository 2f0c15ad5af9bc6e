/*
 * Holds one gun's animation clips as shared pointers to constant clips, filled by ReadFields and
 * read through the accessors. A clip that has not been set is a null pointer, so a caller checks
 * it before use.
 */
#pragma once

#include <memory>

#include "platform/animation/AnimationClip.h"

namespace Engine {
class FieldReader;
}

namespace Tundralis::Gameplay {

// The avatar's clips for one gun. Fields: "_aimClip", "_aimUpClip",
// "_aimDownClip", "_shootClip", "_shootUpClip", "_shootDownClip",
// "_idleClip", "_idleMenuClip", "_interruptClip", "_runClip",
// "_walkingClip" (clip document paths).
struct GunAnimationClips {
    using Clip = std::shared_ptr<const Engine::AnimationClip>;
    // Shared ownership lets several holders use one loaded clip, and it lives until the last of
    // them lets go.
    Clip _aimClip, _aimUpClip, _aimDownClip, _shootClip, _shootUpClip, _shootDownClip, _idleClip, _idleMenuClip,
        _interruptClip, _runClip, _walkingClip;

    // The accessors return references to the members: copy the pointer if it must outlive this
    // struct or a later ReadFields.
    const Clip& AimMidClip() const { return _aimClip; }
    const Clip& AimUpClip() const { return _aimUpClip; }
    const Clip& AimDownClip() const { return _aimDownClip; }
    const Clip& ShootMidClip() const { return _shootClip; }
    const Clip& ShootUpClip() const { return _shootUpClip; }
    const Clip& ShootDownClip() const { return _shootDownClip; }
    const Clip& IdleClip() const { return _idleClip; }
    const Clip& IdleMenuClip() const { return _idleMenuClip; }
    const Clip& InterruptClip() const { return _interruptClip; }
    const Clip& RunClip() const { return _runClip; }
    const Clip& WalkingClip() const { return _walkingClip; }

    void ReadFields(const Engine::FieldReader& fields);
};

}  // namespace Tundralis::Gameplay
