#pragma once

#include "items/catalogue/RifleSettings.h"
#include "items/inventory/Gun.h"

namespace Tundralis {

// A rifle.
class Rifle final : public Gun {
public:
    using Gun::Gun;
};

}  // namespace Tundralis
