#pragma once

#include "spine/settings/remote/RemoteConfigSource.h"

namespace Tundralis {

// Graphics quality by device memory. Values are read from the remote configuration at each call.
class GraphicsQualityRemoteSettings {
public:
    // The highest level the first run chooses (the Android key).
    int GraphicQualityOverride() const { return RemoteConfigSource::Live().graphicsQualityOverrideAndroid; }
    int GraphicsPoorHardwareRamSize() const { return RemoteConfigSource::Live().graphicsPoorHardwareRamSize; }
    int GraphicsNormalHardwareRamSize() const { return RemoteConfigSource::Live().graphicsNormalHardwareRamSize; }
    int GraphicsPoorHardwareVideoMemorySize() const {
        return RemoteConfigSource::Live().graphicsPoorHardwareVideoMemorySize;
    }
    int GraphicsNormalHardwareVideoMemorySize() const {
        return RemoteConfigSource::Live().graphicsNormalHardwareVideoMemorySize;
    }
};

}  // namespace Tundralis
