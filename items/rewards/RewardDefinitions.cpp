// The read hooks and code constructors of the reward definitions.
#include "framework/EnumParseHelper.h"
#include "items/rewards/ItemRewardSettings.h"
#include "items/rewards/RandomAmountOfItemsOfCategoryRewardSettings.h"
#include "items/rewards/RandomChanceForItemsRewardSettings.h"
#include "items/rewards/RandomItemsOfCategoryRewardSettings.h"

namespace Tundralis {

namespace {

// The fallback is the value a definition gets when its text names no member of the enum.
template <typename E>
E ParseExact(const std::string& text, E fallback) {
    return Brask::EnumParseHelper::TryParse<E>(text, false, fallback);
}

}  // namespace

// The getter reads only the parsed id, so it is set here directly and a definition built in code
// works without the read hook.
ItemRewardSettings::ItemRewardSettings(ItemId id, int itemAmount)
    : itemId(ItemIdText(id)), amount(itemAmount), _parsedItemId(id) {}

// An unreadable item name ends as Undefined, for which ItemReward generates no items.
void ItemRewardSettings::OnAfterDeserialize() { _parsedItemId = ParseExact(itemId, ItemId::Undefined); }

RandomChanceForItemsRewardSettings::RandomChanceForItemsRewardSettings(ItemId id, int itemAmount, float chance)
    : itemId(ItemIdText(id)), amount(itemAmount), percent(chance), _parsedItemId(id) {}

void RandomChanceForItemsRewardSettings::OnAfterDeserialize() {
    // Undefined here makes the chance reward log an error and give nothing.
    _parsedItemId = ParseExact(itemId, ItemId::Undefined);
}

void RandomItemsOfCategoryRewardSettings::OnAfterDeserialize() {
    _parsedCategory = ParseExact(itemCategory, ItemCategory::Resource);
    // Empty text is tested first because it is a valid way to ask for no filter.
    _parsedFilter = filter.empty() ? ResourceType::Any : ParseExact(filter, ResourceType::Any);
}

// The category's name is stored as text too, so the authored field agrees with the parsed value.
RandomAmountOfItemsOfCategoryRewardSettings::RandomAmountOfItemsOfCategoryRewardSettings(ItemCategory category,
                                                                                         int min, int max)
    : itemCategory(std::string(Brask::EnumName(category))),
      minAmount(min),
      maxAmount(max),
      _parsedCategory(category) {}

void RandomAmountOfItemsOfCategoryRewardSettings::OnAfterDeserialize() {
    // The bounds are not checked here; Generate swaps them if they are reversed.
    _parsedCategory = ParseExact(itemCategory, ItemCategory::Resource);
}

}  // namespace Tundralis
