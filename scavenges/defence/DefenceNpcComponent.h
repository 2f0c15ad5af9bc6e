#pragma once

#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace Tundralis::Gameplay {

class DefenceNpc;

// One part of a defence NPC (its animation, its body and gun, its aiming),
// set up by the NPC's Init.
class DefenceNpcComponent : public Engine::Component {
public:
    ENGINE_CLASS(DefenceNpcComponent, Component)
    virtual void Init(DefenceNpc& self);
    virtual void Dispose() {}
    DefenceNpc* Self() const { return _self.Get(); }

protected:
    Engine::Ref<DefenceNpc> _self;
};

}  // namespace Tundralis::Gameplay
