#pragma once

#include "spine/models/ModelDataBase.h"

namespace Tundralis::Gameplay {

// The saved sound and music switches, both on by default.
class AudioData final : public ModelDataBase {
public:
    Brask::DataGroupKey DataGroupKey() const override { return Brask::DataGroupKey::AudioModel; }

    bool IsSoundEnabled = true;
    bool IsMusicEnabled = true;

protected:
    void ProvideUpdates() override;
    void OnDataLoaded(const Brask::IModelDataUpdates& data) override;
};

}  // namespace Tundralis::Gameplay
