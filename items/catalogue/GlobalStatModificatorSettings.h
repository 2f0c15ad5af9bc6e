/*
 * Ties an item to one global stat: ReadFields fills three private values, and the getters return
 * copies, so callers cannot change them.
 */
#pragma once

#include <cstdint>

#include "items/catalogue/ItemSettings.h"
#include "items/inventory/GlobalStat.h"
#include "platform/core/ClassBase.h"

namespace Tundralis {

// An item that raises a game-wide stat once owned.
class GlobalStatModificatorSettings : public ItemSettings {
public:
    ENGINE_CLASS(GlobalStatModificatorSettings, ItemSettings)
    void ReadFields(const Engine::FieldReader& fields) override;

    // The type is qualified because this method's name hides the enum inside the class.
    Tundralis::GlobalStat GlobalStat() const { return _globalStat; }
    std::int32_t StartingLevel() const { return _startingLevel; }
    std::int32_t StartingStatValue() const { return _startingStatValue; }

private:
    Tundralis::GlobalStat _globalStat = Tundralis::GlobalStat::None;
    std::int32_t _startingLevel = 1;
    std::int32_t _startingStatValue = 1;
};

}  // namespace Tundralis
