/*
 * Collects what the weapon trader's window works with from one models holder into a struct of
 * borrowed pointers that is passed on by value.
 */
#include "upgrades/weapontrader/WeaponTraderContext.h"

#include "composition/session/ICloudUploadRequester.h"
#include "crafting/idleloot/IStoreBuyer.h"
#include "hud/HolderModels.h"
#include "hud/flying/FlyingResourcesFacadeModel.h"
#include "spine/settings/SettingsModel.h"
#include "tasks/core/IGameplaySessionTasks.h"
#include "upgrades/WeaponTraderModel.h"

namespace Tundralis::UI {

WeaponTraderContext WeaponTraderContext::Of(IModelsHolder& models) {
    WeaponTraderContext c;
    // Assigning through the base reference fills just the inherited part; the fields added by this
    // struct follow one by one.
    static_cast<CrafterWindowContext&>(c) = CrafterWindowContext::Of(models);
    c.views = ItemViewSettings::From(FindHolderModel<SettingsModel>(models));
    c.weaponTrader = FindHolderModel<WeaponTraderModel>(models);
    c.session = FindHolderModel<IGameplaySessionTasks>(models);
    c.store = FindHolderModel<IStoreBuyer>(models);
    c.cloud = FindHolderModel<ICloudUploadRequester>(models);
    // Without the flying model the function stays empty, and calling an empty std::function
    // throws, so callers have to test it first.
    if (FlyingResourcesFacadeModel* flying = FindHolderModel<FlyingResourcesFacadeModel>(models))
        c.flyToDestination = [flying](ItemId item, int count, glm::vec3 origin, IResourcesFlightDestination& destination) {
            flying->StartFlightToCustomDestination(item, count, origin, destination);
        };
    return c;
}

}  // namespace Tundralis::UI
