#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "items/ItemId.h"
#include "spine/models/ModelDataBase.h"

namespace Tundralis {

// The saved refill clocks (data group RegenerateItemsModel): per renewable id,
// the Unix second at which its current unit started; 0 while none runs.
class RenewableItemsModelData final : public ModelDataBase {
public:
    explicit RenewableItemsModelData(std::vector<ItemId> renewableItems);

    Brask::DataGroupKey DataGroupKey() const override { return Brask::DataGroupKey::RegenerateItemsModel; }

    // "RegenItemStartTs_" directly followed by the decimal id.
    static std::string GetKey(ItemId id);

    const std::map<ItemId, std::int64_t>& ItemRegenStartDictionary() const { return _itemRegenStartDictionary; }
    // 0 for an id that is not renewable.
    std::int64_t GetStart(ItemId id) const;
    // Ignored for an id that is not renewable: the set is fixed at construction.
    void SetStart(ItemId id, std::int64_t unixSeconds);

protected:
    void ProvideUpdates() override;
    void OnDataLoaded(const Brask::IModelDataUpdates& data) override;

private:
    std::vector<ItemId> _renewableItems;
    // Each item's key, in the items' order, made once: a save builds no key texts.
    std::vector<std::string> _keys;
    std::map<ItemId, std::int64_t> _itemRegenStartDictionary;
};

}  // namespace Tundralis
