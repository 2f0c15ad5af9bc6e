/*
 * Holds the saved queue of a big crafter. CraftModel appends slots, moves them through their
 * states as the clock passes their start and end, and erases them once claimed.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "crafting/SlotState.h"
#include "crafting/WorkshopId.h"

namespace Tundralis {

// One queued big-crafter craft.
class BigCrafterSlotDataSerializable {
public:
    BigCrafterSlotDataSerializable() = default;
    BigCrafterSlotDataSerializable(Tundralis::WorkshopId workshop, std::int64_t start, SlotState state)
        : _workshopId(workshop), _craftStartTime(start), _state(state) {}

    Tundralis::WorkshopId WorkshopId() const { return _workshopId; }
    std::int64_t CraftStartTime() const { return _craftStartTime; }
    // Moves the start earlier; a negative value would move it later.
    void SubtractFromStartTime(std::int64_t seconds) { _craftStartTime -= seconds; }
    SlotState State() const { return _state; }
    void SetState(SlotState state) { _state = state; }

private:
    Tundralis::WorkshopId _workshopId = Tundralis::WorkshopId::None;
    std::int64_t _craftStartTime = 0;
    SlotState _state = SlotState::Pending;
};

// A big crafter's queue, in order.
struct BigCrafterSlotsDataSerializable {
    // Positions serve as slot indexes, so erasing one shifts those behind it down.
    std::vector<BigCrafterSlotDataSerializable> _slots;
};

}  // namespace Tundralis
