#pragma once

#include <cstdint>

#include "spine/connection/PlayTimeData.h"
#include "spine/models/IUpdateListenerNotPausable.h"
#include "spine/models/ModelBase.h"

namespace Tundralis {

// Counts the whole seconds played and saves them. Updated also while the game
// is paused, but the game's own pause holds the time scale at 0, so nothing
// accumulates then.
class PlayTimeModel final : public ModelBase, public IUpdateListenerNotPausable {
public:
    PlayTimeModel() = default;

    // At most one second is counted per frame.
    void Update() override;

    std::int64_t SecondsPlayed() const { return _data.SecondsPlayed(); }

    ModelDataBase& SaveableData() override { return _data; }

private:
    PlayTimeData _data;
    float _accumulatedSeconds = 0.0f;
};

}  // namespace Tundralis
