#include "upgrades/RegisterUpgradesTypes.h"

#include "platform/core/TypeRegistry.h"
#include "upgrades/UpgradableBlocker.h"
#include "upgrades/UpgradableObject.h"
#include "upgrades/UpgradableObjectLevel.h"
#include "upgrades/UpgradableUnlocker.h"

namespace Tundralis {

void RegisterUpgradesTypes(Engine::TypeRegistry& types) {
    types.Register<UpgradableObject>("Tundralis.UpgradableObject");
    types.Register<UpgradableObjectLevel>("Tundralis.UpgradableObjectLevel");
    types.Register<UpgradableBlocker>("Tundralis.UpgradableBlocker");
    types.Register<UpgradableUnlocker>("Tundralis.UpgradableUnlocker");
}

}  // namespace Tundralis
