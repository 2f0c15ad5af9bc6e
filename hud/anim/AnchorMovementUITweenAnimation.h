#pragma once

#include <glm/glm.hpp>

#include "hud/anim/TweenAnimation.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Object.h"

#include "platform/ui/RectTransform.h"

namespace Tundralis::UI {

// Moves a rectangle's anchored position from its start to its end.
class AnchorMovementUITweenAnimation : public TweenAnimation {
public:
    ENGINE_CLASS(AnchorMovementUITweenAnimation, TweenAnimation)
    void ReadFields(Engine::FieldReader& fields) override;

    void Play(bool shouldSkip) override;
    void Reset() override;

private:
    Engine::Ref<Engine::RectTransform> _target;
    glm::vec2 _startPosition{0.0f};
    glm::vec2 _endPosition{0.0f};
};

}  // namespace Tundralis::UI
