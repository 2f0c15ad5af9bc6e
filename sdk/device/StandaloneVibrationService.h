#pragma once

#include "sdk/device/IVibrationService.h"

namespace Tundralis {

// Platforms without a vibrator of ours: nothing vibrates.
class StandaloneVibrationService final : public IVibrationService {
public:
    void Play(Vibration::Type) override {}
};

}  // namespace Tundralis
