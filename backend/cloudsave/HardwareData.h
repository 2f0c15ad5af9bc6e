#pragma once

#include <string>

namespace Tundralis::CloudSave {

// The device as the cloud save knows it.
struct HardwareData {
    // The device's unique identifier as the engine reports it: the id a
    // signed-in account lists for this device.
    static const std::string& DeviceId();
};

}  // namespace Tundralis::CloudSave
