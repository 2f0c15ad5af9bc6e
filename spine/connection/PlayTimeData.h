/*
 * Holds the played-seconds counter in memory as a saveable data group. PlayTimeModel raises it
 * through the setter, ProvideUpdates hands it to the save layer, and loading replaces whatever was
 * counted before.
 */
#pragma once

#include <cstdint>

#include "spine/models/ModelDataBase.h"

namespace Tundralis {

// The whole seconds played, over every run.
class PlayTimeData final : public ModelDataBase {
public:
    Brask::DataGroupKey DataGroupKey() const override { return Brask::DataGroupKey::PlayTimeModel; }

    std::int64_t SecondsPlayed() const { return _secondsPlayed; }
    void SetSecondsPlayed(std::int64_t seconds) { _secondsPlayed = seconds; }

protected:
    void ProvideUpdates() override;
    void OnDataLoaded(const Brask::IModelDataUpdates& data) override;

private:
    std::int64_t _secondsPlayed = 0;
};

}  // namespace Tundralis
