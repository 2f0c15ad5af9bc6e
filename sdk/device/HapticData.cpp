#include "sdk/device/HapticData.h"

namespace Tundralis {

void HapticData::ProvideUpdates() { AddUpdate(Brask::SimpleDataKey::IsHapticEnabled, _isHapticEnabled); }

void HapticData::OnDataLoaded(const Brask::IModelDataUpdates& data) {
    // A new game has no value yet: on is expected, not an error.
    _isHapticEnabled = data.GetBool(Brask::SimpleDataKey::IsHapticEnabled, true, false);
}

}  // namespace Tundralis
