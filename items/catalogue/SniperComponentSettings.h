#pragma once

#include "items/catalogue/GunComponentSettings.h"
#include "platform/core/ClassBase.h"

namespace Tundralis {

// A sniper rifle component.
class SniperComponentSettings : public GunComponentSettings {
public:
    ENGINE_CLASS(SniperComponentSettings, GunComponentSettings)
};

}  // namespace Tundralis
