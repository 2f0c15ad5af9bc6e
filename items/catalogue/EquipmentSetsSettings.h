#pragma once

#include <string>
#include <vector>

#include "items/ItemId.h"
#include "items/catalogue/EquipmentSetId.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/core/ClassBase.h"
#include "platform/core/OrderedMap.h"

namespace Tundralis {

// An outfit set: its pieces and the battle pass that offers it.
struct EquipmentSetSettings {
    EquipmentSetId Id = EquipmentSetId::Skier;
    std::string Name;
    std::string RelatedBattlePassGuid;
    std::vector<ItemId> Pieces;
};

// The outfit sets. Set ids and pieces are unique across the asset: a
// repeated one fails the read.
class EquipmentSetsSettings : public Engine::ScriptableObject {
public:
    ENGINE_CLASS(EquipmentSetsSettings, ScriptableObject)
    void ReadFields(Engine::FieldReader& fields) override;

    const std::vector<EquipmentSetSettings>& Sets() const { return _sets; }
    const EquipmentSetSettings* Get(EquipmentSetId id) const;
    // The set that lists the piece; null when none does.
    const EquipmentSetSettings* Get(ItemId piece) const;

private:
    std::vector<EquipmentSetSettings> _sets;
    Engine::OrderedMap<EquipmentSetId, const EquipmentSetSettings*> _setsDict;
    Engine::OrderedMap<ItemId, EquipmentSetId> _itemToSetDict;
};

}  // namespace Tundralis
