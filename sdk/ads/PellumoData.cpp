#include "sdk/ads/PellumoData.h"

namespace Tundralis {

void PellumoData::ProvideUpdates() { AddUpdate(Brask::SimpleDataKey::IsAppRated, _isAppRated); }

void PellumoData::OnDataLoaded(const Brask::IModelDataUpdates& data) {
    // A new game has no value yet: not rated is expected, not an error.
    _isAppRated = data.GetBool(Brask::SimpleDataKey::IsAppRated, false, false);
}

}  // namespace Tundralis
