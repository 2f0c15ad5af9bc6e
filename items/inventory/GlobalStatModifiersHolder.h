#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "items/inventory/GlobalStatModificator.h"
#include "items/inventory/ItemInstancesHolderBase.h"
#include "platform/core/OrderedMap.h"

namespace Tundralis {

class ItemsSettings;

// The owned global stat modifiers by id, in creation order, and their save
// texts: per id the records "id,level,statLevel,new" joined by ';'.
class GlobalStatModifiersHolder final : public ItemInstancesHolderBase {
public:
    explicit GlobalStatModifiersHolder(const ItemsSettings* itemsSettings);

    // Ids in dictionary order, each id's modifiers in order.
    std::vector<GlobalStatModificator*> All() const;
    const std::vector<std::unique_ptr<GlobalStatModificator>>& GetAll(ItemId id) const;
    bool Has(ItemId id) const;
    GlobalStatModificator* Get(ItemId id) const;
    // Null, logged, for an id whose settings are no modifier's.
    GlobalStatModificator* Create(ItemId itemId, bool add, bool isNew);
    void AddItem(ItemId id, std::unique_ptr<GlobalStatModificator> item);
    void Remove(const GlobalStatModificator& item);

    // Built in the one shared builder: valid until the next build.
    const std::string& CreateSaveString(ItemId id) const;
    // A bad record is skipped and the later ones still read; nothing is marked dirty.
    void LoadFromString(std::string_view data);

    // IItemInstancesHolder
    const std::vector<ItemId>& KnownIds() const override {
        static const std::vector<ItemId> none;
        return none;
    }
    IItem* GetFirst(ItemId id) override { return Get(id); }
    IItem* CreateNew(ItemId id) override { return Create(id, true, false); }
    void Load(ItemId, const std::string& savedText) override { LoadFromString(savedText); }
    std::string GetSaveText(ItemId id) const override { return CreateSaveString(id); }

private:
    std::unique_ptr<GlobalStatModificator> Make(ItemId id, bool isNew, std::int32_t level, std::int32_t statLevel,
                                                bool useStartingValues) const;
    void Append(ItemId id, std::unique_ptr<GlobalStatModificator> item);

    const ItemsSettings* _itemsSettings;
    Engine::OrderedMap<ItemId, std::vector<std::unique_ptr<GlobalStatModificator>>> _itemsById;
    std::unique_ptr<GlobalStatModificator> _unowned;
};

}  // namespace Tundralis
