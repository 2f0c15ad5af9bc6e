#pragma once

#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/physics/ITriggerListener.h"

namespace Tundralis::Gameplay {

// A pointer that hides itself once the player reaches it; something else
// shows it again.
class DirectionPointer : public Engine::Component, public Engine::ITriggerListener {
public:
    ENGINE_CLASS(DirectionPointer, Component)
    void OnTriggerEnter(Engine::Collider& other) override;
};

}  // namespace Tundralis::Gameplay
