#pragma once

namespace Engine {
struct PointerEventData;
}

namespace Engine::EventSystems {

// Told once the pointer has moved past the drag threshold.
class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& eventData) = 0;
};

}  // namespace Engine::EventSystems
