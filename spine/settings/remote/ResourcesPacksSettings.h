#pragma once

#include <utility>

#include "spine/settings/remote/RemoteConfigSource.h"
#include "spine/settings/remote/RemoteJsonDocument.h"

namespace Tundralis {

// A table of resource packs ("resourcePacks" or "cpBoosterPacks"). Values are read from the remote configuration
// at each call. The remote settings provider parses its document once.
class ResourcesPacksSettings {
public:
    explicit ResourcesPacksSettings(RemoteJsonDocument document) : _document(std::move(document)) {}
    bool EnableResourcesPacksWindow() const {
        return Brask::RemoteGameConfig::IsSwitchOn(RemoteConfigSource::Live().enableResourcesPacksWindow);
    }
    const RemoteJsonDocument& Document() const { return _document; }

private:
    RemoteJsonDocument _document;
};

}  // namespace Tundralis
