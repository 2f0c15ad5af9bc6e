/*
 * Holds the link through which DefenceNpc, searching its parts, reaches the BaseAimingBehavior
 * that does the turning and aiming.
 */
#pragma once

#include "platform/core/ClassBase.h"
#include "platform/core/FieldReader.h"
#include "platform/core/Object.h"
#include "scavenges/defence/BaseAimingBehavior.h"
#include "scavenges/defence/DefenceNpcComponent.h"

namespace Tundralis::Gameplay {

// The defence NPC's way to its aiming and sight cone.
class DefenceNpcAimingBehavior : public DefenceNpcComponent {
public:
    // GetNpcComponent compares exact classes, so a class derived from this one would not be found
    // in its place.
    ENGINE_CLASS(DefenceNpcAimingBehavior, DefenceNpcComponent)
    // `_aimingBehavior`.
    void ReadFields(Engine::FieldReader& fields) override { fields.Reference("_aimingBehavior", _aimingBehavior); }
    BaseAimingBehavior* Behavior() const { return _aimingBehavior.Get(); }
    void SetBehavior(BaseAimingBehavior* behavior) { _aimingBehavior = behavior; }

private:
    Engine::Ref<BaseAimingBehavior> _aimingBehavior;
};

}  // namespace Tundralis::Gameplay
