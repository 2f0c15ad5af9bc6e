#pragma once

#include <cstdint>

#include "spine/models/ModelDataBase.h"

namespace Tundralis {

// The story's position: the index of the current scene in the scene sequence.
class GlobalProgressData final : public ModelDataBase {
public:
    Brask::DataGroupKey DataGroupKey() const override { return Brask::DataGroupKey::GlobalProgressModel; }

    std::int32_t CurrentSceneIndex() const { return _currentSceneIndex; }
    void SetCurrentSceneIndex(std::int32_t index) { _currentSceneIndex = index; }

protected:
    void ProvideUpdates() override;
    // Missing, unreadable or negative loads as 0.
    void OnDataLoaded(const Brask::IModelDataUpdates& data) override;

private:
    std::int32_t _currentSceneIndex = 0;
};

}  // namespace Tundralis
