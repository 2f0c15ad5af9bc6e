#pragma once

#include "spine/models/ModelDataBase.h"

namespace Tundralis {

// The player's vibrations setting; on until the player turns it off.
class HapticData final : public ModelDataBase {
public:
    Brask::DataGroupKey DataGroupKey() const override { return Brask::DataGroupKey::HapticsModel; }

    bool IsHapticEnabled() const { return _isHapticEnabled; }
    void SetIsHapticEnabled(bool enabled) { _isHapticEnabled = enabled; }

protected:
    void ProvideUpdates() override;
    void OnDataLoaded(const Brask::IModelDataUpdates& data) override;

private:
    bool _isHapticEnabled = true;
};

}  // namespace Tundralis
