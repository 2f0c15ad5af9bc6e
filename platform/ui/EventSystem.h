#pragma once

#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "platform/ui/PointerEventData.h"
#include "platform/ui/RaycastResult.h"

namespace Engine {

class GameObject;

// Turns touches into the toolkit's pointer events on the UI element under
// each finger: the topmost raycast target (an enabled Image with its raycast
// flag, whose canvas groups block rays) by canvas (overlay above camera
// canvases, then sorting layer, then sorting order) and then hierarchy order
// (later drawn, so above). The event goes to the first object up from the
// target that handles it.
//
// Per press: enter, down, potential drag; past the drag threshold begin drag
// and drag; at the lift up, click (when the lift is over the element that
// took the press and no other drag receiver took over), end drag, exit.
// An element under a canvas group that is not interactable takes no press and
// no click; rays still stop at it.
//
// Static: one pointer table for the process, emptied by Reset (done when
// installed into a runtime).
class EventSystem {
public:
    // The id of the pointer Tap and TapAt use; fingers use their finger ids.
    static constexpr int TapPointerId = -1;
    static constexpr int DefaultPixelDragThreshold = 10;

    static int GetPixelDragThreshold() { return _pixelDragThreshold; }
    static void SetPixelDragThreshold(int pixels) { _pixelDragThreshold = pixels < 0 ? 0 : pixels; }

    // Every raycast target under the screen point, topmost first.
    static void RaycastAll(const glm::vec2& screenPoint, std::vector<RaycastResult>& results);
    // The topmost target's object, or null.
    static GameObject* RaycastTop(const glm::vec2& screenPoint);

    // A tap on this element as if a finger touched down and lifted over it at
    // once: down, up, click, exit, delivered up its hierarchy; then the
    // argument-less Engine::IPointerClickHandler components of the element
    // itself (the host's older tap interface) that do not take the toolkit's
    // click. Nothing when the element is not active in the hierarchy, its
    // canvas groups do not block rays or are not interactable. True when a
    // click handler ran.
    static bool Tap(GameObject& element);
    // A tap at a screen point: the press goes to what the ray hits there.
    static bool TapAt(const glm::vec2& screenPoint);

    // Reads Engine::Touches and delivers this frame's events. The frame hook
    // installed by InstallUiEvents calls it after the touches advance.
    static void ProcessTouches();

    // Forgets every pointer (without events) and restores the drag threshold.
    static void Reset();

private:
    static PointerEventData& PointerFor(int pointerId, bool& created);
    static void RemovePointer(int pointerId);
    // True when a click handler ran.
    static bool ProcessPress(PointerEventData& data, bool pressed, bool released);
    static void ProcessMove(PointerEventData& data);
    static void ProcessDrag(PointerEventData& data);
    static void HandleEnterAndExit(PointerEventData& data, GameObject* newEnter);
    static bool DeliverClick(PointerEventData& data);

    static inline int _pixelDragThreshold = DefaultPixelDragThreshold;
    static inline std::vector<std::unique_ptr<PointerEventData>> _pointers;
};

}  // namespace Engine
