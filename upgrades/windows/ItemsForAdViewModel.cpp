/*
 * Supplies the advert offer with its test for an upgradable object: the state is looked up at each
 * call, and a missing model or unknown object counts as not waiting. The test captures copies
 * instead of this, since the base constructor already calls it.
 */
#include "upgrades/windows/ItemsForAdViewModel.h"

#include "upgrades/UpgradableObjectData.h"
#include "upgrades/UpgradableObjectsModel.h"

namespace Tundralis {

ItemsForAdViewModel::ItemsForAdViewModel(const UpgradeObjectWindowContext& context, ItemId item, int amount,
                                         UpgradableObjectId objectId)
    : ItemsForAdOffer(context, item, amount, [objects = context.objects, objectId] {
          const UpgradableObjectData* data = objects != nullptr ? objects->GetUpgradableObject(objectId, true) : nullptr;
          return data != nullptr && data->State() == UpgradableObjectState::UpgradingNotStarted;
      }) {}

}  // namespace Tundralis
