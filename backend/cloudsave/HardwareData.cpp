/*
 * Hands out the device identifier the engine reports, unchanged.
 */
#include "backend/cloudsave/HardwareData.h"

#include "platform/services/DeviceInfo.h"

namespace Tundralis::CloudSave {

const std::string& HardwareData::DeviceId() { return Engine::DeviceInfo::DeviceUniqueIdentifier(); }

}  // namespace Tundralis::CloudSave
