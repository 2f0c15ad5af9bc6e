#include "spine/progress/GlobalProgressData.h"

namespace Tundralis {

void GlobalProgressData::ProvideUpdates() { AddUpdate(Brask::SimpleDataKey::CurrentSceneIndex, _currentSceneIndex); }

void GlobalProgressData::OnDataLoaded(const Brask::IModelDataUpdates& data) {
    // A negative index points at no scene; it is as unreadable as text.
    _currentSceneIndex = data.GetCount(Brask::SimpleDataKey::CurrentSceneIndex, 0);
}

}  // namespace Tundralis
