#include "upgrades/perks/PerksModelData.h"

#include "framework/save/DataKeysHelper.h"

namespace Tundralis {

PerksModelData::PerksModelData() {
    for (size_t i = 0; i < _keys.size(); ++i)
        _keys[i] = Brask::DataKeysHelper::CompositeKeyToString(Brask::CompositeDataKey::PerkTierLevel_) + std::to_string(i);
}

void PerksModelData::ProvideUpdates() {
    for (size_t i = 0; i < _keys.size(); ++i) AddUpdate(_keys[i], _tierLevels[i], true);
}

void PerksModelData::OnDataLoaded(const Brask::IModelDataUpdates& data) {
    for (size_t i = 0; i < _keys.size(); ++i) _tierLevels[i] = data.GetInt(_keys[i], -1, false);
}

}  // namespace Tundralis
