#pragma once

#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/tween/Ease.h"
#include "platform/tween/LoopType.h"

namespace Tundralis::UI {

// A replayable one-shot UI tween; disabling puts it back to its start.
class TweenAnimation : public Engine::Component {
public:
    ENGINE_CLASS(TweenAnimation, Component)
    void ReadFields(Engine::FieldReader& fields) override;

    virtual void Play(bool shouldSkip) = 0;
    virtual void Reset() = 0;

protected:
    void OnDisable() override { Reset(); }

    float _animTime = 0.0f;
    Engine::Ease _ease = Engine::Ease::Unset;
    float _delay = 0.0f;
    int _loop = 1;
    Engine::LoopType _loopType = Engine::LoopType::Restart;
};

}  // namespace Tundralis::UI
