/*
 * Gives shovels a settings type of their own, with nothing added to the gathering tool base.
 */
#pragma once

#include "items/catalogue/GatheringToolItemSettings.h"
#include "platform/core/ClassBase.h"

namespace Tundralis {

// A shovel level.
class ShovelToolItemSettings : public GatheringToolItemSettings {
public:
    ENGINE_CLASS(ShovelToolItemSettings, GatheringToolItemSettings)
};

}  // namespace Tundralis
