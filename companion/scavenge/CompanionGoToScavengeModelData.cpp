/*
 * Writes and reads the hint flag under one shared key; changing it on one side alone loses the
 * flag.
 */
#include "companion/scavenge/CompanionGoToScavengeModelData.h"

#include "framework/save/IModelDataUpdates.h"

namespace Tundralis::Gameplay::Companion {

void CompanionGoToScavengeModelData::ProvideUpdates() {
    AddUpdate(Brask::SimpleDataKey::WasCompanionScavengeButtonHinted, Brask::DataValue(_wasButtonHinted));
}

void CompanionGoToScavengeModelData::OnDataLoaded(const Brask::IModelDataUpdates& data) {
    // Replaces the flag in memory, even one already set by MarkButtonAsHinted.
    _wasButtonHinted = data.GetBool(Brask::SimpleDataKey::WasCompanionScavengeButtonHinted, false, false);
}

}  // namespace Tundralis::Gameplay::Companion
