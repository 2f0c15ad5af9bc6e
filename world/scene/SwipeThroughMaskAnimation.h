#pragma once

#include <utility>

#include "platform/animation/AnimationCurve.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/tween/Tween.h"

namespace Engine {
class RectTransform;
}

namespace Tundralis::Gameplay {

// Sweeps a shine element across a masking rectangle, from just outside its left
// edge to just outside its right edge, every `_cooldown` seconds of game time.
class SwipeThroughMaskAnimation : public Engine::Component {
public:
    ENGINE_CLASS(SwipeThroughMaskAnimation, Engine::Component)
    void Configure(Engine::RectTransform* mask, Engine::RectTransform* target, float swipeDuration, float cooldown,
                   bool playOnUpdate = true);
    void SetMoveCurve(Engine::AnimationCurve curve) { _moveCurve = std::move(curve); }
    // Starts a sweep now (the running one is dropped).
    void Play();
    bool IsPlaying() const { return _sequence.IsActive(); }
    float StartX() const { return _startX; }
    float EndX() const { return _endX; }
    void ReadFields(Engine::FieldReader& fields) override;

protected:
    void Update() override;
    void OnDisable() override;

private:
    void MoveTo(float u);

    Engine::Ref<Engine::RectTransform> _maskRect;
    Engine::Ref<Engine::RectTransform> _targetRect;
    bool _playOnUpdate = true;
    float _swipeDuration = 0.9f;
    float _cooldown = 2.5f;
    Engine::AnimationCurve _moveCurve = Engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    Engine::Tween _sequence;
    float _nextPlayTime = 0.0f;
    float _startX = 0.0f;
    float _endX = 0.0f;
};

}  // namespace Tundralis::Gameplay
