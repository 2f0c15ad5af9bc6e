/*
 * Merges two input sources into events for the movement code: the edge detectors push their
 * changes through subscriptions held while enabled, and Update polls the touch list each frame.
 * The two paths share no state, so edge input and touch state can change independently.
 */
#include "hud/input/TouchDetectorUI.h"

#include "hud/input/ScreenEdgeTouchDetectorUI.h"
#include "platform/core/FieldReader.h"
#include "platform/input/Touches.h"
#include "platform/ui/EventSystem.h"

namespace Tundralis::UI {

void TouchDetectorUI::ReadFields(Engine::FieldReader& fields) {
    fields.Reference("_leftEdgeDetector", _leftEdgeDetector);
    fields.Reference("_rightEdgeDetector", _rightEdgeDetector);
}

void TouchDetectorUI::SetEdges(ScreenEdgeTouchDetectorUI* left, ScreenEdgeTouchDetectorUI* right) {
    _leftEdgeDetector = left;
    _rightEdgeDetector = right;
}

void TouchDetectorUI::OnEnable() {
    // A missing edge is skipped and the other still works. An edge set after this point is not
    // heard until the next enable.
    if (ScreenEdgeTouchDetectorUI* left = _leftEdgeDetector.Get())
        _left = Engine::Subscription(left->ActiveStatusChanged,
                                     [this](bool active) { AdditionalHorizontalInputChanged.Raise(active ? -1 : 0); });
    if (ScreenEdgeTouchDetectorUI* right = _rightEdgeDetector.Get())
        _right = Engine::Subscription(right->ActiveStatusChanged,
                                      [this](bool active) { AdditionalHorizontalInputChanged.Raise(active ? 1 : 0); });
}

void TouchDetectorUI::OnDisable() {
    // Assigning an empty subscription lets go of the one held.
    _left = Engine::Subscription();
    _right = Engine::Subscription();
}

void TouchDetectorUI::Update() {
    const int count = Engine::Touches::Count();
    if (count == 0) return;
    // Only the most recent finger is looked at.
    const Engine::Touch& touch = Engine::Touches::Get(count - 1);
    // Only a touch with nothing under it in the raycast counts as a press; one that begins over UI
    // raises no true.
    if (touch.phase == Engine::TouchPhase::Began) {
        if (Engine::EventSystem::RaycastTop(touch.position) == nullptr) TouchStateChanged.Raise(true);
    } else if (touch.phase == Engine::TouchPhase::Ended || touch.phase == Engine::TouchPhase::Canceled) {
        TouchStateChanged.Raise(false);
    }
}

}  // namespace Tundralis::UI
