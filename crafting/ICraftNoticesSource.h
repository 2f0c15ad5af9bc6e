#pragma once

#include <optional>
#include <vector>

#include "crafting/WorkshopInfo.h"
#include "items/ItemId.h"
#include "platform/core/Event.h"

namespace Tundralis {

// What the HUD's notices read of the craft model's workshops.
class ICraftNoticesSource {
public:
    virtual ~ICraftNoticesSource() = default;

    // Each workshop once.
    virtual std::vector<WorkshopInfo> DistinctWorkshopInfos() const = 0;
    // The workshop with its representation; none when the id has none.
    virtual std::optional<WorkshopInfo> GetPrimaryWorkshopInfo(WorkshopId workshop) const = 0;
    // (workshop, crafted item): a craft's time has run out.
    virtual Engine::Event<WorkshopId, ItemId>& CraftFinished() = 0;
};

}  // namespace Tundralis
