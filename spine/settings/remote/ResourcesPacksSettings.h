#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "spine/settings/remote/RemoteConfigSource.h"
#include "spine/settings/remote/RemoteJsonDocument.h"
#include "spine/settings/remote/ResourcesPackSettings.h"

namespace Tundralis {

// A table of resource packs ("resourcePacks" or "cpBoosterPacks"). Values are read from the remote configuration
// at each call. The remote settings provider parses its document once; the packs are read from it then: a
// document that is no {"packs": [...]} table is reported and its built-in default read instead, an entry
// without a product name is dropped (reported), and a product listed twice keeps its first entry.
class ResourcesPacksSettings {
public:
    explicit ResourcesPacksSettings(RemoteJsonDocument document);
    bool EnableResourcesPacksWindow() const {
        return Brask::RemoteGameConfig::IsSwitchOn(RemoteConfigSource::Live().enableResourcesPacksWindow);
    }
    const RemoteJsonDocument& Document() const { return _document; }

    // The pack the product sells; null for a product no pack names.
    const ResourcesPackSettings* Get(std::string_view productName) const;
    const std::vector<ResourcesPackSettings>& Packs() const { return _packs; }

private:
    RemoteJsonDocument _document;
    std::vector<ResourcesPackSettings> _packs;
};

}  // namespace Tundralis
