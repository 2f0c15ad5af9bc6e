/*
 * Reads the one landing spot that GetDestination then hands back for any item id.
 */
#include "upgrades/windows/WeaponTraderItemFlightDestination.h"

#include "platform/core/FieldReader.h"

namespace Tundralis::UI {

void WeaponTraderItemFlightDestination::ReadFields(Engine::FieldReader& fields) {
    fields.Reference("_upgradableItemsFlightDestination", _upgradableItemsFlightDestination);
}

}  // namespace Tundralis::UI
