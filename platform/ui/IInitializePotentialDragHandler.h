#pragma once

namespace Engine {
struct PointerEventData;
}

namespace Engine::EventSystems {

// Told at the press when the element may become the drag receiver.
class IInitializePotentialDragHandler {
public:
    virtual ~IInitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(PointerEventData& eventData) = 0;
};

}  // namespace Engine::EventSystems
