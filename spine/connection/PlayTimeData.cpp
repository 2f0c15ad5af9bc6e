#include "spine/connection/PlayTimeData.h"

namespace Tundralis {

void PlayTimeData::ProvideUpdates() { AddUpdate(Brask::SimpleDataKey::PlayTimeStat, _secondsPlayed); }

void PlayTimeData::OnDataLoaded(const Brask::IModelDataUpdates& data) {
    // A new game has no value yet: 0 is expected, not an error.
    _secondsPlayed = data.GetLong(Brask::SimpleDataKey::PlayTimeStat, 0, false);
}

}  // namespace Tundralis
