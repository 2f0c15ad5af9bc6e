#pragma once

#include "spine/settings/remote/RemoteConfigSource.h"
#include "spine/settings/remote/RemoteJsonDocument.h"

namespace Tundralis {

// The shooting-range mini-game. Values are read from the remote configuration at each call. Its JSON keys are
// parsed once, when the section is built.
class SniperMiniGameRemoteSettings {
public:
    SniperMiniGameRemoteSettings();
    int TaskToSniperMingameReview() const { return RemoteConfigSource::Live().taskToShowSniperMinigameReview; }
    // "sniperMiniGameRewards"
    const RemoteJsonDocument& General() const { return _general; }

private:
    RemoteJsonDocument _general;
};

}  // namespace Tundralis
