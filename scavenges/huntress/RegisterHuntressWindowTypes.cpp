#include "scavenges/huntress/RegisterHuntressWindowTypes.h"

#include "platform/core/TypeRegistry.h"
#include "scavenges/huntress/HuntressIdleLootWindowItemView.h"
#include "scavenges/huntress/HuntressScavengeWindowInProgressView.h"

namespace Tundralis {

void RegisterHuntressWindowTypes(Engine::TypeRegistry& types) {
    types.Register<HuntressIdleLootWindowItemView>("Tundralis.HuntressIdleLootWindowItemView");
    types.Register<HuntressScavengeWindowInProgressView>("Tundralis.HuntressScavengeWindowInProgressView");
}

}  // namespace Tundralis
