/*
 * Copies the finished object's icon and name, so the section does not need the object's data
 * afterwards.
 */
#include "upgrades/windows/ObjectUpdateCompletedViewModel.h"

#include "upgrades/UpgradableObjectData.h"

namespace Tundralis {

ObjectUpdateCompletedViewModel::ObjectUpdateCompletedViewModel(const UpgradableObjectData& object)
    : _objectIcon(object.Icon()), _labelText(object.Name()) {}

}  // namespace Tundralis
