/*
 * Keeps one object's level, the items its next upgrade requires and the items already applied, and
 * tells from these whether the upgrade may start. SetLevel refreshes the duration and requirements
 * from the settings, and AreAllRequiredItemsApplied compares the two item tables. The settings are
 * held by reference, and several getters return references into them, so they must outlive this
 * object.
 */
#include "upgrades/UpgradableObjectData.h"

#include "upgrades/UpgradableObjectsSettings.h"

namespace Tundralis {

namespace {

// Keeps one entry per item id: the first pair is stored as it is, a later one is merged into it,
// so 3 and then 2 of the same item give one entry of 5.
void AddSummed(UpgradableObjectData::ItemTable& table, const ItemTypeAmountPair& item) {
    auto found = table.find(item.Id());
    if (found == table.end()) table.insert(item.Id(), item);
    else found->second = ItemTypeAmountPair(item.Id(), found->second.Amount() + item.Amount());
}

std::vector<ItemTypeAmountPair> Values(const UpgradableObjectData::ItemTable& table) {
    std::vector<ItemTypeAmountPair> values;
    values.reserve(table.size());
    for (const auto& entry : table) values.push_back(entry.second);
    return values;
}

// An item without an entry counts as 0.
int AmountOf(const UpgradableObjectData::ItemTable& table, ItemId id) {
    auto found = table.find(id);
    return found == table.end() ? 0 : found->second.Amount();
}

}  // namespace

UpgradableObjectData::UpgradableObjectData(UpgradableObjectId id, const UpgradableObjectSettings& settings)
    : _id(id), _settings(settings), _name(settings._addArticleToName ? "THE " + settings._name : settings._name) {}

const std::string& UpgradableObjectData::Icon() const { return _settings._icon; }

bool UpgradableObjectData::IsMaxLevelReached() const { return _level >= _settings.MaxLevel(); }

bool UpgradableObjectData::MilestoneState() const { return !_settings._milestoneVideClip.empty(); }
const std::string& UpgradableObjectData::MilestoneVideClip() const { return _settings._milestoneVideClip; }
const std::string& UpgradableObjectData::MilestoneVideoFirstFrame() const { return _settings._milestoneVideoFirstFrame; }
const std::string& UpgradableObjectData::MilestoneName() const { return _settings._milestoneName; }
glm::vec2 UpgradableObjectData::ContentOffset() const { return _settings._contentOffset; }

std::vector<ItemTypeAmountPair> UpgradableObjectData::AppliedItems() const { return Values(_appliedItemsById); }
std::vector<ItemTypeAmountPair> UpgradableObjectData::RequiredItems() const { return Values(_requiredItemsById); }

void UpgradableObjectData::ApplyItem(const ItemTypeAmountPair& item) { AddSummed(_appliedItemsById, item); }

// Applied items are left alone here; a caller that begins a new level clears them through
// ResetAppliedItems.
void UpgradableObjectData::SetLevel(int level) {
    _level = level;
    // At the last level the previous duration and requirements stay.
    if (IsMaxLevelReached()) return;
    const ObjectUpgradeSettings* upgrade = _settings.GetUpgradeSettingsForLevel(level);
    // Without upgrade settings for the level the duration is 0 and the requirement table ends up
    // empty.
    _upgradingDuration = upgrade != nullptr ? upgrade->_duration : 0.0f;
    CalculateRequiredItems();
}

void UpgradableObjectData::CalculateRequiredItems() {
    // Cleared first, because AddSummed would otherwise add the same requirements again on a
    // repeated call.
    _requiredItemsById.clear();
    const ObjectUpgradeSettings* upgrade = _settings.GetUpgradeSettingsForLevel(_level);
    if (upgrade == nullptr) return;
    for (const ItemTypeAmountPair& item : upgrade->_requiredItems) AddSummed(_requiredItemsById, item);
}

bool UpgradableObjectData::AreAllRequiredItemsApplied() const {
    // Surplus is accepted: with 5 required, 7 applied passes and 4 fails. An empty requirement
    // table gives true.
    for (const auto& entry : _requiredItemsById)
        if (AmountOf(_appliedItemsById, entry.first) < entry.second.Amount()) return false;
    return true;
}

int UpgradableObjectData::GetItemsRequirement(ItemId id) const { return AmountOf(_requiredItemsById, id); }
int UpgradableObjectData::GetAppliedItemsCount(ItemId id) const { return AmountOf(_appliedItemsById, id); }

}  // namespace Tundralis
