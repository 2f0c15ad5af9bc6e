/*
 * Picks item ids out of the catalogue by category and finds the draft for an equipment slot. Two
 * of the id sets are cached in function-local statics shared by the whole program, filled by
 * Collect on first use and emptied by ResetCachedIds. The obsolete ids are a separate shared set
 * that the reset leaves alone.
 */
#include "items/catalogue/ItemIdHelper.h"

#include <optional>

#include "items/ItemsLog.h"
#include "items/catalogue/DraftSettings.h"

namespace Tundralis {

namespace {

// An empty optional means "not built yet". A set that was built and came out empty is therefore
// kept too and not collected again.
std::optional<ItemIdHelper::IdSet>& CommonIds() {
    static std::optional<ItemIdHelper::IdSet> ids;
    return ids;
}

std::optional<ItemIdHelper::IdSet>& EquipmentIds() {
    static std::optional<ItemIdHelper::IdSet> ids;
    return ids;
}

// Walks the named members of ItemId rather than the dictionary, so an entry whose id has no named
// member is left out. Undefined and null entries are skipped.
template <typename Predicate>
ItemIdHelper::IdSet Collect(const ItemsSettings::Dictionary& items, Predicate keep) {
    ItemIdHelper::IdSet ids;
    for (const auto& member : Brask::EnumTraits<ItemId>::Members) {
        if (member.value == ItemId::Undefined) continue;
        auto it = items.find(member.value);
        if (it != items.end() && it->second != nullptr && keep(it->second->Category())) ids.insert(member.value);
    }
    return ids;
}

}  // namespace

// The returned reference points into the cache and must not be kept across ResetCachedIds, which
// destroys the set.
const ItemIdHelper::IdSet& ItemIdHelper::GetAllCommonItemIds(const ItemsSettings::Dictionary& items) {
    if (!CommonIds()) {
        CommonIds() = Collect(items, [](ItemCategory category) {
            return category != ItemCategory::Equipment && category != ItemCategory::GunComponents &&
                   category != ItemCategory::BaseLevelUpgrade;
        });
    }
    return *CommonIds();
}

const ItemIdHelper::IdSet& ItemIdHelper::GetAllEquipmentIds(const ItemsSettings::Dictionary& items) {
    if (!EquipmentIds())
        EquipmentIds() = Collect(items, [](ItemCategory category) { return category == ItemCategory::Equipment; });
    return *EquipmentIds();
}

ItemIdHelper::IdSet ItemIdHelper::GetAllGunComponentIds(const ItemsSettings::Dictionary& items) {
    return Collect(items, [](ItemCategory category) { return category == ItemCategory::GunComponents; });
}

// Starts empty and is handed out as a mutable reference, so whatever callers insert is what
// IsObsolete sees.
ItemIdHelper::IdSet& ItemIdHelper::ObsoleteIds() {
    static IdSet ids;
    return ids;
}

bool ItemIdHelper::IsObsolete(ItemId id) { return ObsoleteIds().contains(id); }

ItemId ItemIdHelper::GetDraftIdForSlot(EquipmentSlot slot, const std::vector<const DraftSettings*>& drafts) {
    for (const DraftSettings* draft : drafts)
        if (draft != nullptr && draft->GetEquipmentSlot() == slot) return draft->Id();
    ItemsLog::Error("Draft id for slot could not be found");
    // DraftTop is also a real id, so the value alone doesn't tell a caller that the search missed.
    return ItemId::DraftTop;
}

// Borrows the raw pointers for the length of the call so that both overloads share one search;
// ownership stays with the list.
ItemId ItemIdHelper::GetDraftIdForSlot(EquipmentSlot slot, const ItemsSettings::List<DraftSettings>& drafts) {
    std::vector<const DraftSettings*> view;
    view.reserve(drafts.size());
    for (const auto& draft : drafts) view.push_back(draft.get());
    return GetDraftIdForSlot(slot, view);
}

// reset, not clear: a cleared set would still count as built and stay empty.
void ItemIdHelper::ResetCachedIds() {
    CommonIds().reset();
    EquipmentIds().reset();
}

}  // namespace Tundralis
