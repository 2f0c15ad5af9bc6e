#pragma once

#include "items/catalogue/GunSettings.h"
#include "platform/core/ClassBase.h"

namespace Tundralis {

// A weapon meant for an NPC; owned like any gun but never equipped on the player.
class NpcGunSettings : public GunSettings {
public:
    ENGINE_CLASS(NpcGunSettings, GunSettings)
};

}  // namespace Tundralis
