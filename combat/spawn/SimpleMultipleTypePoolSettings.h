#pragma once

#include <optional>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/assets/ScriptableObject.h"
#include "platform/core/ClassBase.h"

namespace Engine {
class Template;
}

namespace Tundralis::EntitiesSpawnSystem {

// The simple pool's items: `_poolItems`, each {"_subType": SimpleObjectType
// class, "_template": template name, "_prewarmCount": int}. The first item
// of a sub-type wins the lookup.
class SimpleMultipleTypePoolSettings : public Engine::ScriptableObject {
public:
    ENGINE_CLASS(SimpleMultipleTypePoolSettings, ScriptableObject)

    struct SimplePoolItem {
        std::optional<std::type_index> SubType;
        const Engine::Template* Template = nullptr;
        int PrewarmCount = 0;
    };

    void ReadFields(Engine::FieldReader& fields) override;
    // For code and tests.
    void SetPoolItems(std::vector<SimplePoolItem> items);

    const std::vector<SimplePoolItem>& PoolItems() const { return _poolItems; }
    const SimplePoolItem* TryGetPoolItem(std::type_index subType) const;

private:
    void Index();

    std::vector<SimplePoolItem> _poolItems;
    std::unordered_map<std::type_index, std::size_t> _bySubType;
};

}  // namespace Tundralis::EntitiesSpawnSystem
