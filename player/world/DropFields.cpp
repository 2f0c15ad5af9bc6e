/*
 * Reads an authored drop into its config: ReadDropFields walks the item array in order and
 * ReadDropItem checks and builds one entry.
 */
#include "player/world/DropFields.h"

#include <string>
#include <vector>

#include "items/catalogue/EnumField.h"
#include "platform/core/FieldReader.h"

namespace Tundralis::Gameplay {

ItemsDropConfig ReadDropFields(const Engine::FieldReader& fields, std::string_view field) {
    // A missing field means an empty drop, not an error.
    if (!fields.Has(field)) return ItemsDropConfig();
    const Engine::FieldReader drop = fields.Child(field);
    std::vector<ItemDropConfig> items;
    const size_t count = drop.ArraySize("_items");
    for (size_t i = 0; i < count; ++i) items.push_back(ReadDropItem(drop.Element("_items", i)));
    return ItemsDropConfig(std::move(items));
}

ItemDropConfig ReadDropItem(const Engine::FieldReader& item) {
    const int amount = item.Int("_amount");
    // An amount of 0 passes; -1 is reported against `_amount`.
    if (amount < 0) item.Fail("_amount", "expected an amount from 0 on, not " + std::to_string(amount));
    return ItemDropConfig(EnumField::Read(item, "_itemId", ItemId::Undefined), amount);
}

}  // namespace Tundralis::Gameplay
