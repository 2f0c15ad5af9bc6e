#pragma once

namespace Engine {
struct PointerEventData;
}

namespace Engine::EventSystems {

// Told when a pointer leaves the element (also after the finger is lifted).
class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& eventData) = 0;
};

}  // namespace Engine::EventSystems
