#pragma once

#include "platform/core/ClassBase.h"
#include "player/destructibles/DestructibleDropBase.h"

namespace Tundralis::Gameplay {

// Authored drop lists, one per state transition.
class DestructibleDrop : public DestructibleDropBase {
public:
    ENGINE_CLASS(DestructibleDrop, DestructibleDropBase)
    const std::vector<ItemsDropConfig>& Config() const override { return _dropConfig; }
    void Override(const std::vector<ItemsDropConfig>& dropConfigs) override;

    // `_dropConfig`: [{"_items": [{"_itemId": "Wood", "_amount": 5}]}]
    void ReadFields(Engine::FieldReader& fields) override;

private:
    std::vector<ItemsDropConfig> _dropConfig;
};

}  // namespace Tundralis::Gameplay
