#pragma once

#include <cstdint>

#include "items/catalogue/RifleSettings.h"
#include "items/inventory/Gun.h"

namespace Tundralis {

// A burst rifle.
class Rifle final : public Gun {
public:
    using Gun::Gun;

    // Null when the settings are of another class (the factory never makes one so).
    const RifleSettings* Settings() const { return dynamic_cast<const RifleSettings*>(&Gun::Settings()); }
    std::int32_t ShootsInBurst() const { return Settings() != nullptr ? Settings()->ShootsInBurst() : 0; }
    float TimeBetweenBursts() const { return Settings() != nullptr ? Settings()->TimeBetweenBursts() : 0.0f; }
};

}  // namespace Tundralis
