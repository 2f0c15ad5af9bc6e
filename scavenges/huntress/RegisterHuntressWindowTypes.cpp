/*
 * Registers the scene components of the huntress scavenge window by name, then the screen that
 * goes with them. Kept apart from RegisterHuntressTypes, so the gameplay types can be registered
 * without the window.
 */
#include "scavenges/huntress/RegisterHuntressWindowTypes.h"

#include "platform/core/TypeRegistry.h"
#include "scavenges/huntress/HuntressIdleLootWindowItemView.h"
#include "scavenges/huntress/HuntressScavengeScreen.h"
#include "scavenges/huntress/HuntressScavengeWindow.h"
#include "scavenges/huntress/HuntressScavengeWindowInProgressView.h"
#include "scavenges/huntress/HuntressScavengeWindowRequirementsView.h"

namespace Tundralis {

void RegisterHuntressWindowTypes(Engine::TypeRegistry& types) {
    types.Register<HuntressIdleLootWindowItemView>("Tundralis.HuntressIdleLootWindowItemView");
    types.Register<HuntressScavengeWindowInProgressView>("Tundralis.HuntressScavengeWindowInProgressView");
    types.Register<HuntressScavengeWindowRequirementsView>("Tundralis.HuntressScavengeWindowRequirementsView");
    types.Register<HuntressScavengeWindow>("Tundralis.HuntressScavengeWindow");
    // The screen's registration takes no type registry, unlike the components above.
    RegisterHuntressScavengeScreen();
}

}  // namespace Tundralis
