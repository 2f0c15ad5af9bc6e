/*
 * Turns the object a little on every update, in proportion to the time passed, so the speed does
 * not depend on the frame rate.
 */
#include "ui_framework/screen/RectTransformRotator.h"

#include "platform/core/FieldReader.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"

namespace Brask::UICore {

void RectTransformRotator::ReadFields(Engine::FieldReader& fields) {
    _rotationSpeed = fields.Float("_rotationSpeed", _rotationSpeed);
    _useUnscaledTime = fields.Bool("_useUnscaledTime", _useUnscaledTime);
}

void RectTransformRotator::Update() {
    const float delta = _useUnscaledTime ? Engine::Time::UnscaledDeltaTime() : Engine::Time::DeltaTime();
    // At the default speed of 80, a frame of 0.05 seconds turns it by 4 degrees.
    GetTransform()->Rotate(glm::vec3(0.0f, 0.0f, _rotationSpeed * delta), true);
}

}  // namespace Brask::UICore
