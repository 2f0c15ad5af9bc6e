#pragma once

#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"

namespace Brask::UICore {

// Spins its object about its own forward axis; on unscaled time it keeps
// spinning while the game is paused.
class RectTransformRotator : public Engine::Component {
public:
    ENGINE_CLASS(RectTransformRotator, Component)
    void ReadFields(Engine::FieldReader& fields) override;

    void SetRotationSpeed(float degreesPerSecond) { _rotationSpeed = degreesPerSecond; }
    void SetUseUnscaledTime(bool useUnscaledTime) { _useUnscaledTime = useUnscaledTime; }

protected:
    void Update() override;

private:
    float _rotationSpeed = 80.0f;
    bool _useUnscaledTime = false;
};

}  // namespace Brask::UICore
