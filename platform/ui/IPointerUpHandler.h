#pragma once

namespace Engine {
struct PointerEventData;
}

namespace Engine::EventSystems {

// Told when the press this element took ends, wherever the pointer is.
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& eventData) = 0;
};

}  // namespace Engine::EventSystems
