#pragma once

#include "items/catalogue/ShotgunSettings.h"
#include "items/inventory/Gun.h"

namespace Tundralis {

// A spread gun.
class Shotgun final : public Gun {
public:
    using Gun::Gun;

    // Null when the settings are of another class (the factory never makes one so).
    const ShotgunSettings* Settings() const { return dynamic_cast<const ShotgunSettings*>(&Gun::Settings()); }
};

}  // namespace Tundralis
