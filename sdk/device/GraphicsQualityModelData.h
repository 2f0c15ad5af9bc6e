#pragma once

#include "spine/models/ModelDataBase.h"

namespace Tundralis {

// The chosen graphics quality (the level's number) and whether the first-run
// choice has been made for this save.
class GraphicsQualityModelData final : public ModelDataBase {
public:
    static constexpr int DefaultQuality = 2;  // High

    Brask::DataGroupKey DataGroupKey() const override { return Brask::DataGroupKey::GraphicsQualityModel; }

    int QualityLevel() const { return _qualityLevel; }
    void SetQualityLevel(int level) { _qualityLevel = level; }
    bool WasInitialSetupDone() const { return _wasInitialSetupDone; }
    void SetWasInitialSetupDone(bool done) { _wasInitialSetupDone = done; }

protected:
    void ProvideUpdates() override;
    void OnDataLoaded(const Brask::IModelDataUpdates& data) override;

private:
    int _qualityLevel = DefaultQuality;
    bool _wasInitialSetupDone = false;
};

}  // namespace Tundralis
