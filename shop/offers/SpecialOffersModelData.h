#pragma once

#include <set>

#include "hud/gameplay/SpecialOffer.h"
#include "spine/models/ModelDataBase.h"

namespace Tundralis {

// The offers whose window was shown once, each as
// "SpecialOffersShownPrefix_<offer>" = true in the SpecialOffersModel group.
class SpecialOffersModelData final : public ModelDataBase {
public:
    Brask::DataGroupKey DataGroupKey() const override { return Brask::DataGroupKey::SpecialOffersModel; }

    bool WasShown(SpecialOffer offer) const { return _shown.count(offer) > 0; }
    // Answers whether it was not recorded yet.
    bool MarkShown(SpecialOffer offer) { return _shown.insert(offer).second; }
    // Writes the group and the saving coordinator's record of its keys (a key
    // not on that record is not read back).
    void SaveNow();

protected:
    void ProvideUpdates() override;
    void OnDataLoaded(const Brask::IModelDataUpdates& data) override;
    void RegisterKnownKeys() override;

private:
    std::set<SpecialOffer> _shown;
};

}  // namespace Tundralis
