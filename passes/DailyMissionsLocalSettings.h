#pragma once

#include <utility>
#include <vector>

#include "crafting/CrafterId.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/core/ClassBase.h"

namespace Engine {
class FieldReader;
}

namespace Tundralis {

// The daily missions' local table: the crafters whose claimed crafts are no
// crafts (trades and shops).
class DailyMissionsLocalSettings : public Engine::ScriptableObject {
public:
    ENGINE_CLASS(DailyMissionsLocalSettings, ScriptableObject)
    static constexpr const char* kTypeName = "Tundralis.DailyMissionsLocalSettings";

    void ReadFields(Engine::FieldReader& fields) override;

    const std::vector<CrafterId>& CraftersToIgnoreForCountingCrafts() const {
        return _craftersToIgnoreForCountingCrafts;
    }
    void SetCraftersToIgnoreForCountingCrafts(std::vector<CrafterId> crafters) {
        _craftersToIgnoreForCountingCrafts = std::move(crafters);
    }

private:
    std::vector<CrafterId> _craftersToIgnoreForCountingCrafts;
};

}  // namespace Tundralis
