#pragma once

#include <glm/glm.hpp>

#include "platform/camera/Camera.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/ui/RectTransform.h"
#include "ui_framework/Direction.h"

namespace Brask::UICore {

// Turns touches into swipes: a movement that is mostly vertical or mostly
// horizontal is reported once as Swiped(direction, signed distance in screen
// pixels: positive up and right). Either each movement since the last report
// while the finger moves, or the whole movement when it is lifted. Its owner
// steps it once per frame.
class SwipeController {
public:
    static constexpr float SwipeThreshold = 0.0f;

    // A null camera stands for an overlay canvas.
    SwipeController(Engine::Camera* uiCamera, bool detectSwipeAfterRelease);

    Engine::Event<Direction, float> Swiped;
    // Evaluations made during the last Update.
    int SwipesCount() const { return _swipesCount; }

    // Only touches that start inside the rectangle count; null: everywhere.
    void SetDetectionArea(Engine::RectTransform* detectionArea) { _detectionArea = detectionArea; }
    void Update();

    float GetVerticalMoveValue() const;
    float GetHorizontalMoveValue() const;

private:
    void Process(int touchIndex);
    void EvaluateSwipe();
    bool StartedInDetectionArea() const;

    int _swipesCount = 0;
    bool _detectSwipeAfterRelease;
    Engine::Ref<Engine::Camera> _uiCamera;
    glm::vec2 _finalFingerPosition{0.0f};
    glm::vec2 _initialFingerPosition{0.0f};
    glm::vec2 _cachedInitialFinderPosition{0.0f};
    Engine::Ref<Engine::RectTransform> _detectionArea;
};

}  // namespace Brask::UICore
