/*
 * Reads the pool items and indexes them by sub-type for lookup. Both ways of filling the list end
 * in SetPoolItems, which rebuilds the index with it.
 */
#include "combat/spawn/SimpleMultipleTypePoolSettings.h"

#include "framework/SerializableType.h"
#include "platform/core/FieldReader.h"

namespace Tundralis::EntitiesSpawnSystem {

void SimpleMultipleTypePoolSettings::ReadFields(Engine::FieldReader& fields) {
    std::vector<SimplePoolItem> items;
    for (std::size_t i = 0, n = fields.ArraySize("_poolItems"); i < n; ++i) {
        const Engine::FieldReader entry = fields.Element("_poolItems", i);
        SimplePoolItem item;
        // A name that resolves to no class leaves this empty; the item stays in the list but is
        // not indexed.
        item.SubType = SerializableType::GetTypeFromStr(entry.String("_subType"));
        item.Template = entry.TemplateRef("_template");
        item.PrewarmCount = entry.Int("_prewarmCount");
        items.push_back(item);
    }
    SetPoolItems(std::move(items));
}

void SimpleMultipleTypePoolSettings::SetPoolItems(std::vector<SimplePoolItem> items) {
    _poolItems = std::move(items);
    Index();
}

void SimpleMultipleTypePoolSettings::Index() {
    _bySubType.clear();
    // emplace keeps the first position: for items A, B, A the index holds A at 0 and B at 1.
    // Positions are only valid for the current list, hence the clear above.
    for (std::size_t i = 0; i < _poolItems.size(); ++i)
        if (_poolItems[i].SubType) _bySubType.emplace(*_poolItems[i].SubType, i);
}

const SimpleMultipleTypePoolSettings::SimplePoolItem* SimpleMultipleTypePoolSettings::TryGetPoolItem(
    std::type_index subType) const {
    auto found = _bySubType.find(subType);
    return found == _bySubType.end() ? nullptr : &_poolItems[found->second];
}

}  // namespace Tundralis::EntitiesSpawnSystem
