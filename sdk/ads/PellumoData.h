#pragma once

#include "spine/models/ModelDataBase.h"

namespace Tundralis {

// What the advert model keeps between runs: whether the player rated the app.
class PellumoData final : public ModelDataBase {
public:
    Brask::DataGroupKey DataGroupKey() const override { return Brask::DataGroupKey::PellumoModel; }

    bool IsAppRated() const { return _isAppRated; }
    void SetAppRated() { _isAppRated = true; }

protected:
    void ProvideUpdates() override;
    void OnDataLoaded(const Brask::IModelDataUpdates& data) override;

private:
    bool _isAppRated = false;
};

}  // namespace Tundralis
