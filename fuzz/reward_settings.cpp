// A rewards table read from its remote-configuration text: any text gives a
// table (empty when unreadable), and every indexed definition is found by
// its id, once.
#include <set>

#include "fuzz/support/FuzzSupport.h"
#include "items/rewards/RewardsSettings.h"

FUZZ_TARGET(data, size) {
    const Tundralis::RewardsSettings table = Tundralis::RewardsSettings::Parse(Fuzz::Text(data, size));
    const std::size_t authored = table.items.size() + table.randomItemsOfCategory.size() +
                                 table.randomChanceForItems.size() + table.randomAmountOfItemsOfCategory.size();
    Fuzz::Check(table.AllRewards().size() <= authored, "the index holds more definitions than the table");
    std::set<int> ids;
    for (const Tundralis::RewardSettings* definition : table.AllRewards()) {
        Fuzz::Check(ids.insert(definition->Id()).second, "an id is indexed twice");
        Fuzz::Check(table.Get(definition->Id()) == definition, "an indexed definition is not found by its id");
    }
    return 0;
}
