#pragma once

#include <utility>

#include "spine/settings/remote/RemoteConfigSource.h"
#include "spine/settings/remote/RemoteJsonDocument.h"

namespace Tundralis {

// Perk stats and tiers ("perks"). Values are read from the remote configuration at each call. The remote
// settings provider parses its document once.
class PerksSettingsRemote {
public:
    explicit PerksSettingsRemote(RemoteJsonDocument document) : _document(std::move(document)) {}
    int TaskToUnlockPerks() const { return RemoteConfigSource::Live().taskToUnlockPerks; }
    const RemoteJsonDocument& Document() const { return _document; }

private:
    RemoteJsonDocument _document;
};

}  // namespace Tundralis
