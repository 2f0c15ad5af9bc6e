/*
 * Moves the shown flag between memory and the save under one key.
 */
#include "spine/connection/TutorialModelData.h"

namespace Tundralis {

void TutorialModelData::ProvideUpdates() {
    AddUpdate(Brask::SimpleDataKey::WasInputTutorialShown, _wasInputTutorialShown);
}

void TutorialModelData::OnDataLoaded(const Brask::IModelDataUpdates& data) {
    // A save without this key reads as false, so the tutorial can still start.
    _wasInputTutorialShown = data.GetBool(Brask::SimpleDataKey::WasInputTutorialShown, false, false);
}

}  // namespace Tundralis
