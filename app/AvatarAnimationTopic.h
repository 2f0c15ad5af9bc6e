#pragma once

#include "app/ReportTopic.h"
#include "platform/core/Object.h"

namespace Engine {
class Animator;
}

namespace Tundralis::Host {

// "avatar animation": the avatar's base-layer state, at each change.
class AvatarAnimationTopic : public ReportTopic {
public:
    void Attach(Game& game) override;
    void Frame() override;

private:
    Engine::Ref<Engine::Animator> _animator;
    int _lastState = 0;
    int _framesUntilLookup = 0;
};

}  // namespace Tundralis::Host
