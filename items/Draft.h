/*
 * Joins the counted Item with the IDraft view. Both inherit IItem virtually, so Item's
 * implementations serve both views and only the slot is added, read from the settings.
 */
#pragma once

#include <cstdint>

#include "items/IDraft.h"
#include "items/Item.h"
#include "items/catalogue/DraftSettings.h"

namespace Tundralis {

// A counted draft of one equipment slot.
class Draft : public Item, public IDraft {
public:
    Draft(const DraftSettings& settings, std::int32_t amount, std::int64_t total, bool wasEverCollected, bool isNew)
        : Item(settings, amount, total, wasEverCollected, isNew), _draftSettings(settings) {}

    EquipmentSlot GetEquipmentSlot() const override { return _draftSettings.GetEquipmentSlot(); }

private:
    // Held by reference, so the record must outlive the draft.
    const DraftSettings& _draftSettings;
};

}  // namespace Tundralis
