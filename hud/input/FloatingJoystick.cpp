/*
 * Turns a press and drag into a direction vector whose length grows with the drag up to 1. The
 * press moves the stick under the finger, and dragging measures the offset from that point. A
 * press ends with PointerUp, or with PressCancelled when Reset finds it still held, as on a focus
 * change or pause. Awake has to run before the first drag, because it records the handle's rest
 * position.
 */
#include "hud/input/FloatingJoystick.h"

#include <cmath>

#include <glm/gtc/constants.hpp>

#include "platform/camera/RectangleUtility.h"
#include "platform/core/Color.h"
#include "platform/core/FieldReader.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RectTransform.h"

namespace Tundralis::UI {

void FloatingJoystick::ReadFields(Engine::FieldReader& fields) {
    _movementRange = fields.Float("_movementRange", DefaultMovementRange);
    fields.Reference("_root", _root);
    fields.Reference("_handle", _handle);
    fields.Reference("_handleRoot", _handleRoot);
    fields.Reference("_directionIndicatorRectTransform", _directionIndicatorRectTransform);
    fields.Reference("_directionIndicatorImage", _directionIndicatorImage);
}

void FloatingJoystick::SetViews(Engine::RectTransform* root, Engine::RectTransform* handle,
                                Engine::RectTransform* handleRoot, Engine::RectTransform* directionIndicator,
                                Engine::Image* directionIndicatorImage) {
    _root = root;
    _handle = handle;
    _handleRoot = handleRoot;
    _directionIndicatorRectTransform = directionIndicator;
    _directionIndicatorImage = directionIndicatorImage;
}

void FloatingJoystick::Awake() {
    if (Engine::RectTransform* handle = _handle.Get()) _startPos = handle->GetAnchoredPosition();
    SetHandleRootActive(false);
}

void FloatingJoystick::SetHandleRootActive(bool active) {
    if (Engine::RectTransform* handleRoot = _handleRoot.Get()) handleRoot->GetGameObject()->SetActive(active);
}

// Converts a screen point into the root's local space. Without a root it returns false and leaves
// local untouched.
bool FloatingJoystick::ToAreaPoint(const glm::vec2& screenPoint, const Engine::Camera* camera,
                                   glm::vec2& local) const {
    const Engine::RectTransform* root = _root.Get();
    if (root == nullptr) return false;
    return Engine::RectangleUtility::ScreenPointToLocalPointInRectangle(root->GetWorldCorners(), root->GetSize(),
                                                                        root->GetPivot(), screenPoint, camera, local);
}

void FloatingJoystick::OnPointerDown(Engine::PointerEventData& eventData) {
    SetHandleRootActive(true);
    glm::vec2 local{0.0f};
    if (ToAreaPoint(eventData.position, eventData.pressEventCamera(), local)) {
        // This point is the zero of the drag: OnDrag measures its offset from here.
        _pointerDownPos = local;
        if (Engine::RectTransform* handleRoot = _handleRoot.Get()) handleRoot->SetAnchoredPosition(local);
    }
    // Set before the event, so a handler that leads to Reset already finds a press to cancel.
    _pressed = true;
    PointerDown.Raise();
}

// Every movement of the finger steers: a stick has no dead travel before it turns.
void FloatingJoystick::OnInitializePotentialDrag(Engine::PointerEventData& eventData) {
    eventData.useDragThreshold = false;
}

void FloatingJoystick::OnDrag(Engine::PointerEventData& eventData) {
    glm::vec2 local{0.0f};
    if (!ToAreaPoint(eventData.position, eventData.pressEventCamera(), local)) return;
    glm::vec2 offset = local - _pointerDownPos;
    const float length = std::sqrt(offset.x * offset.x + offset.y * offset.y);
    // Shortens the offset to the range but keeps its direction: with range 100, (300, 400) has
    // length 500 and becomes (60, 80). The second test prevents a division by zero when the range
    // is negative.
    if (length > _movementRange && length > 0.0f) offset *= _movementRange / length;
    if (Engine::RectTransform* handle = _handle.Get()) handle->SetAnchoredPosition(_startPos + offset);
    // With range 100, an offset of (30, 40) gives (0.3, 0.4), a half-strength push. A range of
    // zero or less gives no direction.
    _direction = _movementRange > 0.0f ? offset / _movementRange : glm::vec2(0.0f);
    // 0 is straight up; a direction to the right turns the arrow clockwise.
    if (Engine::RectTransform* arrow = _directionIndicatorRectTransform.Get()) {
        // Passing x before y measures the angle from the up axis: (1, 0) gives 90, negated to -90.
        const float degrees = -std::atan2(_direction.x, _direction.y) * 180.0f / glm::pi<float>();
        arrow->GetTransform()->SetLocalEulerAngles({0.0f, 0.0f, degrees});
    }
    if (Engine::Image* image = _directionIndicatorImage.Get()) {
        // The arrow fades in with the push: (0.3, 0.4) gives 0.7, while (0.6, 0.8) sums to 1.4 and
        // is capped at 1.
        const float alpha = std::fmin(std::fabs(_direction.x) + std::fabs(_direction.y), 1.0f);
        image->SetColor(Engine::Color(1.0f, 1.0f, 1.0f, alpha));
    }
}

void FloatingJoystick::OnPointerUp(Engine::PointerEventData&) {
    // Cleared first so that Reset does not also raise PressCancelled. PointerUp comes before
    // Reset, so its handlers can still read the last direction.
    _pressed = false;
    PointerUp.Raise();
    Reset();
}

void FloatingJoystick::Reset() {
    SetHandleRootActive(false);
    if (Engine::RectTransform* handle = _handle.Get()) handle->SetAnchoredPosition(_startPos);
    _direction = glm::vec2(0.0f);
    // The press is over for whoever took it, though no pointer-up will come.
    if (_pressed) {
        // Cleared before the event, so a handler that gets back to Reset does not raise it again.
        _pressed = false;
        PressCancelled.Raise();
    }
}

// The argument is ignored: gaining focus resets the stick just as losing it does.
void FloatingJoystick::OnApplicationFocus(bool) { Reset(); }

void FloatingJoystick::OnApplicationPause(bool) { Reset(); }

}  // namespace Tundralis::UI
