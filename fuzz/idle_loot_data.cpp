// The idle-loot groups' and the loot deliveries' saved records, read from any
// text: whatever reads writes back to a text that reads as the same records.
#include <string>

#include "crafting/idleloot/IdleLootModelData.h"
#include "crafting/idleloot/LootDeliveryGeneratorModelData.h"
#include "fuzz/support/FuzzSupport.h"

FUZZ_TARGET(data, size) {
    const std::string text(Fuzz::Text(data, size));

    Tundralis::IdleLootModelData groups;
    groups.ReadJson(text);
    Tundralis::IdleLootModelData groupsAgain;
    groupsAgain.ReadJson(groups.ToJson());
    Fuzz::Check(groups.ToJson() == groupsAgain.ToJson(), "the idle-loot groups do not read back", text);

    Tundralis::LootDeliveryGeneratorModelData deliveries;
    deliveries.ReadJson(text);
    Tundralis::LootDeliveryGeneratorModelData deliveriesAgain;
    deliveriesAgain.ReadJson(deliveries.ToJson());
    Fuzz::Check(deliveries.ToJson() == deliveriesAgain.ToJson(), "the deliveries do not read back", text);
    return 0;
}
