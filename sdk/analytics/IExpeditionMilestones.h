#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "framework/SerializableGuid.h"
#include "items/ItemId.h"
#include "platform/core/Event.h"

namespace Tundralis::Gameplay::Expeditions {

// The expedition milestones the game's analytics follow (the expeditions
// controller implements it): each event gives the expedition id, the
// segment id and the expedition's name.
class IExpeditionMilestones {
public:
    using MilestoneEvent = Engine::Event<const SerializableGuid&, const SerializableGuid&, const std::string&>;

    virtual ~IExpeditionMilestones() = default;

    virtual MilestoneEvent& ExpeditionStartedEvent() = 0;
    virtual MilestoneEvent& ExpeditionLoadedEvent() = 0;
    virtual MilestoneEvent& ExpeditionFailedEvent() = 0;
    virtual MilestoneEvent& ExpeditionCompletedEvent() = 0;
    virtual MilestoneEvent& ExpeditionEndedEvent() = 0;

    virtual bool IsExpeditionActive() const = 0;
    // The items collected in the running expedition, in the order first collected.
    virtual std::vector<std::pair<ItemId, int>> CollectedItemsOfExpedition() const = 0;
    // The avatar's deaths in the running expedition; 0 without one.
    virtual std::int32_t CurrentExpeditionDeaths() const = 0;
};

}  // namespace Tundralis::Gameplay::Expeditions
