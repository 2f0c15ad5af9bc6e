#pragma once

#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "world/zones/ModifyingZoneContext.h"

namespace Engine {
class Animator;
}

namespace Tundralis::Gameplay {

// One change a modifying zone makes while it is in force. The zone model
// applies and releases it as the set in force changes; its kind is its exact
// class, and at most one modifier of a kind is in force.
class ModifyingZoneModifier : public Engine::Component {
public:
    ENGINE_CLASS(ModifyingZoneModifier, Component)

    virtual bool ActivatesForCamera() const = 0;
    virtual void SetActiveContext(const ModifyingZoneContext& context) { Context = context; }
    virtual void Apply() = 0;
    virtual void Release() = 0;
    // Asked of the later-entered zone's modifier with the one already chosen.
    virtual bool ShouldOverride(ModifyingZoneModifier& other) = 0;

    bool IsSameKind(const ModifyingZoneModifier& other) const { return typeid(*this) == typeid(other); }

    ModifyingZoneContext Context;

protected:
    // The avatar's animator; null without an avatar or its animation.
    Engine::Animator* CharacterAnimator() const;
};

}  // namespace Tundralis::Gameplay
