#pragma once

namespace Engine {
struct PointerEventData;
}

namespace Engine::EventSystems {

// Told on every move of a running drag; its holder is the drag receiver.
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& eventData) = 0;
};

}  // namespace Engine::EventSystems
