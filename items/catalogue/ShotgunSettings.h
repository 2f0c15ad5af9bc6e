#pragma once

#include "items/catalogue/GunSettings.h"
#include "platform/core/ClassBase.h"

namespace Tundralis {

// A shotgun.
class ShotgunSettings : public GunSettings {
public:
    ENGINE_CLASS(ShotgunSettings, GunSettings)
};

}  // namespace Tundralis
