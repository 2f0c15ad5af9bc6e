#include "spine/progress/GlobalProgressData.h"

namespace Tundralis {

void GlobalProgressData::ProvideUpdates() { AddUpdate(Brask::SimpleDataKey::CurrentSceneIndex, _currentSceneIndex); }

void GlobalProgressData::OnDataLoaded(const Brask::IModelDataUpdates& data) {
    const std::int32_t index = data.GetInt(Brask::SimpleDataKey::CurrentSceneIndex, 0, false);
    // A negative index points at no scene; it is as unreadable as text.
    _currentSceneIndex = index < 0 ? 0 : index;
}

}  // namespace Tundralis
