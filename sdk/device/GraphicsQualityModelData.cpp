#include "sdk/device/GraphicsQualityModelData.h"

namespace Tundralis {

void GraphicsQualityModelData::ProvideUpdates() {
    AddUpdate(Brask::SimpleDataKey::GraphicsQualityLevel, _qualityLevel);
    AddUpdate(Brask::SimpleDataKey::WasGraphicsQualityInitialSetupDone, _wasInitialSetupDone);
}

void GraphicsQualityModelData::OnDataLoaded(const Brask::IModelDataUpdates& data) {
    // A first run has neither value: the defaults are expected.
    _qualityLevel = data.GetInt(Brask::SimpleDataKey::GraphicsQualityLevel, DefaultQuality, false);
    // A number that names no level would reach the engine as a quality index it lacks.
    if (_qualityLevel < 0 || _qualityLevel > 2) _qualityLevel = DefaultQuality;
    _wasInitialSetupDone = data.GetBool(Brask::SimpleDataKey::WasGraphicsQualityInitialSetupDone, false, false);
}

}  // namespace Tundralis
