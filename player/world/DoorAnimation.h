#pragma once

#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"

namespace Tundralis::Gameplay {

// What moves a door's leaves; the door only says open (to which side) or close.
class DoorAnimation : public Engine::Component {
public:
    ENGINE_CLASS(DoorAnimation, Component)
    virtual void Open(bool forward) = 0;
    virtual void Close() = 0;
};

}  // namespace Tundralis::Gameplay
