/*
 * Turns the authored object name into an id and rejects None like an unknown name.
 */
#include "upgrades/UpgradableObjectResourcePackSettings.h"

namespace Tundralis {

bool UpgradableObjectResourcePackSettings::TryGetObjectId(UpgradableObjectId& id) const {
    id = UpgradableObjectId::None;
    return TryParseUpgradableObjectId(upgradableObjectId, id) && id != UpgradableObjectId::None;
}

}  // namespace Tundralis
