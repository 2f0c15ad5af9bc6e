#pragma once

#include "spine/settings/remote/RemoteJsonDocument.h"

namespace Tundralis {

// The resource pack offered per upgradable object. Its JSON keys are parsed once, when the section is built.
class UpgradableObjectsRemoteSettings {
public:
    UpgradableObjectsRemoteSettings();
    // "resourcePacksByUpgradableObject"
    const RemoteJsonDocument& ResourcePacksByObjectId() const { return _resourcePacksByObjectId; }

private:
    RemoteJsonDocument _resourcePacksByObjectId;
};

}  // namespace Tundralis
