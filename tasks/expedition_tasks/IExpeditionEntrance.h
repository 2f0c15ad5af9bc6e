#pragma once

#include "crafting/ICameraFocusable.h"

namespace Tundralis::Gameplay::Expeditions {

// The hub's expedition entrance as the story tasks frame it; the scene
// component registers in the scene registry as a GUID owner of this type too.
class IExpeditionEntrance : public ICameraFocusable {};

}  // namespace Tundralis::Gameplay::Expeditions
