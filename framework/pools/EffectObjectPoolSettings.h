#pragma once

#include <unordered_map>
#include <vector>

#include "platform/assets/ScriptableObject.h"
#include "platform/core/ClassBase.h"

namespace Engine {
class Template;
}

namespace Brask {

// The kinds of objects the scene's effect pool keeps.
enum class EffectObjectPoolItemType : int {
    Arrow = 0,
    Footprint = 1,
    SniperDecal = 2,
    ShootingRangeDummyEnemy = 3,
    ShootingRangeDummySurvivor = 4,
};

const char* EffectObjectPoolItemTypeName(EffectObjectPoolItemType type);
bool TryParseEffectObjectPoolItemType(std::string_view name, EffectObjectPoolItemType& type);

// One kind of the pool: its template variants and how many copies to make up front.
struct PoolItem {
    EffectObjectPoolItemType _type = EffectObjectPoolItemType::Arrow;
    std::vector<const Engine::Template*> _variantTemplates;
    int _prewarmCount = 0;

    EffectObjectPoolItemType Type() const { return _type; }
    const std::vector<const Engine::Template*>& VariantTemplates() const { return _variantTemplates; }
    int PrewarmCount() const { return _prewarmCount; }
};

// The kinds of the effect pool. Fields: "_poolItems": [{"_type": kind name,
// "_variantTemplates": [template names], "_prewarmCount": n}]. The lookup by
// kind is rebuilt after every read; a repeated kind keeps its first entry.
class EffectObjectPoolSettings : public Engine::ScriptableObject {
public:
    ENGINE_CLASS(EffectObjectPoolSettings, ScriptableObject)
    void ReadFields(Engine::FieldReader& fields) override;

    const std::vector<PoolItem>& PoolItems() const { return _poolItems; }
    void SetPoolItems(std::vector<PoolItem> items);
    const PoolItem* Find(EffectObjectPoolItemType type) const;
    // One of the kind's variants picked at random (every variant can come),
    // or null when the kind has none.
    const Engine::Template* GetRandom(EffectObjectPoolItemType type) const;

private:
    void OnAfterDeserialize();

    std::vector<PoolItem> _poolItems;
    std::unordered_map<int, size_t> _poolItemDict;  // kind -> index into _poolItems
};

}  // namespace Brask
