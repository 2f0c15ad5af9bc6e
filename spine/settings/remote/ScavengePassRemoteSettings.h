#pragma once

#include <string>

#include "spine/settings/remote/RemoteConfigSource.h"
#include "spine/settings/remote/RemoteJsonDocument.h"

namespace Tundralis {

// The scavenge pass. Values are read from the remote configuration at each call. Its JSON keys are parsed once,
// when the section is built.
class ScavengePassRemoteSettings {
public:
    ScavengePassRemoteSettings();
    const std::string& TaskToShowScavengePassButton() const {
        return RemoteConfigSource::Live().taskIDToShowScavengePassButton;
    }
    // "scavengePasses"
    const RemoteJsonDocument& ScavengePasses() const { return _scavengePasses; }
    // "battlePassResourcesPool"
    const RemoteJsonDocument& ResourcesPool() const { return _resourcesPool; }

private:
    RemoteJsonDocument _scavengePasses;
    RemoteJsonDocument _resourcesPool;
};

}  // namespace Tundralis
