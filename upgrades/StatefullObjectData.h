#pragma once

#include <cstdint>
#include <string>

#include "items/ItemId.h"
#include "platform/core/Event.h"
#include "platform/core/OrderedMap.h"
#include "tasks/IStatefullObjectData.h"
#include "upgrades/StateChangeableObjectSettings.h"

namespace Tundralis {

// The items put into a state-changeable object so far and its timer.
class StatefullObjectData final : public IStatefullObjectData {
public:
    StatefullObjectData(std::string objectId, const StateChangeableObjectSettings& settings)
        : _objectId(std::move(objectId)), _settings(settings) {}

    Engine::Event<const std::string&, ItemId> ItemsApplied;

    const StateChangeableObjectSettings& Settings() const { return _settings; }
    const StateChangeableObjectSettings::ItemPerAmount& AppliedItems() const { return _appliedItems; }
    std::int64_t UpgradeDoneTime() const { return _upgradeDoneTime; }
    void SetUpgradeDoneTime(std::int64_t unixSeconds) { _upgradeDoneTime = unixSeconds; }
    // The timer's whole length, as the settings give it.
    float UpgradingDuration() const { return _settings.TimerDuration(); }

    // Adds to what is there, then raises ItemsApplied.
    void ApplyItems(ItemId item, int count);
    // Replaces what is there (a restore does not add up).
    void SetAppliedItems(ItemId item, int count);
    void ClearAppliedItems() { _appliedItems.clear(); }

    bool AreAllRequiredItemsApplied() const override;
    int GetItemsRequirement(ItemId id) const override;
    int GetAppliedItemsCount(ItemId id) const override;
    const StateChangeableObjectSettings::ItemPerAmount& RequiredItems() const override {
        return _settings.RequiredItems();
    }

private:
    std::string _objectId;
    const StateChangeableObjectSettings& _settings;
    StateChangeableObjectSettings::ItemPerAmount _appliedItems;
    std::int64_t _upgradeDoneTime = 0;
};

}  // namespace Tundralis
