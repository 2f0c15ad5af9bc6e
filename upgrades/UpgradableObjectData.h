#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "items/ItemTypeAmountPair.h"
#include "platform/core/OrderedMap.h"
#include "sdk/notifications/IUpgradableObjectData.h"
#include "sdk/notifications/UpgradableObjectId.h"
#include "sdk/notifications/UpgradableObjectState.h"
#include "tasks/IUpgradableRequirementsDataProvider.h"

namespace Tundralis {

class UpgradableObjectSettings;

// The saved progress of one upgradable object: its level, its state, the
// items handed over for the next upgrade and the running upgrade's done time.
class UpgradableObjectData final : public IUpgradableObjectData, public IUpgradableRequirementsDataProvider {
public:
    using ItemTable = Engine::OrderedMap<ItemId, ItemTypeAmountPair>;

    UpgradableObjectData(UpgradableObjectId id, const UpgradableObjectSettings& settings);

    UpgradableObjectId Id() const { return _id; }
    const UpgradableObjectSettings& Settings() const { return _settings; }
    // "THE " + the settings' name when the settings ask for the article.
    const std::string& Name() const { return _name; }
    const std::string& Icon() const;
    std::string DisplayName() const override { return Name(); }
    std::string DisplayIcon() const override { return Icon(); }

    int Level() const override { return _level; }
    UpgradableObjectState State() const override { return _state; }
    void SetState(UpgradableObjectState state) { _state = state; }
    float UpgradingDuration() const { return _upgradingDuration; }
    void SetUpgradingDuration(float seconds) { _upgradingDuration = seconds; }
    std::int64_t UpgradeDoneTime() const { return _upgradeDoneTime; }
    void SetUpgradeDoneTime(std::int64_t unixSeconds) { _upgradeDoneTime = unixSeconds; }
    bool IsMaxLevelReached() const override;
    int ResourcesPackPurchasesCount() const override { return _resourcesPackPurchasesCount; }
    void SetResourcesPackPurchasesCount(int count) { _resourcesPackPurchasesCount = count; }
    // The milestone the progress view shows (the settings' values); no clip, no milestone.
    bool MilestoneState() const;
    const std::string& MilestoneVideClip() const;
    const std::string& MilestoneVideoFirstFrame() const;
    const std::string& MilestoneName() const;
    glm::vec2 ContentOffset() const;

    const ItemTable& RequiredItemsById() const { return _requiredItemsById; }
    const ItemTable& AppliedItemsById() const { return _appliedItemsById; }
    std::vector<ItemTypeAmountPair> AppliedItems() const;
    std::vector<ItemTypeAmountPair> RequiredItems() const override;

    // Adds the pair to the handed-over items (one entry per item, amounts summed).
    void ApplyItem(const ItemTypeAmountPair& item);
    // Stores the level; below the last level also the level's duration and required items.
    void SetLevel(int level);
    void CalculateRequiredItems();
    void ResetAppliedItems() { _appliedItemsById.clear(); }

    // IUpgradableRequirementsDataProvider
    bool AreAllRequiredItemsApplied() const override;
    int GetItemsRequirement(ItemId id) const override;
    int GetAppliedItemsCount(ItemId id) const override;

private:
    UpgradableObjectId _id;
    const UpgradableObjectSettings& _settings;
    std::string _name;
    int _level = 0;
    UpgradableObjectState _state = UpgradableObjectState::UpgradingNotStarted;
    float _upgradingDuration = 0.0f;
    std::int64_t _upgradeDoneTime = 0;
    int _resourcesPackPurchasesCount = 0;
    ItemTable _requiredItemsById;
    ItemTable _appliedItemsById;
};

}  // namespace Tundralis
