#pragma once

#include <cstdint>
#include <vector>

#include "items/ItemId.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace Engine {
class GameObject;
}

namespace Tundralis::Gameplay {

// A designer's aid: when its scene starts it logs, per area and over all
// areas, how much of each listed resource the breakable objects up to a
// level drop. It changes no game state.
class ResourcesCalculator : public Engine::Component {
public:
    ENGINE_CLASS(ResourcesCalculator, Component)

    // One listed resource: the sum of the area being counted and the sum over all areas.
    struct ItemConfig {
        ItemId _itemId = ItemId::Undefined;
        std::int32_t _amount = 0;
        std::int32_t _ammoutOverall = 0;
    };

    void Set(std::vector<Engine::Ref<Engine::GameObject>> areas, std::vector<ItemId> resources, int levelMax) {
        _areas = std::move(areas);
        _resourcesList = std::move(resources);
        _levelMax = levelMax;
    }
    const std::vector<ItemConfig>& SavedItems() const { return _saveItems; }

    void Start() override;
    // `areas` (object paths), `resourcesList` (item names or numbers), `levelMax`.
    void ReadFields(Engine::FieldReader& fields) override;

private:
    void Calculate();

    std::vector<Engine::Ref<Engine::GameObject>> _areas;
    std::vector<ItemId> _resourcesList;
    int _levelMax = 0;
    std::vector<ItemConfig> _saveItems;
};

}  // namespace Tundralis::Gameplay
