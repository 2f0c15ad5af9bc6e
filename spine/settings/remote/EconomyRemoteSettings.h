#pragma once

#include <vector>

#include "spine/settings/remote/InitialResourcesConfig.h"

namespace Tundralis {

// The items of a fresh save, parsed from "initialResources" once, when the
// section is built; a text that does not parse gives the built-in list.
class EconomyRemoteSettings {
public:
    EconomyRemoteSettings();

    const std::vector<ResourceSerializable>& InitialResources() const { return _initialResourcesConfig.Resources(); }

private:
    InitialResourcesConfig _initialResourcesConfig;
};

}  // namespace Tundralis
