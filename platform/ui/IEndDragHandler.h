#pragma once

namespace Engine {
struct PointerEventData;
}

namespace Engine::EventSystems {

// Told when the finger of a running drag is lifted.
class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& eventData) = 0;
};

}  // namespace Engine::EventSystems
