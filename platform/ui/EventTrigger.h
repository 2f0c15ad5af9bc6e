#pragma once

#include <memory>
#include <vector>

#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/ui/IPointerDownHandler.h"
#include "platform/ui/IPointerEnterHandler.h"
#include "platform/ui/IPointerExitHandler.h"
#include "platform/ui/IPointerUpHandler.h"

namespace Engine {

// The pointer events a trigger entry can stand for.
enum class EventTriggerType {
    PointerEnter = 0,
    PointerExit = 1,
    PointerDown = 2,
    PointerUp = 3,
};

// Hands the pointer events of its element to the callbacks of its authored
// entries: "triggers": [{"eventID": "PointerEnter"}, {"eventID": "PointerExit"}].
// Every entry of the event's kind raises its callback, in entry order.
class EventTrigger final : public Component,
                           public EventSystems::IPointerEnterHandler,
                           public EventSystems::IPointerExitHandler,
                           public EventSystems::IPointerDownHandler,
                           public EventSystems::IPointerUpHandler {
public:
    ENGINE_CLASS(EventTrigger, Component)

    struct Entry {
        EventTriggerType eventID = EventTriggerType::PointerEnter;
        Event<PointerEventData&> callback;
    };

    void ReadFields(FieldReader& fields) override;

    // Entries live as long as the trigger; the list only grows.
    const std::vector<std::unique_ptr<Entry>>& Triggers() const { return _triggers; }
    Entry& AddTrigger(EventTriggerType eventID);

    void OnPointerEnter(PointerEventData& eventData) override { Raise(EventTriggerType::PointerEnter, eventData); }
    void OnPointerExit(PointerEventData& eventData) override { Raise(EventTriggerType::PointerExit, eventData); }
    void OnPointerDown(PointerEventData& eventData) override { Raise(EventTriggerType::PointerDown, eventData); }
    void OnPointerUp(PointerEventData& eventData) override { Raise(EventTriggerType::PointerUp, eventData); }

private:
    void Raise(EventTriggerType type, PointerEventData& eventData);

    std::vector<std::unique_ptr<Entry>> _triggers;
};

}  // namespace Engine
