/*
 * Moves a clock, _time, up or down and maps it through an easing curve to a scale between two
 * sizes. Init sets the sizes and stops any motion; AnimateToMax and AnimateToMin then only choose
 * the direction in which Update runs the clock. Both directions share that clock, so turning round
 * midway continues from the current scale without a jump.
 */
#include "framework/animation/ScaleToSizeAnimation.h"

#include <algorithm>

#include "platform/core/FieldReader.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

namespace Brask {

void ScaleToSizeAnimation::ReadFields(Engine::FieldReader& fields) {
    _effectDefaultSize = fields.Float("_effectDefaultSize", _effectDefaultSize);
    _animationTime = fields.Float("_animationTime", _animationTime);
    const std::string ease = fields.String("_ease", "InOutQuad");
    if (!Engine::TryParseEase(ease, _ease)) fields.Fail("_ease", "unknown ease '" + ease + "'");
    _scaleY = fields.Bool("_scaleY", _scaleY);
}

void ScaleToSizeAnimation::Awake() {
    GetGameObject()->SetActive(false);
    _transform = GetTransform();
}

glm::vec3 ScaleToSizeAnimation::ScaleFor(float size) const {
    // A size of 3 with a default size of 2 gives 1.5 on x and z; y follows only with _scaleY and
    // is otherwise 1.
    const float scale = size / _effectDefaultSize;
    return {scale, _scaleY ? scale : 1.0f, scale};
}

void ScaleToSizeAnimation::Init(float baseSize, float maxSize) {
    _baseSize = baseSize;
    _maxSize = maxSize;
    _animationState = -1;
    // Covers an Init that runs before Awake has stored the transform.
    if (_transform == nullptr) _transform = GetTransform();
    if (!GetGameObject()->IsActiveSelf()) {
        GetGameObject()->SetActive(true);
        _transform->SetLocalScale(ScaleFor(baseSize));
    }
}

void ScaleToSizeAnimation::Update() {
    if (_animationState == 1) {
        if (_time > _animationTime) return;
        _time += Engine::Time::DeltaTime();
    } else if (_animationState == 0) {
        if (_time < 0.0f) return;
        _time -= Engine::Time::DeltaTime();
    } else {
        return;
    }
    // The clock can pass either end by part of a frame, for example 0.51 of 0.5 seconds; clamping
    // makes that last step land exactly on the end size.
    const float t = _animationTime > 0.0f ? std::clamp(_time / _animationTime, 0.0f, 1.0f) : 1.0f;
    // Curves that overshoot are cut off here, so the scale never leaves the range between the two
    // sizes.
    const float eased = std::clamp(Engine::EvaluateEase(_ease, t), 0.0f, 1.0f);
    const glm::vec3 base = ScaleFor(_baseSize);
    _transform->SetLocalScale(base + (ScaleFor(_maxSize) - base) * eased);
}

}  // namespace Brask
