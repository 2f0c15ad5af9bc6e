#pragma once

#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace Engine {
class Animator;
}

namespace Tundralis::Gameplay {

// Marks the player's object and names its animator for scene triggers.
class PlayerAnimationHandler : public Engine::Component {
public:
    ENGINE_CLASS(PlayerAnimationHandler, Component)
    Engine::Animator* GetAnimator() const;
    void SetAnimator(Engine::Animator* value);
    // `animator`.
    void ReadFields(Engine::FieldReader& fields) override;

private:
    Engine::Ref<Engine::Animator> animator;
};

}  // namespace Tundralis::Gameplay
