/*
 * Turns frame times into whole played seconds, carrying the fraction from frame to frame.
 */
#include "spine/connection/PlayTimeModel.h"

#include "platform/core/Time.h"

namespace Tundralis {

void PlayTimeModel::Update() {
    if (_accumulatedSeconds > 1.0f) {
        // Subtracting instead of resetting keeps the remainder: 1.25 leaves 0.25.
        _accumulatedSeconds -= 1.0f;
        _data.SetSecondsPlayed(_data.SecondsPlayed() + 1);
    }
    _accumulatedSeconds += Engine::Time::DeltaTime();
}

}  // namespace Tundralis
