#include "player/world/DropFields.h"

#include <vector>

#include "items/catalogue/EnumField.h"
#include "platform/core/FieldReader.h"

namespace Tundralis::Gameplay {

ItemsDropConfig ReadDropFields(const Engine::FieldReader& fields, std::string_view field) {
    if (!fields.Has(field)) return ItemsDropConfig();
    const Engine::FieldReader drop = fields.Child(field);
    std::vector<ItemDropConfig> items;
    const size_t count = drop.ArraySize("_items");
    for (size_t i = 0; i < count; ++i) {
        const Engine::FieldReader item = drop.Element("_items", i);
        items.emplace_back(EnumField::Read(item, "_itemId", ItemId::Undefined), item.Int("_amount"));
    }
    return ItemsDropConfig(std::move(items));
}

}  // namespace Tundralis::Gameplay
