/*
 * Turns the screen's aspect ratio into an orthographic size at construction and again on each
 * resolution change, until Dispose drops the subscription.
 */
#include "world/camera/CameraFieldOfViewAdjuster.h"

#include <algorithm>

#include "framework/scene/ScreenResolution.h"
#include "platform/camera/Camera.h"
#include "platform/ui/Screen.h"

namespace Tundralis::Gameplay {

CameraFieldOfViewAdjuster::CameraFieldOfViewAdjuster(Engine::Camera& camera, float referenceSize, float fold2Size)
    : _camera(&camera), _referenceSize(referenceSize), _fold2Size(fold2Size) {
    // The line must exist before the first recalculation: with slope and offset still zero, the
    // size would simply fall back to the reference size.
    CalculateLine();
    RecalculateFieldOfView();
    _resolutionChanged = Engine::Subscription(Brask::ScreenResolution::Changed, [this] { RecalculateFieldOfView(); });
}

CameraFieldOfViewAdjuster::~CameraFieldOfViewAdjuster() { Dispose(); }

void CameraFieldOfViewAdjuster::CalculateLine() {
    _lineK = (_referenceSize - _fold2Size) / (ReferenceAspectRatio - Fold2AspectRatio);
    _lineM = _fold2Size - _lineK * Fold2AspectRatio;
}

void CameraFieldOfViewAdjuster::RecalculateFieldOfView() {
    const int height = Engine::Screen::Height();
    // A zero-height screen has no aspect; keep the camera as it is.
    if (height > 0) {
        const float aspect = static_cast<float>(Engine::Screen::Width()) / static_cast<float>(height);
        const float size = _lineK * aspect + _lineM;
        // With reference size 10 and narrow size 12 the slope is about -19.8 and the offset about
        // 19.15. Aspect 0.40 gives about 11.2, which is used; aspect 0.56 gives about 8.1, which
        // is raised to 10.
        if (Engine::Camera* camera = _camera.Get()) camera->SetOrthographicSize(std::max(size, _referenceSize));
    }
    Recalculated.Raise();
}

float CameraFieldOfViewAdjuster::GetFieldOfView(float aspectRatio) const { return _lineK * aspectRatio + _lineM; }

void CameraFieldOfViewAdjuster::Dispose() { _resolutionChanged.Reset(); }

}  // namespace Tundralis::Gameplay
