#pragma once

namespace Engine {
struct PointerEventData;
}

namespace Engine::EventSystems {

// Told when a press starts on the element; the first one up the hierarchy takes it.
class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& eventData) = 0;
};

}  // namespace Engine::EventSystems
