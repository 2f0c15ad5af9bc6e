#pragma once

#include "items/catalogue/GunSettings.h"

namespace Tundralis {

// A weapon meant for an NPC; owned like any gun but never equipped on the player.
class NpcGunSettings : public GunSettings {};

}  // namespace Tundralis
