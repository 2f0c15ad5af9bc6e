/*
 * Each Update runs every current touch through Process, which keeps the start and end positions
 * and hands movements to EvaluateSwipe. That method drops touches begun outside the detection
 * area, picks the dominant axis and raises Swiped. All touches share one set of positions, and
 * Update must run each frame so that no touch phase is missed.
 */
#include "ui_framework/widgets/SwipeController.h"

#include <cmath>

#include "platform/camera/RectangleUtility.h"
#include "platform/input/Touches.h"

namespace Brask::UICore {

SwipeController::SwipeController(Engine::Camera* uiCamera, bool detectSwipeAfterRelease)
    : _detectSwipeAfterRelease(detectSwipeAfterRelease), _uiCamera(uiCamera) {}

// Inside a Swiped handler this is still the full distance; right after the report it is 0, because
// the start is moved up to the end.
float SwipeController::GetVerticalMoveValue() const { return std::fabs(_finalFingerPosition.y - _initialFingerPosition.y); }

float SwipeController::GetHorizontalMoveValue() const {
    return std::fabs(_finalFingerPosition.x - _initialFingerPosition.x);
}

void SwipeController::Update() {
    _swipesCount = 0;
    // Several fingers are not told apart: each is processed on the same positions.
    for (int i = 0; i < Engine::Touches::Count(); ++i) Process(i);
}

void SwipeController::Process(int touchIndex) {
    const Engine::Touch touch = Engine::Touches::Get(touchIndex);
    if (touch.phase == Engine::TouchPhase::Began) {
        _initialFingerPosition = touch.position;
        _finalFingerPosition = touch.position;
        // Kept apart from the initial position, which moves with each report, so the area test
        // keeps using the point where the touch began.
        _cachedInitialFinderPosition = touch.position;
    }
    const bool ended = touch.phase == Engine::TouchPhase::Ended;
    if ((touch.phase == Engine::TouchPhase::Moved && !_detectSwipeAfterRelease) || ended) {
        _finalFingerPosition = touch.position;
        EvaluateSwipe();
    }
    if (ended) _cachedInitialFinderPosition = _finalFingerPosition;
}

bool SwipeController::StartedInDetectionArea() const {
    const Engine::RectTransform* area = _detectionArea.Get();
    if (area == nullptr) return true;
    glm::vec2 local;
    if (!Engine::RectangleUtility::ScreenPointToLocalPointInRectangle(area->GetWorldCorners(), area->GetSize(),
                                                                      area->GetPivot(), _cachedInitialFinderPosition,
                                                                      _uiCamera.Get(), local))
        return false;
    const Engine::Rect rect = area->GetRect();
    // Left and bottom edges count, right and top do not: with x from -50 to 50, -50 is inside and
    // 50 is outside.
    return local.x >= rect.XMin() && local.x < rect.XMax() && local.y >= rect.YMin() && local.y < rect.YMax();
}

void SwipeController::EvaluateSwipe() {
    if (!StartedInDetectionArea()) return;
    const float dy = _finalFingerPosition.y - _initialFingerPosition.y;
    const float dx = _finalFingerPosition.x - _initialFingerPosition.x;
    // From (100, 100) to (103, 110), dy = 10 beats dx = 3 and raises Up with 10.
    if (dy != SwipeThreshold && std::fabs(dy) > std::fabs(dx)) {
        Swiped.Raise(dy > 0.0f ? Direction::Up : Direction::Down, dy);
    } else if (dx != SwipeThreshold && std::fabs(dx) > std::fabs(dy)) {
        Swiped.Raise(dx > 0.0f ? Direction::Right : Direction::Left, dx);
    } else {
        // No movement or an exact diagonal raises nothing but is still counted; the start stays,
        // so the distance keeps adding up.
        ++_swipesCount;
        return;
    }
    _initialFingerPosition = _finalFingerPosition;
    ++_swipesCount;
}

}  // namespace Brask::UICore
