#pragma once

#include "items/catalogue/GunSettings.h"
#include "platform/core/ClassBase.h"

namespace Tundralis {

// A rifle.
class RifleSettings : public GunSettings {
public:
    ENGINE_CLASS(RifleSettings, GunSettings)
};

}  // namespace Tundralis
