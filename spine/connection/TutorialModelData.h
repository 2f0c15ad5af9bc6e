/*
 * Keeps the saved flag that makes the input tutorial a one-time event. TutorialModel checks it
 * before starting and sets it at the start, not at completion, so an interrupted tutorial counts
 * as shown.
 */
#pragma once

#include "spine/models/ModelDataBase.h"

namespace Tundralis {

class TutorialModelData final : public ModelDataBase {
public:
    Brask::DataGroupKey DataGroupKey() const override { return Brask::DataGroupKey::TutorialModel; }

    bool WasInputTutorialShown() const { return _wasInputTutorialShown; }
    void SetWasInputTutorialShown(bool shown) { _wasInputTutorialShown = shown; }

protected:
    void ProvideUpdates() override;
    void OnDataLoaded(const Brask::IModelDataUpdates& data) override;

private:
    bool _wasInputTutorialShown = false;
};

}  // namespace Tundralis
