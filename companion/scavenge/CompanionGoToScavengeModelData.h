#pragma once

#include "spine/models/ModelDataBase.h"

namespace Tundralis::Gameplay::Companion {

// The dog scavenge button's saved flag (group CompanionGoToScavengeModel):
// once the player has pressed it, its press hint is no longer forced.
class CompanionGoToScavengeModelData : public ModelDataBase {
public:
    Brask::DataGroupKey DataGroupKey() const override { return Brask::DataGroupKey::CompanionGoToScavengeModel; }

    bool WasButtonHinted() const { return _wasButtonHinted; }
    void SetWasButtonHinted(bool hinted) { _wasButtonHinted = hinted; }
    void MarkButtonAsHinted() { _wasButtonHinted = true; }

protected:
    void ProvideUpdates() override;
    void OnDataLoaded(const Brask::IModelDataUpdates& data) override;

private:
    bool _wasButtonHinted = false;
};

}  // namespace Tundralis::Gameplay::Companion
