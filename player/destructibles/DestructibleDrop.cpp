/*
 * Keeps authored drop lists that are replaced as a whole, either from the scene fields or by lists
 * handed over at run time.
 */
#include "player/destructibles/DestructibleDrop.h"

#include "platform/core/FieldReader.h"
#include "player/world/DropFields.h"

namespace Tundralis::Gameplay {

void DestructibleDrop::Override(const std::vector<ItemsDropConfig>& dropConfigs) {
    // A copy first: the caller may hand over our own list.
    std::vector<ItemsDropConfig> copy = dropConfigs;
    _dropConfig = std::move(copy);
}

void DestructibleDrop::ReadFields(Engine::FieldReader& fields) {
    _dropConfig.clear();
    const size_t states = fields.ArraySize("_dropConfig");
    for (size_t i = 0; i < states; ++i) {
        const Engine::FieldReader state = fields.Element("_dropConfig", i);
        std::vector<ItemDropConfig> items;
        const size_t count = state.ArraySize("_items");
        for (size_t j = 0; j < count; ++j) items.push_back(ReadDropItem(state.Element("_items", j)));
        // A state without items still adds an empty list, because a list's position decides which
        // state change drops it.
        _dropConfig.emplace_back(std::move(items));
    }
}

}  // namespace Tundralis::Gameplay
