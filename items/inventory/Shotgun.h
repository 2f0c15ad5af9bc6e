#pragma once

#include "items/catalogue/ShotgunSettings.h"
#include "items/inventory/Gun.h"

namespace Tundralis {

// A shotgun.
class Shotgun final : public Gun {
public:
    using Gun::Gun;
};

}  // namespace Tundralis
