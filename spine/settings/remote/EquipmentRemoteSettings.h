#pragma once

#include <string>

#include "spine/settings/remote/RemoteConfigSource.h"

namespace Tundralis {

// Combat-power weights and the inventory unlock. Values are read from the remote configuration at each call.
class EquipmentRemoteSettings {
public:
    float CpPerHp() const { return RemoteConfigSource::Live().cpPerHp; }
    float CpPerAtk() const { return RemoteConfigSource::Live().cpPerAtk; }
    const std::string& TaskIDToShowInventory() const { return RemoteConfigSource::Live().taskIDToShowInventory; }
};

}  // namespace Tundralis
