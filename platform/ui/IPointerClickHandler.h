#pragma once

namespace Engine {
struct PointerEventData;
}

namespace Engine::EventSystems {

// Told when a press ends over the element that took it. Not the argument-less
// Engine::IPointerClickHandler of core/Input.h, which only the host's older tap path calls.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& eventData) = 0;
};

}  // namespace Engine::EventSystems
