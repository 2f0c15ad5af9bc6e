#pragma once

#include "framework/IDisposable.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"

namespace Engine {
class Camera;
}

namespace Tundralis::Gameplay {

// Keeps an orthographic camera's size on the straight line through the
// narrow screen's size and the reference screen's size, never below the
// reference size, and follows screen-resolution changes.
class CameraFieldOfViewAdjuster final : public Brask::IDisposable {
public:
    static constexpr float ReferenceAspectRatio = 0.46205357f;  // width / height
    static constexpr float Fold2AspectRatio = 0.36106196f;      // width / height

    CameraFieldOfViewAdjuster(Engine::Camera& camera, float referenceSize, float fold2Size);
    ~CameraFieldOfViewAdjuster() override;

    Engine::Event<> Recalculated;

    void RecalculateFieldOfView();
    void CalculateLine();
    // The line's size at that aspect, without the lower bound.
    float GetFieldOfView(float aspectRatio) const;
    void Dispose() override;

private:
    Engine::Ref<Engine::Camera> _camera;
    float _referenceSize;
    float _fold2Size;
    float _lineK = 0.0f;
    float _lineM = 0.0f;
    Engine::Subscription _resolutionChanged;
};

}  // namespace Tundralis::Gameplay
