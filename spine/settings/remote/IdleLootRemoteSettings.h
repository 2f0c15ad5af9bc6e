#pragma once

#include <string>

#include "spine/settings/remote/RemoteConfigSource.h"

namespace Tundralis {

// The idle-loot unlock. Values are read from the remote configuration at each call.
class IdleLootRemoteSettings {
public:
    const std::string& TaskIDToShowIdleLootButton() const { return RemoteConfigSource::Live().taskIDToShowIdleLoot; }
};

}  // namespace Tundralis
