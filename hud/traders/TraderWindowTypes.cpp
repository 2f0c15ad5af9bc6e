/*
 * Pairs three view classes with their dotted names in the engine's type registry. The names are
 * plain strings that the compiler does not check against the classes, so a mismatch would pass the
 * build unnoticed.
 */
#include "hud/traders/TraderWindowTypes.h"

#include "hud/traders/BaseLevelUpgradeCraftItemView.h"
#include "hud/traders/BaseLevelUpgradeItemView.h"
#include "hud/traders/BaseLevelUpgradesTraderWindow.h"
#include "platform/core/TypeRegistry.h"

namespace Tundralis::UI {

void RegisterTraderWindowTypes(Engine::TypeRegistry& types) {
    types.Register<BaseLevelUpgradeCraftItemView>("Tundralis.UI.BaseLevelUpgradeCraftItemView");
    types.Register<BaseLevelUpgradeItemView>("Tundralis.UI.BaseLevelUpgradeItemView");
    types.Register<BaseLevelUpgradesTraderWindow>("Tundralis.UI.BaseLevelUpgradesTraderWindow");
}

}  // namespace Tundralis::UI
