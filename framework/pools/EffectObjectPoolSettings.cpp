/*
 * Turns the authored list of pool kinds into PoolItem records and answers lookups by kind.
 * ReadFields builds the complete list first and passes it to SetPoolItems, which stores it and
 * rebuilds the index that Find searches; GetRandom goes through Find. The index holds positions in
 * _poolItems, so the list must not change without a rebuild.
 */
#include "framework/pools/EffectObjectPoolSettings.h"

#include "platform/core/ContentError.h"
#include "platform/core/FieldReader.h"
#include "platform/core/Random.h"
#include "platform/core/Runtime.h"

namespace Brask {

namespace {
// Indexed by the enum's numeric value, so the order must follow EffectObjectPoolItemType. A new
// kind also needs the bound of 5 raised in both functions below.
constexpr const char* kNames[] = {"Arrow", "Footprint", "SniperDecal", "ShootingRangeDummyEnemy",
                                  "ShootingRangeDummySurvivor"};
}

const char* EffectObjectPoolItemTypeName(EffectObjectPoolItemType type) {
    const int index = static_cast<int>(type);
    return index >= 0 && index < 5 ? kNames[index] : "";
}

// The match is exact and case-sensitive. On failure type keeps the value it came in with.
bool TryParseEffectObjectPoolItemType(std::string_view name, EffectObjectPoolItemType& type) {
    for (int i = 0; i < 5; ++i)
        if (name == kNames[i]) {
            type = static_cast<EffectObjectPoolItemType>(i);
            return true;
        }
    return false;
}

void EffectObjectPoolSettings::ReadFields(Engine::FieldReader& fields) {
    std::vector<PoolItem> items;
    const size_t count = fields.ArraySize("_poolItems");
    for (size_t i = 0; i < count; ++i) {
        const Engine::FieldReader entry = fields.Element("_poolItems", i);
        PoolItem item;
        const std::string type = entry.String("_type");
        if (!TryParseEffectObjectPoolItemType(type, item._type)) entry.Fail("_type", "unknown kind '" + type + "'");
        for (const std::string& name : entry.Strings("_variantTemplates")) {
            try {
                item._variantTemplates.push_back(&Engine::Runtime::Current().LoadTemplate(name));
            } catch (const Engine::ContentError& error) {
                // Reported through the entry, which ties the load error to the field that named
                // the template.
                entry.Fail("_variantTemplates", error.what());
            }
        }
        item._prewarmCount = entry.Int("_prewarmCount", 0);
        // A count of 0 without templates is accepted; GetRandom then gives null for that kind.
        if (item._prewarmCount > 0 && item._variantTemplates.empty())
            entry.Fail("_variantTemplates", "a kind with copies made up front needs a template");
        items.push_back(std::move(item));
    }
    SetPoolItems(std::move(items));
}

void EffectObjectPoolSettings::SetPoolItems(std::vector<PoolItem> items) {
    _poolItems = std::move(items);
    OnAfterDeserialize();
}

void EffectObjectPoolSettings::OnAfterDeserialize() {
    _poolItemDict.clear();
    // emplace does not overwrite: with Arrow at positions 0 and 2, Arrow stays mapped to 0.
    for (size_t i = 0; i < _poolItems.size(); ++i) _poolItemDict.emplace(static_cast<int>(_poolItems[i]._type), i);
}

const PoolItem* EffectObjectPoolSettings::Find(EffectObjectPoolItemType type) const {
    const auto found = _poolItemDict.find(static_cast<int>(type));
    // The pointer leads into _poolItems and is good only until the next SetPoolItems.
    return found == _poolItemDict.end() ? nullptr : &_poolItems[found->second];
}

const Engine::Template* EffectObjectPoolSettings::GetRandom(EffectObjectPoolItemType type) const {
    const PoolItem* item = Find(type);
    if (item == nullptr || item->_variantTemplates.empty()) return nullptr;
    const int count = static_cast<int>(item->_variantTemplates.size());
    return item->_variantTemplates[static_cast<size_t>(Engine::Random::Range(0, count))];
}

}  // namespace Brask
