/*
 * Copies an offer's id, level and icon once at construction, so later reads come from the object's
 * own members and never go back to the offer.
 */
#include "upgrades/windows/BaseProgressableTypeViewModel.h"

#include "upgrades/windows/IProgressableUpgradeAvailableViewModel.h"

namespace Tundralis {

BaseProgressableTypeViewModel::BaseProgressableTypeViewModel(const IProgressableUpgradeAvailableViewModel& offer,
                                                             IModelsHolder* models)
    : _id(offer.Id()), _level(offer.Level()), _icon(offer.Icon()), _models(models) {}

}  // namespace Tundralis
