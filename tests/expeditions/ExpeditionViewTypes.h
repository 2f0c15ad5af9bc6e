#pragma once

#include "expeditions/RegisterExpeditionsTypes.h"
#include "items/RegisterItemsTypes.h"
#include "platform/core/TypeRegistry.h"
#include "platform/ui/RegisterPlatformUiInputTypes.h"
#include "platform/ui/RegisterPlatformUiTypes.h"
#include "scavenges/RegisterScavengesTypes.h"
#include "spine/RegisterSpineTypes.h"
#include "ui_framework/RegisterUiFrameworkTypes.h"

namespace ExpeditionsTests {

// The types the expedition views' templates are built of: the widgets and
// their input, the UI framework, the spine, the items, the scavenges and the
// expeditions.
inline void RegisterExpeditionViewTypes() {
    auto& types = Engine::TypeRegistry::Global();
    Engine::RegisterPlatformUiTypes(types);
    Engine::RegisterPlatformUiInputTypes(types);
    Brask::UICore::RegisterUiFrameworkTypes(types);
    Tundralis::RegisterSpineTypes(types);
    Tundralis::RegisterItemsTypes(types);
    Tundralis::RegisterScavengesTypes(types);
    Tundralis::Gameplay::RegisterExpeditionsTypes(types);
}

}  // namespace ExpeditionsTests
