/*
 * Turns authored event names into entries and raises the callbacks of those entries whose kind
 * matches an incoming pointer event.
 */
#include "platform/ui/EventTrigger.h"

#include <string>

#include "platform/core/FieldReader.h"

namespace Engine {

namespace {

// The match is exact and case-sensitive; on false, type keeps the value the caller gave it.
bool ParseType(const std::string& text, EventTriggerType& type) {
    static constexpr std::pair<const char*, EventTriggerType> Names[] = {
        {"PointerEnter", EventTriggerType::PointerEnter},
        {"PointerExit", EventTriggerType::PointerExit},
        {"PointerDown", EventTriggerType::PointerDown},
        {"PointerUp", EventTriggerType::PointerUp},
    };
    for (const auto& [name, value] : Names)
        if (text == name) {
            type = value;
            return true;
        }
    return false;
}

}  // namespace

void EventTrigger::ReadFields(FieldReader& fields) {
    // Reading the fields again replaces the entries instead of appending a second set.
    _triggers.clear();
    const size_t count = fields.ArraySize("triggers");
    for (size_t i = 0; i < count; ++i) {
        const FieldReader entry = fields.Element("triggers", i);
        const std::string name = entry.String("eventID");
        EventTriggerType type = EventTriggerType::PointerEnter;
        if (!ParseType(name, type))
            entry.Fail("eventID", "unknown pointer event '" + name + "' (PointerEnter, PointerExit, PointerDown, PointerUp)");
        AddTrigger(type);
    }
}

// Each entry has its own heap allocation, so the returned reference stays valid when later calls
// make the vector reallocate.
EventTrigger::Entry& EventTrigger::AddTrigger(EventTriggerType eventID) {
    _triggers.push_back(std::make_unique<Entry>());
    _triggers.back()->eventID = eventID;
    return *_triggers.back();
}

void EventTrigger::Raise(EventTriggerType type, PointerEventData& eventData) {
    for (const auto& entry : _triggers)
        if (entry->eventID == type) entry->callback.Raise(eventData);
}

}  // namespace Engine
