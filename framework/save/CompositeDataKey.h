/*
 * Defines the fixed set of save key prefixes and the text that each one contributes to a key. The
 * enum gives the numbers, the EnumTraits specialisation pairs each number with its spelling, and
 * the functions below convert between the two. Adding a prefix therefore takes two edits here: an
 * enumerator and its entry in Members.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "framework/EnumTraits.h"

namespace Brask {

// Prefixes of per-object save keys: the member's name followed by the
// object's id. Part of the file format: never rename or renumber.
enum class CompositeDataKey : std::int32_t {
    DataGroupCompositeKey_ = 0,
    Fixable_ = 1,
    SpawnedEntitiesData_ = 2,
    Workshop_ = 3,
    Crafted_ = 4,
    // The numbering jumps from 4 to 7, so a value is not a position: Destructible_ is 7 but sits
    // at index 5 in Members. Look members up by value, and don't loop over the numeric range, as 5
    // and 6 name nothing.
    Destructible_ = 7,
    Purchased_ = 8,
    // This name and the next have no trailing underscore, so an id follows the text directly: id
    // 12 gives ResourcesPacksPurchasesCount12, whereas Fixable_ gives Fixable_12. Adding an
    // underscore for consistency would change the keys.
    ResourcesPacksPurchasesCount = 9,
    CPBoostersPack = 10,
    DailyDealSlotContent_ = 11,
    FirstTimeGemPurchased_ = 12,
    WatchedChestAdDateTime_ = 13,
    NewFeature_ = 14,
    Collectable_ = 15,
    // The underscore is what separates this prefix from the three after it: ResourceTotalAmount_
    // does not begin with Resource_, so matching on the full prefix keeps the groups apart.
    Resource_ = 16,
    ResourceTotalAmount_ = 17,
    ResourceEverCollected_ = 18,
    ResourceIsNew_ = 19,
    EquipmentPrefix_ = 20,
    RegenItemStartTs_ = 21,
    SpecialOffersShownPrefix_ = 22,
    SpecialOffersPendingPrefix_ = 23,
    PerkTierLevel_ = 24,
    BoosterTimeLeft_ = 25,
    BoosterActivatedCount_ = 26,
    SingleEnterTrigger_ = 27,
    SingleExpeditionCargo_ = 28,
    TraderProgress_ = 29,
    BigCrafterSlots_ = 30,
    GunComponentPrefix_ = 31,
    DefenceNpc_ = 32,
    GlobalStatModifierPrefix_ = 33,
};

template <>
struct EnumTraits<CompositeDataKey> {
    static constexpr std::string_view Name = "CompositeDataKey";
    // The compiler does not check this list against the enum, so a forgotten or misspelt entry
    // still builds. The strings are the text that goes into the keys, so they must keep their
    // exact spelling, including the final underscore where there is one.
    static constexpr EnumMember<CompositeDataKey> Members[] = {
        {CompositeDataKey::DataGroupCompositeKey_, "DataGroupCompositeKey_"},
        {CompositeDataKey::Fixable_, "Fixable_"},
        {CompositeDataKey::SpawnedEntitiesData_, "SpawnedEntitiesData_"},
        {CompositeDataKey::Workshop_, "Workshop_"},
        {CompositeDataKey::Crafted_, "Crafted_"},
        {CompositeDataKey::Destructible_, "Destructible_"},
        {CompositeDataKey::Purchased_, "Purchased_"},
        {CompositeDataKey::ResourcesPacksPurchasesCount, "ResourcesPacksPurchasesCount"},
        {CompositeDataKey::CPBoostersPack, "CPBoostersPack"},
        {CompositeDataKey::DailyDealSlotContent_, "DailyDealSlotContent_"},
        {CompositeDataKey::FirstTimeGemPurchased_, "FirstTimeGemPurchased_"},
        {CompositeDataKey::WatchedChestAdDateTime_, "WatchedChestAdDateTime_"},
        {CompositeDataKey::NewFeature_, "NewFeature_"},
        {CompositeDataKey::Collectable_, "Collectable_"},
        {CompositeDataKey::Resource_, "Resource_"},
        {CompositeDataKey::ResourceTotalAmount_, "ResourceTotalAmount_"},
        {CompositeDataKey::ResourceEverCollected_, "ResourceEverCollected_"},
        {CompositeDataKey::ResourceIsNew_, "ResourceIsNew_"},
        {CompositeDataKey::EquipmentPrefix_, "EquipmentPrefix_"},
        {CompositeDataKey::RegenItemStartTs_, "RegenItemStartTs_"},
        {CompositeDataKey::SpecialOffersShownPrefix_, "SpecialOffersShownPrefix_"},
        {CompositeDataKey::SpecialOffersPendingPrefix_, "SpecialOffersPendingPrefix_"},
        {CompositeDataKey::PerkTierLevel_, "PerkTierLevel_"},
        {CompositeDataKey::BoosterTimeLeft_, "BoosterTimeLeft_"},
        {CompositeDataKey::BoosterActivatedCount_, "BoosterActivatedCount_"},
        {CompositeDataKey::SingleEnterTrigger_, "SingleEnterTrigger_"},
        {CompositeDataKey::SingleExpeditionCargo_, "SingleExpeditionCargo_"},
        {CompositeDataKey::TraderProgress_, "TraderProgress_"},
        {CompositeDataKey::BigCrafterSlots_, "BigCrafterSlots_"},
        {CompositeDataKey::GunComponentPrefix_, "GunComponentPrefix_"},
        {CompositeDataKey::DefenceNpc_, "DefenceNpc_"},
        {CompositeDataKey::GlobalStatModifierPrefix_, "GlobalStatModifierPrefix_"},
    };
};

std::string_view NameOf(CompositeDataKey value);
std::string ToString(CompositeDataKey value);
bool TryParse(std::string_view text, CompositeDataKey& value);
// Worth asking for a value cast from a number: the enum has a fixed underlying type, so casting 5
// is legal C++ although no member has that value.
bool IsMember(CompositeDataKey value);
// Every member in declaration order.
const std::vector<CompositeDataKey>& CompositeDataKeyMembers();

struct CompositeDataKeyExtensions {
    // The prefix text (cached); throws std::out_of_range for a number that is
    // no member.
    static const std::string& GetString(CompositeDataKey key);
};

}  // namespace Brask
