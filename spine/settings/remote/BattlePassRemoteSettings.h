#pragma once

#include <string>

#include "spine/settings/remote/RemoteConfigSource.h"
#include "spine/settings/remote/RemoteJsonDocument.h"

namespace Tundralis {

// The battle pass. Values are read from the remote configuration at each call. Its JSON keys are parsed once,
// when the section is built.
class BattlePassRemoteSettings {
public:
    BattlePassRemoteSettings();
    const std::string& TaskToShowBattlePassButton() const {
        return RemoteConfigSource::Live().taskIDToShowBattlePassButton;
    }
    bool AreAllSkinSetsAvailable() const {
        return Brask::RemoteGameConfig::IsSwitchOn(RemoteConfigSource::Live().areAllSkinSetsAvailable);
    }
    // "battlePasses"
    const RemoteJsonDocument& BattlePasses() const { return _battlePasses; }
    // "battlePassResourcesPool"
    const RemoteJsonDocument& ResourcesPool() const { return _resourcesPool; }

private:
    RemoteJsonDocument _battlePasses;
    RemoteJsonDocument _resourcesPool;
};

}  // namespace Tundralis
