#pragma once

#include "sdk/device/Vibration.h"

namespace Tundralis {

// Turns a preset into the platform's vibration.
class IVibrationService {
public:
    virtual ~IVibrationService() = default;
    virtual void Play(Vibration::Type type) = 0;
};

}  // namespace Tundralis
